#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The keys of every text the online test and the site read from a language's table
// (ui/web/texts/), each defined here once: a key is a constant (or, for a family of keys, a
// function) of this header, and a reader names it by that name, never by its letters.
//
// The build knows from here which keys are read: TextKeyList.cpp writes every key of this
// header and of the program's own texts (TextTableWords.h), and the table builder
// (MakeTextTables.cmake) fails on a key a table has that is not among them, as it does on one
// of them a table lacks. That every constant here has a reader in the program, that no source
// spells a key out, and that the page's scripts and the site's layout look up only the keys
// declared here, each of those listed for them somewhere, the test TextKeysAreRead checks
// (tests/names/text-keys.sh).
namespace web {

// The program's own texts, which the desktop windows show too and the default language's table
// takes from the program (ProgramTextTable, TextTableWords.h).
std::string CaptionKey(std::string_view control);         // "control.<name>.caption"
std::string AccessibleNameKey(std::string_view control);  // "control.<name>.name"
inline constexpr std::string_view ExplanationKey = "explanation";
// "{n}": the plate's number (form::PlateAccessibleDescription)
inline constexpr std::string_view PlateDescriptionKey = "plate.description";
inline constexpr std::string_view TestProgressKey = "test.progress";
inline constexpr std::string_view TestCountKey = "test.count";
inline constexpr std::string_view TestFinishedKey = "test.finished";
inline constexpr std::string_view ResultSummaryKey = "result.summary";
// By core::Verdict.
inline constexpr std::string_view VerdictKeys[] = {"verdict.colourDeficient", "verdict.normal",
                                                   "verdict.perfect"};

// A plate's option as the test names it, where the bank's caption is no number or Latin word:
// "plate<n>.option<k>".
std::string OptionLabelKey(int plateNumber, int option);
struct OptionPlace {
    int plateNumber;
    int option;
};
// The plate and option that the key of an option's label names; nothing for any other key, or
// for a place the test does not have.
std::optional<OptionPlace> OptionLabelPlace(std::string_view key);
// What every option label's key begins with, so that a table's labels can be found together.
inline constexpr std::string_view OptionLabelKeyStart = "plate";

// What the page says when it cannot do its work, cases the desktop windows do not have, and
// the buttons of its notices and message boxes, which a desktop takes from the system. Written
// into the page at build time (tools/site), so that they show even when the program itself
// cannot start; but for the start-up check's, which the program reports as it starts
// (WebPage::Start).
// A plate that did not arrive, and the button that fetches it again.
inline constexpr std::string_view PlateFailedKey = "notice.plateFailed";
inline constexpr std::string_view RetryKey = "caption.retry";
// The button that dismisses a message box.
inline constexpr std::string_view MessageOkKey = "caption.messageOk";
inline constexpr std::string_view ModuleFailedKey = "notice.moduleFailed";
// The start-up check: the browser lets the page keep nothing across a reload.
inline constexpr std::string_view StorageUnavailableKey = "notice.storageUnavailable";

// The findings after the verdict and after the follow-up (core::FindingWords).
inline constexpr std::string_view FindingHeadingKey = "finding.heading";
inline constexpr std::string_view FindingNoneFoundKey = "finding.noneFound";
inline constexpr std::string_view FindingUnreliableKey = "finding.unreliable";
inline constexpr std::string_view FindingTypedKey = "finding.typed";
inline constexpr std::string_view FindingUnreliableCautionKey = "finding.unreliableCaution";
inline constexpr std::string_view FindingYellowBlueCautionKey = "finding.yellowBlueCaution";
inline constexpr std::string_view FindingNoticeKey = "finding.notice";
inline constexpr std::string_view FollowUpInvitationKey = "followUp.invitation";
inline constexpr std::string_view FollowUpCaptionKey = "followUp.caption";
inline constexpr std::string_view MeasuredNoneFoundKey = "measured.noneFound";
inline constexpr std::string_view MeasuredUnreliableKey = "measured.unreliable";
inline constexpr std::string_view MeasuredTypedKey = "measured.typed";
inline constexpr std::string_view MeasuredSeverityKey = "measured.severity";
// By core::LikelyType and core::LikelyExtent; empty for the values the finding words otherwise.
inline constexpr std::string_view TypeKeys[] = {
    "", "type.protan", "type.deutan", "type.yellowBlue", "type.unclear", ""};
inline constexpr std::string_view ExtentKeys[] = {"", "extent.mild", "extent.moderate",
                                                  "extent.strong"};

// What the page asks of the screen and the light before the first plate (ViewingGuidance.h):
// a short request, the label that opens the details, and the details, one paragraph each.
inline constexpr std::string_view GuidanceRequestKey = "guidance.request";
inline constexpr std::string_view GuidanceDetailsLabelKey = "guidance.detailsLabel";
inline constexpr std::string_view GuidanceDetailKeys[] = {
    "guidance.details.1", "guidance.details.2", "guidance.details.3", "guidance.details.4"};

// The follow-up's screen (FollowUpScreenTexts.h).
inline constexpr std::string_view FollowUpHeadingKey = "followUp.heading";
inline constexpr std::string_view RingInstructionKey = "followUp.ringInstruction";
inline constexpr std::string_view BrightnessInstructionKey = "followUp.brightnessInstruction";
inline constexpr std::string_view CannotSeeKey = "followUp.cannotSee";
inline constexpr std::string_view RingPictureKey = "followUp.ringPicture";
inline constexpr std::string_view BrightnessPictureKey = "followUp.brightnessPicture";
// A side of a ring's gap: its button's caption and accessible name.
struct GapSideKeys {
    std::string_view caption;
    std::string_view name;
};
inline constexpr GapSideKeys GapUpKeys{"followUp.side.up", "followUp.side.up.name"};
inline constexpr GapSideKeys GapRightKeys{"followUp.side.right", "followUp.side.right.name"};
inline constexpr GapSideKeys GapDownKeys{"followUp.side.down", "followUp.side.down.name"};
inline constexpr GapSideKeys GapLeftKeys{"followUp.side.left", "followUp.side.left.name"};
// A brightness trial's patch, by where it lies.
inline constexpr std::string_view PatchLeftKey = "followUp.patch.left";
inline constexpr std::string_view PatchRightKey = "followUp.patch.right";
inline constexpr std::string_view PatchUpperKey = "followUp.patch.upper";
inline constexpr std::string_view PatchLowerKey = "followUp.patch.lower";
// "{n}" and "{most}": the trial's number and the most trials there may be.
inline constexpr std::string_view FollowUpProgressKey = "followUp.progress";
inline constexpr std::string_view ChartTitleKey = "followUp.chart.title";
inline constexpr std::string_view ChartNormalKey = "followUp.chart.normal";
inline constexpr std::string_view ChartMeasuredKey = "followUp.chart.measured";
// The chart's line at 1 ×, what normal eyes give.
inline constexpr std::string_view ChartReferenceKey = "followUp.chart.reference";
// By core::ConfusionLine.
inline constexpr std::string_view DirectionKeys[] = {
    "followUp.direction.protan", "followUp.direction.deutan", "followUp.direction.tritan"};
// "{direction}", "{measured}" and "{normal}": the three below.
inline constexpr std::string_view ThresholdKey = "followUp.threshold";
inline constexpr std::string_view ThresholdMeasuredKey = "followUp.threshold.measured";
inline constexpr std::string_view ThresholdAtLimitKey = "followUp.threshold.atLimit";
inline constexpr std::string_view ThresholdNormalKey = "followUp.threshold.normal";
// The brightness balance's row of the chart (FollowUpMeasures.h): its name, and its measure in
// the place of ThresholdMeasuredKey's, with "{value}"; added to it when too few trials pinned
// the balance down.
inline constexpr std::string_view BrightnessNameKey = "followUp.direction.brightness";
inline constexpr std::string_view BrightnessMeasuredKey = "followUp.measure.brightness";
inline constexpr std::string_view NotPinnedDownKey = "followUp.measure.notPinnedDown";
// In the place of ThresholdNormalKey's band when no value would read as normal vision.
inline constexpr std::string_view NoBandKey = "followUp.measure.noBand";
// The blue-yellow reference's row, "{direction}" its name; when even the largest blue-yellow
// step went unseen, the second.
inline constexpr std::string_view ReferenceKey = "followUp.measure.reference";
inline constexpr std::string_view ReferenceAtLimitKey = "followUp.measure.referenceAtLimit";
inline constexpr std::string_view FollowUpRetakeKey = "followUp.retake";
inline constexpr std::string_view FollowUpBackKey = "followUp.back";
// A follow-up kept in the tab that no longer fits (another build, a changed state).
inline constexpr std::string_view FollowUpDiscardedKey = "followUp.discarded";

// The program's short name (the manifest's), which the build puts into the default language's
// table from the program's names (tools/texts/DefaultTextTable.cpp).
inline constexpr std::string_view ShortNameKey = "app.shortName";

// The keys the site's layout (tools/site/lay-site.js) looks up itself, each by its name: the row
// of languages and the home and 404 pages.
inline constexpr std::string_view SiteLayoutKeys[] = {
    "languages.label",
    "site.description",
    "site.intro",
    "site.onlineTestLink",
    "site.onlineTestRest",
    "site.downloads",
    "site.newestVersion",
    "site.noDownloads",
    "site.upToDate",
    "site.notNewest",
    "site.notNewestNoDownloads",
    "site.unrecognised",
    "site.unrecognisedNoDownloads",
    "site.notFoundTitle",
    "site.notFound",
    "site.notFoundText",
    "site.home",
    "site.sha256",
};

// The keys the page's scripts (ui/web/page/, ui/web/site/) look up themselves in the table the
// page carries, each as `texts['<key>']`: the result's report and link (report.js), whose
// buttons on the result the site's layout captions too, and the device's history and the
// screening of a group (history.js), whose screens the script builds. A script's lookup of a key
// not listed here fails TextKeysAreRead.
inline constexpr std::array<std::string_view, 82> PageScriptKeys{
    "report.print",
    "report.share",
    "report.back",
    "report.takeTest",
    "report.heading",
    "report.program",
    "report.recomputed",
    "report.date",
    "report.plates",
    "report.plateSeparator",
    "report.wrongPlates",
    "report.noWrongPlates",
    "report.finding",
    "report.followUp",
    "report.followUpNotTaken",
    "report.viewing",
    "report.qrName",
    "report.qrCaption",
    "report.shared",
    "report.linkCopied",
    "report.copyByHand",
    "report.linkHeading",
    "report.malformed",
    "report.unknownFormat",
    "history.entryHeading",
    "history.open",
    "history.heading",
    "history.staysHere",
    "history.off",
    "history.saveFailed",
    "history.skipped",
    "history.empty",
    "history.noType",
    "history.unreliable",
    "history.typeAndExtent",
    "history.delete",
    "history.deleteOne",
    "history.deleteAll",
    "history.confirmDeleteAll",
    "history.cancel",
    "history.back",
    "group.open",
    "group.heading",
    "group.intro",
    "group.entry",
    "group.newName",
    "group.create",
    "group.labelPrompt",
    "group.start",
    "group.testing",
    "group.nextPerson",
    "group.showList",
    "group.back",
    "group.listHeading",
    "group.column.label",
    "group.column.date",
    "group.column.correct",
    "group.column.verdict",
    "group.column.type",
    "group.column.extent",
    "group.column.followUp",
    "group.column.actions",
    "group.yes",
    "group.no",
    "group.noExtent",
    "group.emptyList",
    "group.openReport",
    "group.openReportOf",
    "group.testAgain",
    "group.testAgainOf",
    "group.printList",
    "group.printLetters",
    "group.noLetters",
    "group.export",
    "group.import",
    "group.imported",
    "group.importRefused",
    "group.delete",
    "group.confirmDelete",
    "letter.heading",
    "letter.result",
    "letter.advice",
};

// Every key above, the families spelled out, in no particular order: with the program's own
// texts, the keys something reads.
std::vector<std::string> DeclaredTextKeys();

}  // namespace web
