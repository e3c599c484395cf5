// Writes the window tests' tables and the bank as JSON, so that the page's tests go through the
// same cases as the desktop windows' tests, and what the page must show of them in each
// language: export_cases <output-file> <tables-folder> <tag>..., the first tag the default
// language's, whose follow-up the tests play.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Assessment.h"
#include "core/AssessmentModelForTests.h"
#include "core/BuiltInBank.h"
#include "core/FindingText.h"
#include "core/FollowUp.h"
#include "core/FollowUpFindingText.h"
#include "core/MachadoMatrices.h"
#include "core/PlateSizes.h"
#include "core/QuestionBank.h"
#include "core/ResultReport.h"
#include "core/TestFlow.h"
#include "generated/BuildInfo.h"
#include "tests/core/FollowUpObserver.h"
#include "tests/core/SimulatedObserver.h"
#include "tests/core/SimulatedRuns.h"
#include "tests/support/MainWindowCases.h"
#include "ui/web/FollowUpScreenTexts.h"
#include "ui/web/TextKeys.h"
#include "ui/web/TextTable.h"
#include "ui/web/TextTableWords.h"
#include "ui/web/ViewingGuidance.h"

namespace {

// Observers the page is played as: each picks, on every plate, the option the assessment's
// model says that observer most likely reads.
struct SimulatedObserver {
    const char* Name;
    core::Observer Seen;
};
const SimulatedObserver SimulatedObservers[] = {
    {"normal", {core::ObserverType::Normal, 0}},
    {"protan", {core::ObserverType::Protan, 10}},
    {"deutan", {core::ObserverType::Deutan, 10}},
};

// The place (1 to 3) of the option the observer most likely chooses on plate n.
int LikeliestOption(int plateNumber, const core::Observer& observer) {
    const std::array<double, 3> chances = core::ExpectedChoices(plateNumber, observer);
    return static_cast<int>(std::max_element(chances.begin(), chances.end()) - chances.begin()) + 1;
}

// Runs the page is played with whose answers fit no colour vision: the first seeded run of
// someone answering at random and of a normal eye on a greyscale screen, with what the result
// page must say of them in the words it is given.
struct UnfittingRun {
    std::string name;
    std::vector<int> options;  // the place (1 to 3) of each plate's answer
    core::FindingText finding;
};

UnfittingRun FirstRunOf(const core::Simulated& simulated, const core::FindingWords& words) {
    std::mt19937 engine = core::EngineOf(simulated);
    const core::Readings readings = core::SimulatedReadings(simulated, engine);
    return {core::ObserverName(simulated), readings,
            core::FindingTextOf(core::AssessReadings(readings), words)};
}

std::vector<UnfittingRun> UnfittingRuns(const core::FindingWords& words) {
    return {FirstRunOf(core::RandomAnswerer, words),
            FirstRunOf(core::NormalOn(core::DisplayNamed("greyscale")), words)};
}

// The readings the observer most likely gives on the plates, plate 1 first.
core::Readings LikeliestReadings(const core::Observer& observer) {
    core::Readings readings;
    for (int n = 1; n <= core::PlateCount; ++n) readings.push_back(LikeliestOption(n, observer));
    return readings;
}

// The follow-ups the page is played with: a simulated deutan's and a normal eye's, each with its
// seed and plate readings, stored in the page's tab as the page stores them, and what he pressed
// on each trial (a button's accessible name) with the finding the page must end with. The
// follow-up is the same for the same seed, readings and answers at any picture size, so his
// answers, given at the default size here, fit the page's picture as well.
// The deutan is of Machado severity 0.6 on the plates and in the follow-up, where he looks at
// each trial's picture on an sRGB screen through that severity's matrix (FollowUpObserver.h);
// the normal eye reads every plate as normal eyes most likely do and looks through his own.
constexpr std::uint64_t FollowUpSeed = 0x5eed0f0110a0de06;
constexpr std::uint64_t NormalFollowUpSeed = 0x5eed0f0110a0de07;
constexpr int FollowUpDeutanTenths = 6;
const core::Observer FollowUpDeutanOnPlates = {core::ObserverType::Deutan, FollowUpDeutanTenths};
const core::Observer NormalOnPlates = {core::ObserverType::Normal, 0};

struct FollowUpRun {
    std::string seed;  // as the page stores it: 16 hexadecimal digits
    core::Readings plateReadings;
    std::vector<std::string> presses;
    std::vector<std::string> keys;  // the arrow key that gives the same answer, or none
    core::FindingText finding;
    std::vector<std::string> measures;  // the words of each row of the result's chart
};

// The button that gives `answer` to `trial`, by its accessible name.
std::string PressFor(const core::FollowUpTrial& trial, int answer, const web::TextTable& texts) {
    if (trial.kind == core::TrialKind::Brightness) {
        for (const web::PatchText& patch : web::PatchesOf(trial, texts)) {
            if (core::AnswerCode(patch.answer) == answer) return patch.caption;
        }
    }
    if (answer == core::CannotSeeAnswer) return web::TextOf(texts, web::CannotSeeKey);
    for (const web::GapSide& side : web::GapSides) {
        if (core::AnswerCode(side.answer) == answer) return web::GapSideName(side, texts);
    }
    throw std::logic_error("An answer no button of the page gives");
}

// The arrow key that gives `answer` to `trial`: the side of the gap, or the side where the
// patch lies; none for 看不清.
std::string KeyFor(const core::FollowUpTrial& trial, int answer, const web::TextTable& texts) {
    constexpr const char* ArrowKeys[] = {"ArrowUp", "ArrowRight", "ArrowDown", "ArrowLeft"};
    if (trial.kind == core::TrialKind::Brightness) {
        for (const web::PatchText& patch : web::PatchesOf(trial, texts)) {
            if (core::AnswerCode(patch.answer) == answer) {
                return ArrowKeys[core::AnswerCode(patch.side)];
            }
        }
    }
    return answer == core::CannotSeeAnswer ? "" : ArrowKeys[answer];
}

FollowUpRun SimulatedFollowUp(std::uint64_t seedValue, const core::Observer& observer,
                              const web::TextTable& texts) {
    char seed[17];
    std::snprintf(seed, sizeof seed, "%016llx", static_cast<unsigned long long>(seedValue));
    FollowUpRun run{seed, LikeliestReadings(observer), {}, {}, {}, {}};
    core::FollowUp followUp(seedValue);
    followUp.CombineWithPlates(run.plateReadings);
    core::FollowUpViewer viewer;
    if (observer.type == core::ObserverType::Deutan) {
        viewer.eye.matrix = core::DeuteranomalyBySeverity[observer.severityTenths - 1];
    }
    const core::ScreenLight screen = core::SrgbScreen();
    core::ViewerDraws draws(seedValue);
    while (!followUp.Finished()) {
        const core::FollowUpTrial trial = followUp.Next();
        const int answer = core::AnswerOf(trial, screen, viewer, draws);
        run.presses.push_back(PressFor(trial, answer, texts));
        run.keys.push_back(KeyFor(trial, answer, texts));
        followUp.Answer(answer);
    }
    const core::FollowUpFinding finding = followUp.Finding();
    run.finding = core::FindingTextOf(finding, web::FindingWordsOf(texts));
    for (const web::MeasureRow row : web::MeasureRows) {
        run.measures.push_back(web::MeasureText(row, finding.measures, texts));
    }
    return run;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xf];
            out += hex[c & 0xf];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

template <typename Range, typename Write>
std::string List(const Range& items, Write write) {
    std::string out = "[";
    for (const auto& item : items) {
        if (out.size() > 1) out += ",";
        out += write(item);
    }
    return out + "]";
}

std::string Texts(const auto& texts) {
    return List(texts, [](const auto& text) { return Quoted(text); });
}

std::string Numbers(const auto& numbers) {
    return List(numbers, [](int number) { return std::to_string(number); });
}

std::string FollowUpRunJson(const FollowUpRun& run) {
    return "{\"seed\":" + Quoted(run.seed) + ",\"plateReadings\":" + Numbers(run.plateReadings) +
           ",\"presses\":" + Texts(run.presses) + ",\"keys\":" + Texts(run.keys) +
           ",\"finding\":" + Quoted(run.finding.finding) +
           ",\"caution\":" + Quoted(run.finding.caution) + ",\"measures\":" + Texts(run.measures) +
           "}";
}

std::string FollowUpJson(const web::TextTable& texts) {
    const FollowUpRun deutan = SimulatedFollowUp(FollowUpSeed, FollowUpDeutanOnPlates, texts);
    const FollowUpRun normal = SimulatedFollowUp(NormalFollowUpSeed, NormalOnPlates, texts);
    core::FollowUpFinding unreliable;
    unreliable.type = core::LikelyType::Unreliable;
    return "{\"applicationId\":" + Quoted(BuildInfo::ApplicationId) +
           ",\"mostTrials\":" + std::to_string(core::MostFollowUpTrials) +
           ",\"cannotSee\":" + Quoted(web::TextOf(texts, web::CannotSeeKey)) +
           ",\"retake\":" + Quoted(web::TextOf(texts, web::FollowUpRetakeKey)) +
           ",\"back\":" + Quoted(web::TextOf(texts, web::FollowUpBackKey)) +
           ",\"unreliableFinding\":" +
           Quoted(core::FindingTextOf(unreliable, web::FindingWordsOf(texts)).finding) +
           ",\"deutan\":" + FollowUpRunJson(deutan) + ",\"normal\":" + FollowUpRunJson(normal) +
           "}";
}

// A finding as the result page shows it.
std::string FindingJson(const core::Assessment& assessment, const core::FindingWords& words) {
    const core::FindingText text = core::FindingTextOf(assessment, words);
    const core::FollowUpOfferText offer = core::FollowUpOfferOf(assessment, words);
    return "{\"finding\":" + Quoted(text.finding) + ",\"caution\":" + Quoted(text.caution) +
           ",\"notice\":" + Quoted(text.notice) + ",\"invitation\":" + Quoted(offer.invitation) +
           ",\"followUpCaption\":" + Quoted(offer.caption) + "}";
}

// The findings of the simulated observers, by their names.
std::string FindingsJson(const core::FindingWords& words) {
    std::string json;
    for (const SimulatedObserver& simulated : SimulatedObservers) {
        json += (json.empty() ? "{" : ",") + Quoted(simulated.Name) + ":" +
                FindingJson(core::AssessReadings(LikeliestReadings(simulated.Seen)), words);
    }
    return json + "}";
}

struct Language {
    std::string tag;
    web::TextTable texts;
};

// What the page shows in one language: its status texts and messages, every question's
// options, the verdicts of the window tests' play-throughs, the findings of the simulated
// observers and of the unfitting runs, and the words the result page must not use for them.
std::string LanguageJson(const Language& language) {
    const core::TestTexts test = web::TestTextsOf(language.texts);
    const core::FindingWords words = web::FindingWordsOf(language.texts);
    const core::VectorBankLines bank(core::BuiltInQuestionLines(), core::BuiltInAnswerLines());
    std::vector<core::Options> options;
    for (int i = 0; i < core::PlateCount; ++i) {
        options.push_back(core::OptionLabelsOf(test, i, core::OptionsOf(bank, i)));
    }
    std::vector<std::string> named;
    for (const std::string& word : words.types) named.push_back(word);
    for (const std::string& word : words.extents) named.push_back(word);
    std::erase(named, std::string());
    const auto caption = [&language](const char* control) {
        return Quoted(web::TextOf(language.texts, web::CaptionKey(control)));
    };
    std::ostringstream json;
    json << "{\"tag\":" << Quoted(language.tag) << ",\"page\":" << Quoted(language.tag + ".html")
         << ",\"firstProgressText\":" << Quoted(core::ProgressText(0, test))
         << ",\"secondProgressText\":" << Quoted(core::ProgressText(1, test))
         << ",\"lastProgressText\":" << Quoted(core::ProgressText(core::PlateCount - 1, test))
         << ",\"countText\":" << Quoted(core::CountText(core::PlateCount, test))
         << ",\"finishedMessage\":" << Quoted(test.finished)
         << ",\"options\":" << List(options, [](const auto& o) { return Texts(o); })
         << ",\"playThroughs\":"
         << List(window_cases::PlayThroughs,
                 [&test](const window_cases::PlayThrough& play) {
                     const int right = core::PlateCount - play.WrongAnswers;
                     return "{\"wrongAnswers\":" + std::to_string(play.WrongAnswers) +
                            ",\"summary\":" +
                            Quoted(core::SummaryText(core::PlateCount, right, test)) +
                            ",\"verdict\":" +
                            Quoted(core::VerdictText(core::PlateCount, right, test)) + "}";
                 })
         << ",\"findings\":" << FindingsJson(words) << ",\"unfittingRuns\":"
         << List(UnfittingRuns(words),
                 [&words](const UnfittingRun& run) {
                     return FindingJson(core::AssessReadings(run.options), words);
                 })
         << ",\"namedTypesAndExtents\":" << Texts(named) << ",\"followUp\":{\"heading\":"
         << Quoted(web::TextOf(language.texts, web::FollowUpHeadingKey))
         << ",\"cannotSee\":" << Quoted(web::TextOf(language.texts, web::CannotSeeKey))
         << ",\"firstProgress\":" << Quoted(web::FollowUpProgressText(1, language.texts))
         << ",\"discarded\":" << Quoted(web::TextOf(language.texts, web::FollowUpDiscardedKey))
         << "}"
         << ",\"retakeCaption\":" << caption("Button_RQ")
         << ",\"explanationCaption\":" << caption("TabSheet3") << "}";
    return json.str();
}

std::string CasesJson(const std::vector<Language>& languages) {
    using namespace window_cases;
    const web::TextTable& defaultTexts = languages.front().texts;
    const web::ViewingGuidance guidance = web::ViewingGuidanceOf(defaultTexts);
    std::ostringstream json;
    json << "{\"openingCaption\":" << Quoted(OpeningCaption)
         << ",\"firstProgressText\":" << Quoted(FirstProgressText)
         << ",\"secondProgressText\":" << Quoted(SecondProgressText)
         << ",\"lastProgressText\":" << Quoted(LastProgressText)
         << ",\"countText\":" << Quoted(CountText)
         << ",\"finishedMessage\":" << Quoted(FinishedMessage)
         << ",\"firstOptions\":" << Texts(FirstOptions)
         << ",\"secondOptions\":" << Texts(SecondOptions)
         << ",\"lastOptions\":" << Texts(LastOptions) << ",\"pages\":"
         << List(Pages,
                 [](const PageCase& page) {
                     return "{\"name\":" + Quoted(page.Name) +
                            ",\"caption\":" + Quoted(page.Caption) + "}";
                 })
         << ",\"buttonCaptions\":"
         << List(ButtonCaptions,
                 [](const CaptionCase& button) {
                     return "{\"name\":" + Quoted(button.Name) +
                            ",\"caption\":" + Quoted(button.Caption) + "}";
                 })
         << ",\"playThroughs\":"
         << List(PlayThroughs,
                 [](const PlayThrough& play) {
                     return "{\"wrongAnswers\":" + std::to_string(play.WrongAnswers) +
                            ",\"summary\":" + Quoted(play.Summary) +
                            ",\"verdict\":" + Quoted(play.Verdict) + "}";
                 })
         << ",\"updateQuery\":" << Quoted(UpdateQuery)
         << ",\"onlineTestPath\":" << Quoted(OnlineTestPath) << ",\"moduleFailedText\":"
         << Quoted(web::TextOf(languages.front().texts, web::ModuleFailedKey))
         << ",\"storageUnavailableText\":"
         << Quoted(web::TextOf(languages.front().texts, web::StorageUnavailableKey))
         << ",\"questionLines\":" << Texts(core::BuiltInQuestionLines())
         << ",\"answerLines\":" << Texts(core::BuiltInAnswerLines()) << ",\"plateSizes\":";
    std::vector<int> numbers;
    for (int n = 1; n <= core::PlateCount; ++n) numbers.push_back(n);
    json << List(numbers, [](int n) {
        const core::PlateSize size = core::PlateSizeOf(n);
        return "[" + std::to_string(size.width) + "," + std::to_string(size.height) + "]";
    });
    json << ",\"simulatedObservers\":"
         << List(SimulatedObservers,
                 [&numbers](const SimulatedObserver& simulated) {
                     return "{\"name\":" + Quoted(simulated.Name) + ",\"options\":" +
                            List(numbers,
                                 [&simulated](int n) {
                                     return std::to_string(LikeliestOption(n, simulated.Seen));
                                 }) +
                            "}";
                 })
         << ",\"guidance\":{\"request\":" << Quoted(guidance.request)
         << ",\"detailsLabel\":" << Quoted(guidance.detailsLabel)
         << ",\"details\":" << Texts(guidance.details) << "}"
         << ",\"unfittingRuns\":"
         << List(UnfittingRuns(web::FindingWordsOf(defaultTexts)),
                 [](const UnfittingRun& run) {
                     return "{\"name\":" + Quoted(run.name) +
                            ",\"options\":" + Numbers(run.options) +
                            ",\"finding\":" + Quoted(run.finding.finding) +
                            ",\"caution\":" + Quoted(run.finding.caution) + "}";
                 })
         << ",\"followUp\":" << FollowUpJson(languages.front().texts)
         << ",\"languages\":" << List(languages, LanguageJson) << "}\n";
    return json.str();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << "usage: export_cases <output-file> <tables-folder> <tag>...\n";
        return 2;
    }
    std::vector<Language> languages;
    for (int i = 3; i < argc; ++i) {
        languages.push_back(
            {argv[i], web::ReadTextTable(std::string(argv[2]) + "/" + argv[i] + ".json")});
    }
    std::ofstream(argv[1]) << CasesJson(languages);
    return 0;
}
