#include "tests/tools/FollowUpSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "core/AssessmentModel.h"
#include "core/FollowUp.h"
#include "core/MachadoMatrices.h"
#include "tests/core/AssessmentWords.h"
#include "tests/core/SimulatedObserver.h"
#include "tools/plategen/VisionModels.h"

namespace plategen {

namespace {

using core::LinearRgbMatrix;
using core::ObserverType;

// Brettel, Viénot & Mollon (1997) tritanope in linear sRGB: one matrix on either side of the
// plane through black with normal `TritanSplit`.
constexpr std::array<double, 3> TritanSplit{0.03334, 0.01560, -0.01563};
constexpr LinearRgbMatrix TritanAbove{
    {{1.01277, 0.13548, -0.14826}, {-0.01243, 0.86812, 0.14431}, {0.07589, 0.80500, 0.11911}}};
constexpr LinearRgbMatrix TritanBelow{
    {{0.93678, 0.18979, -0.12657}, {0.06154, 0.81526, 0.12320}, {-0.37562, 1.12767, 0.24796}}};

// How users differ: the spread (natural log) of the balance of their red-green against their
// yellow-blue sensitivity (about 15 %) and of their red against green brightness (about
// ±10 %); their lapses.
constexpr double BalanceSpread = 0.15;
constexpr double RedGainSpread = 0.08;
constexpr double SimulatedLapses = 0.02;

// A linear map probed around mid grey, where no simulation clips.
LinearRgbMatrix ProbedMatrix(VisionModel model) {
    const Vec3 grey{0.5, 0.5, 0.5};
    const Vec3 base = SimulateLinear(model, grey);
    LinearRgbMatrix m{};
    for (std::size_t c = 0; c < 3; ++c) {
        Vec3 probe = grey;
        probe[c] += 0.1;
        const Vec3 moved = SimulateLinear(model, probe);
        for (std::size_t r = 0; r < 3; ++r) m[r][c] = (moved[r] - base[r]) / 0.1;
    }
    return m;
}

core::EyeMatrices EyeOf(const FollowUpSubject& subject) {
    core::EyeMatrices eye;
    switch (subject.eye) {
        case FollowUpEye::ProtanVienot:
            eye.matrix = eye.otherSide = ProbedMatrix(VisionModel::ProtanVienot);
            break;
        case FollowUpEye::DeutanVienot:
            eye.matrix = eye.otherSide = ProbedMatrix(VisionModel::DeutanVienot);
            break;
        case FollowUpEye::TritanBrettel:
            eye.matrix = TritanAbove;
            eye.otherSide = TritanBelow;
            eye.split = TritanSplit;
            break;
        case FollowUpEye::Machado:
            eye.matrix = eye.otherSide = core::MachadoMatrixOf(subject.observer);
            break;
    }
    return eye;
}

// FNV-1a: the same on every platform.
std::uint64_t HashOf(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

core::Simulated PlateSubjectOf(const FollowUpSubject& subject) {
    core::Simulated simulated;
    simulated.observer = subject.observer;
    if (subject.display != DisplayModel::Srgb) {
        simulated.display = &core::DisplayNamed(DisplayName(subject.display));
    }
    simulated.randomShare = subject.answersAtRandom ? 1.0 : 0.0;
    return simulated;
}

// One user: his own sensitivity, balance and brightness, drawn for the run.
core::FollowUpViewer ViewerOf(const FollowUpSubject& subject, core::ViewerDraws& draws) {
    core::FollowUpViewer viewer;
    viewer.eye = EyeOf(subject);
    const double sensitivity =
        subject.sensitivity > 0 ? subject.sensitivity : std::exp(std::log(3.0) * draws.Uniform());
    viewer.threshold *= sensitivity;
    const double balance = BalanceSpread * draws.Normal() / 2;
    viewer.redGreenWeight *= std::exp(balance);
    viewer.yellowBlueWeight *= std::exp(-balance);
    viewer.redGain = std::exp(RedGainSpread * draws.Normal());
    viewer.lapses = SimulatedLapses;
    viewer.cannotSeeShare = draws.Uniform();
    viewer.answersAtRandom = subject.answersAtRandom;
    return viewer;
}

FollowUpOutcomes Simulate(const FollowUpSubject& subject) {
    const std::uint64_t seed = HashOf(SubjectName(subject));
    const core::ScreenLight screen = ScreenLightOf(subject.display);
    const core::Simulated plates = PlateSubjectOf(subject);
    const core::PlateChances chances = core::ChancesOfEveryPlate(plates);
    std::mt19937 plateEngine(static_cast<unsigned>(seed));
    FollowUpOutcomes outcomes;
    for (int run = 0; run < FollowUpRunsPerSubject; ++run) {
        core::ViewerDraws draws(seed + 7919u * static_cast<std::uint64_t>(run));
        const core::FollowUpViewer viewer = ViewerOf(subject, draws);
        core::FollowUp followUp(seed ^ static_cast<std::uint64_t>(run), SimulationPictureSize);
        followUp.CombineWithPlates(core::SimulatedReadings(chances, plateEngine));
        while (!followUp.Finished()) {
            const core::FollowUpTrial trial = followUp.Next();
            followUp.Answer(core::AnswerOf(trial, screen, viewer, draws));
        }
        const core::FollowUpFinding finding = followUp.Finding();
        ++outcomes.types[finding.type];
        ++outcomes.extents[finding.extent];
        outcomes.trials.push_back(finding.trials);
    }
    return outcomes;
}

std::string EyeName(const FollowUpSubject& subject) {
    switch (subject.eye) {
        case FollowUpEye::ProtanVienot:
            return "protanope (Viénot)";
        case FollowUpEye::DeutanVienot:
            return "deuteranope (Viénot)";
        case FollowUpEye::TritanBrettel:
            return "tritanope (Brettel)";
        case FollowUpEye::Machado:
            break;
    }
    const core::Observer& o = subject.observer;
    if (o.type == ObserverType::Normal) return "normal";
    char name[32];
    std::snprintf(name, sizeof name, "%s %.1f",
                  o.type == ObserverType::Protan ? "protan" : "deutan", o.severityTenths / 10.0);
    return name;
}

FollowUpSubject Normal(double sensitivity = 0, DisplayModel display = DisplayModel::Srgb) {
    return {{ObserverType::Normal, 0}, FollowUpEye::Machado, display, sensitivity, false};
}

FollowUpSubject Anomal(ObserverType type, int tenths, DisplayModel display = DisplayModel::Srgb) {
    return {{type, tenths}, FollowUpEye::Machado, display, 0, false};
}

}  // namespace

std::string SubjectName(const FollowUpSubject& subject) {
    if (subject.answersAtRandom) return "random answerer";
    std::string name = EyeName(subject);
    if (subject.sensitivity > 0) {
        name += " x" + std::to_string(static_cast<int>(std::lround(subject.sensitivity)));
    }
    if (subject.display != DisplayModel::Srgb) name += ", " + DisplayName(subject.display);
    return name;
}

core::ScreenLight ScreenLightOf(DisplayModel display) {
    core::ScreenLight screen;
    // The channels' response: the display's own on pure primaries, then what it mixes.
    for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t v = 0; v < 256; ++v) {
            Vec3 pixel{0, 0, 0};
            pixel[c] = v / 255.0;
            // The other displays decode by the sRGB curve and then mix or scale the primaries.
            switch (display) {
                case DisplayModel::Gamma18:
                    screen.channel[c][v] = std::pow(v / 255.0, 1.8);
                    break;
                case DisplayModel::Gamma26:
                case DisplayModel::NarrowGamutGamma26:
                    screen.channel[c][v] = std::pow(v / 255.0, 2.6);
                    break;
                case DisplayModel::SixBitPanel:
                    screen.channel[c][v] = DisplayedLinear(display, pixel)[c];
                    break;
                default:
                    screen.channel[c][v] = SrgbToLinear(v / 255.0);
            }
        }
    }
    for (std::size_t c = 0; c < 3; ++c) {
        Vec3 full{0, 0, 0};
        full[c] = 1;
        const Vec3 shown = DisplayedLinear(display, full);
        for (std::size_t r = 0; r < 3; ++r) screen.mixing[r][c] = shown[r] / screen.channel[c][255];
    }
    return screen;
}

double FollowUpOutcomes::ShareOf(core::LikelyType type) const {
    const auto found = types.find(type);
    return found == types.end() ? 0.0 : found->second / double(trials.size());
}

double FollowUpOutcomes::ShareOf(core::LikelyExtent extent) const {
    const auto found = extents.find(extent);
    return found == extents.end() ? 0.0 : found->second / double(trials.size());
}

int FollowUpOutcomes::MedianTrials() const {
    std::vector<int> sorted = trials;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
}

int FollowUpOutcomes::MostTrials() const {
    return *std::max_element(trials.begin(), trials.end());
}

const FollowUpOutcomes& FollowUpOutcomesOf(const FollowUpSubject& subject) {
    static std::map<std::string, FollowUpOutcomes> all;
    const std::string name = SubjectName(subject);
    auto found = all.find(name);
    if (found == all.end()) found = all.emplace(name, Simulate(subject)).first;
    return found->second;
}

std::vector<FollowUpSubject> FollowUpTableSubjects() {
    std::vector<FollowUpSubject> subjects{Normal(), Normal(1), Normal(3)};
    for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan}) {
        for (int tenths = 1; tenths <= core::SeverityTenths; ++tenths) {
            subjects.push_back(Anomal(type, tenths));
        }
    }
    subjects.push_back({{ObserverType::Protan, 10}, FollowUpEye::ProtanVienot});
    subjects.push_back({{ObserverType::Deutan, 10}, FollowUpEye::DeutanVienot});
    subjects.push_back({{ObserverType::Tritan, 10}, FollowUpEye::TritanBrettel});
    FollowUpSubject random = Normal();
    random.answersAtRandom = true;
    subjects.push_back(random);
    for (DisplayModel display : ColourFilteringDisplayModels())
        subjects.push_back(Normal(0, display));
    for (DisplayModel display : AllDisplayModels()) {
        if (display == DisplayModel::Srgb) continue;
        subjects.push_back(Normal(0, display));
        for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan}) {
            for (int tenths : {3, 6}) subjects.push_back(Anomal(type, tenths, display));
        }
    }
    return subjects;
}

std::string FollowUpTable() {
    std::string table = "observer                            ";
    for (core::LikelyType type : core::EveryLikelyType()) {
        const std::string name = core::TypeName(type);
        table += std::string(12 - name.size(), ' ') + name;
    }
    table += "  |";
    for (core::LikelyExtent extent : core::EveryLikelyExtent()) {
        const std::string name = core::ExtentName(extent);
        table += std::string(11 - name.size(), ' ') + name;
    }
    table += "  | trials: median  most\n";
    for (const FollowUpSubject& subject : FollowUpTableSubjects()) {
        const FollowUpOutcomes& outcomes = FollowUpOutcomesOf(subject);
        char cell[64];
        std::snprintf(cell, sizeof cell, "%-36s", SubjectName(subject).c_str());
        table += cell;
        for (core::LikelyType type : core::EveryLikelyType()) {
            std::snprintf(cell, sizeof cell, "%11.1f%%", 100 * outcomes.ShareOf(type));
            table += cell;
        }
        table += "  |";
        for (core::LikelyExtent extent : core::EveryLikelyExtent()) {
            std::snprintf(cell, sizeof cell, "%10.1f%%", 100 * outcomes.ShareOf(extent));
            table += cell;
        }
        std::snprintf(cell, sizeof cell, "  | %14d  %4d\n", outcomes.MedianTrials(),
                      outcomes.MostTrials());
        table += cell;
    }
    return table;
}

}  // namespace plategen
