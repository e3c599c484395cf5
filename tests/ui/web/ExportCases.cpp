// Writes the window tests' tables and the bank as JSON, so that the page's tests go through the
// same cases as the desktop windows' tests: export_cases <output-file>.

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Assessment.h"
#include "core/AssessmentForTests.h"
#include "core/BuiltInBank.h"
#include "core/FindingText.h"
#include "core/PlateSizes.h"
#include "core/QuestionBank.h"
#include "core/ViewingGuidance.h"
#include "tests/core/SimulatedObserver.h"
#include "tests/core/SimulatedRuns.h"
#include "tests/support/MainWindowCases.h"
#include "ui/web/PageNotices.h"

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
// page must say of them.
struct UnfittingRun {
    std::string name;
    std::vector<int> options;  // the place (1 to 3) of each plate's answer
    core::FindingText finding;
};

UnfittingRun FirstRunOf(const core::Simulated& simulated) {
    std::mt19937 engine = core::EngineOf(simulated);
    const std::vector<std::string> readings = core::SimulatedReadings(simulated, engine);
    UnfittingRun run{
        core::ObserverName(simulated), {}, core::FindingTextOf(core::AssessReadings(readings))};
    const core::VectorBankLines bank(core::BuiltInQuestionLines(), core::BuiltInAnswerLines());
    for (int n = 1; n <= core::PlateCount; ++n) {
        const core::Options options = core::OptionsOf(bank, n - 1);
        const auto k = std::find(options.begin(), options.end(), readings[n - 1]) - options.begin();
        run.options.push_back(static_cast<int>(k) + 1);
    }
    return run;
}

std::vector<UnfittingRun> UnfittingRuns() {
    return {FirstRunOf(core::RandomAnswerer),
            FirstRunOf(core::NormalOn(core::DisplayNamed("greyscale")))};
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

std::string CasesJson() {
    using namespace window_cases;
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
         << ",\"onlineTestPath\":" << Quoted(OnlineTestPath)
         << ",\"moduleFailedText\":" << Quoted(std::string(web::ModuleFailedText))
         << ",\"storageUnavailableText\":" << Quoted(std::string(web::StorageUnavailableText))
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
         << ",\"guidance\":{\"request\":" << Quoted(core::ViewingGuidanceText().request)
         << ",\"detailsLabel\":" << Quoted(core::ViewingGuidanceText().detailsLabel)
         << ",\"details\":" << Texts(core::ViewingGuidanceText().details) << "}"
         << ",\"unfittingRuns\":"
         << List(UnfittingRuns(),
                 [](const UnfittingRun& run) {
                     return "{\"name\":" + Quoted(run.name) + ",\"options\":" +
                            List(run.options, [](int k) { return std::to_string(k); }) +
                            ",\"finding\":" + Quoted(run.finding.finding) +
                            ",\"caution\":" + Quoted(run.finding.caution) + "}";
                 })
         << "}\n";
    return json.str();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: export_cases <output-file>\n";
        return 2;
    }
    std::ofstream(argv[1]) << CasesJson();
    return 0;
}
