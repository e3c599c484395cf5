#include "tests/tools/FollowUpSimulation.h"

#include "core/FollowUpModel.h"
#include "core/FollowUpPicture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

#include "core/AssessmentModel.h"
#include "core/FollowUp.h"
#include "core/FollowUpPicture.h"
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
// Each row of both matrices sums to one within rounding, so greys come out unchanged on either
// side of the plane.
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

// The calibrated family. Young normals' Cambridge Colour Test thresholds (u'v'), the means of
// two samples (Paramei 2012: protan 42.3 and 43.2, deutan 42.2 and 47.3, tritan 54.9 and 67.7
// ×10⁻⁴): one red-green threshold, since the protan and deutan lines nearly coincide.
constexpr double CalibratedRedGreen = 43.7e-4;
constexpr double CalibratedTritan = 61.3e-4;
// Each vector's spread among young normals is about 0.11 in log10: a part shared by all three
// (the person) and a part that sets red-green against tritan (their balance).
constexpr double PersonSpreadLog10 = 0.095;
constexpr double LineBalanceSpreadLog10 = 0.10;
// Anomalous trichromats' tritan thresholds are raised as a group (Costa et al. 2016); taken
// here as a third, for every red-green deficient eye.
constexpr double DeficientTritanRaise = 1.3;
// The red/green brightness balance: L:M cone ratios spread a red primary's luminance against a
// green one's by about 0.044 log10 on sRGB; judging brightness by eye adds a personal bias.
constexpr double ConeRatioSpreadLog10 = 0.044;
constexpr double JudgementBiasSpreadLog10 = 0.03;
// Spread of one brightness judgement (natural log), each user's own: 0.1 to 0.2.
constexpr double LeastJudgementNoise = 0.1, MostJudgementNoise = 0.2;
// The Helmholtz-Kohlrausch rows: red looks this much brighter than its luminance says.
constexpr double LeastRedBrighter = 1.1, MostRedBrighter = 1.2;

// Android's Night Light (its defaults at 2596 K and 2850 K) on linear R, G, B.
constexpr std::array<double, 3> NightLight2596K{1.00, 0.72, 0.46};
constexpr std::array<double, 3> NightLight2850K{1.00, 0.75, 0.51};

// A linear map probed around mid grey, where no simulation clips.
LinearRgbMatrix ProbedMatrix(VisionModel model) {
    // Column c is the change in output when channel c rises by 0.1, divided by 0.1: an output that
    // rises by 0.02 gives an entry of 0.2. Subtracting the grey's own output removes any constant
    // offset.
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

// Only the Brettel eye has two different sides and sets the split; the others put the same matrix
// on both, so the side a colour falls on makes no difference. The observer's type and severity
// shape the matrix for the Machado eye alone.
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
    // Each byte is mixed in before the multiplication, whose overflow wraps modulo 2^64 as
    // unsigned arithmetic defines. Reading the text as unsigned char keeps the bytes of é from
    // being sign-extended on platforms with a signed char.
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

core::Simulated PlateSubjectOf(const FollowUpSubject& subject) {
    core::Simulated simulated;
    simulated.observer = subject.observer;
    // The plates' display tables know no phone filter: the nearest of their night filters.
    const DisplayModel plates =
        subject.filter == PhoneFilter::None ? subject.display : DisplayModel::NightStrong;
    if (plates != DisplayModel::Srgb) {
        simulated.display = &core::DisplayNamed(DisplayName(plates));
    }
    simulated.randomShare = subject.answersAtRandom ? 1.0 : 0.0;
    return simulated;
}

double Log10Normal(core::ViewerDraws& draws, double spread) {
    return std::pow(10.0, spread * draws.Normal());
}

// His thresholds from the norms: a shared level (screen, distance, age), his own, and his own
// balance of red-green against tritan.
void CalibrateThresholds(const FollowUpSubject& subject, double level, core::ViewerDraws& draws,
                         core::FollowUpViewer& viewer) {
    const double person = Log10Normal(draws, PersonSpreadLog10);
    const double balance = std::sqrt(Log10Normal(draws, LineBalanceSpreadLog10));
    const bool deficient = core::IsRedGreen(subject.observer.type);
    viewer.inUv = true;
    viewer.ellipse = core::EllipseOf(
        CalibratedRedGreen * level * person * balance,
        CalibratedTritan * level * person / balance * (deficient ? DeficientTritanRaise : 1.0));
}

// One user: his own sensitivity, balance and brightness, drawn for the run.
core::FollowUpViewer ViewerOf(const FollowUpSubject& subject, core::ViewerDraws& draws) {
    core::FollowUpViewer viewer;
    viewer.eye = EyeOf(subject);
    const double sensitivity =
        subject.sensitivity > 0 ? subject.sensitivity : std::exp(std::log(3.0) * draws.Uniform());
    if (subject.family == ObserverFamily::Calibrated) {
        CalibrateThresholds(subject, sensitivity, draws, viewer);
        viewer.redGain = Log10Normal(draws, ConeRatioSpreadLog10);
        // Drawn whether it counts or not, so that every user's later draws stay as they are.
        const double bias = Log10Normal(draws, JudgementBiasSpreadLog10);
        if (subject.brightness != BrightnessJudgement::ByLuminance) viewer.redGain *= bias;
        viewer.brightnessNoise =
            LeastJudgementNoise *
            std::exp(std::log(MostJudgementNoise / LeastJudgementNoise) * draws.Uniform());
    } else {
        viewer.threshold *= sensitivity;
        // Made in the model's image: red-green deficient eyes' tritan thresholds raised as the
        // model expects.
        if (core::IsRedGreen(subject.observer.type))
            viewer.yellowBlueWeight /= core::RedGreenTritanRaise;
        const double balance = BalanceSpread * draws.Normal() / 2;
        viewer.redGreenWeight *= std::exp(balance);
        viewer.yellowBlueWeight *= std::exp(-balance);
        viewer.redGain = std::exp(RedGainSpread * draws.Normal());
    }
    if (subject.brightness == BrightnessJudgement::RedBrighter) {
        viewer.redGain *= LeastRedBrighter + (MostRedBrighter - LeastRedBrighter) * draws.Uniform();
    }
    viewer.guessesBrightness = subject.brightness == BrightnessJudgement::Guessed;
    viewer.lapses = SimulatedLapses;
    viewer.cannotSeeShare = draws.Uniform();
    viewer.answersAtRandom = subject.answersAtRandom;
    return viewer;
}

std::string FamilyName(ObserverFamily family) {
    return family == ObserverFamily::Calibrated ? "calibrated" : "modelled";
}

std::string KeyOf(const FollowUpSubject& subject) {
    return FamilyName(subject.family) + ": " + SubjectName(subject);
}

FollowUpOutcomes Simulate(const FollowUpSubject& subject) {
    // The modelled family's seeds are those of its rows' names, as before the second family.
    const std::uint64_t seed =
        HashOf(subject.family == ObserverFamily::Modelled ? SubjectName(subject) : KeyOf(subject));
    const core::ScreenLight screen = ScreenLightOf(subject);
    const core::Simulated plates = PlateSubjectOf(subject);
    const core::PlateChances chances = core::ChancesOfEveryPlate(plates);
    std::mt19937 plateEngine(static_cast<unsigned>(seed));
    FollowUpOutcomes outcomes;
    const int runs = RunsPerSubject(subject.family);
    for (int run = 0; run < runs; ++run) {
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
    // Only the Machado eye gets here; the other eyes have fixed names that leave out the
    // observer's severity. Tenths become a decimal, so a protan observer with 6 is named "protan
    // 0.6".
    const core::Observer& o = subject.observer;
    if (o.type == ObserverType::Normal) return "normal";
    char name[32];
    std::snprintf(name, sizeof name, "%s %.1f",
                  o.type == ObserverType::Protan ? "protan" : "deutan", o.severityTenths / 10.0);
    return name;
}

// The default sensitivity of 0 leaves it to be drawn anew for each run, whereas Normal(1) and
// Normal(3) hold it fixed.
FollowUpSubject Normal(double sensitivity = 0, DisplayModel display = DisplayModel::Srgb) {
    return {{ObserverType::Normal, 0}, FollowUpEye::Machado, display, sensitivity, false};
}

FollowUpSubject Anomal(ObserverType type, int tenths, DisplayModel display = DisplayModel::Srgb) {
    return {{type, tenths}, FollowUpEye::Machado, display, 0, false};
}

std::vector<FollowUpSubject> EveryTableSubject() {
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
    for (BrightnessJudgement judgement :
         {BrightnessJudgement::Guessed, BrightnessJudgement::RedBrighter}) {
        FollowUpSubject s = Normal();
        s.brightness = judgement;
        subjects.push_back(s);
    }
    for (DisplayModel display : ColourFilteringDisplayModels())
        subjects.push_back(Normal(0, display));
    for (PhoneFilter filter : {PhoneFilter::NightLight2596K, PhoneFilter::NightLight2850K}) {
        FollowUpSubject s = Normal();
        s.filter = filter;
        subjects.push_back(s);
    }
    for (DisplayModel display : AllDisplayModels()) {
        if (display == DisplayModel::Srgb) continue;
        subjects.push_back(Normal(0, display));
        for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan}) {
            for (int tenths : {3, 6}) subjects.push_back(Anomal(type, tenths, display));
        }
    }
    return subjects;
}

}  // namespace

std::string SubjectName(const FollowUpSubject& subject) {
    if (subject.answersAtRandom) return "random answerer";
    std::string name = EyeName(subject);
    if (subject.sensitivity > 0) {
        name += " x" + std::to_string(static_cast<int>(std::lround(subject.sensitivity)));
    }
    if (subject.display != DisplayModel::Srgb) name += ", " + DisplayName(subject.display);
    if (subject.filter == PhoneFilter::NightLight2596K) name += ", Night Light 2596 K";
    if (subject.filter == PhoneFilter::NightLight2850K) name += ", Night Light 2850 K";
    if (subject.brightness == BrightnessJudgement::Guessed) name += ", brightness guessed";
    if (subject.brightness == BrightnessJudgement::RedBrighter) name += ", red 10-20 % brighter";
    if (subject.brightness == BrightnessJudgement::ByLuminance) name += ", by luminance";
    return name;
}

core::ScreenLight ScreenLightOf(const FollowUpSubject& subject) {
    core::ScreenLight screen = ScreenLightOf(subject.display);
    if (subject.filter == PhoneFilter::None) return screen;
    const std::array<double, 3>& filter =
        subject.filter == PhoneFilter::NightLight2596K ? NightLight2596K : NightLight2850K;
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) screen.mixing[r][c] *= filter[r];
    }
    return screen;
}

int RunsPerSubject(ObserverFamily family) {
    if (const char* runs = std::getenv("FOLLOW_UP_RUNS")) return std::max(1, std::atoi(runs));
    return family == ObserverFamily::Calibrated ? 500 : 1000;
}

// Splits a display into a response table per channel and a 3x3 mixing matrix. The tables hold what
// each byte gives on its own channel, and the matrix spreads that light over red, green and blue.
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
                    // The panel's rounding to 64 levels has no simple formula here, so the table
                    // is read from the display model itself, one pure primary at a time.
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
        // Dividing by the channel's value at 255 keeps the table's own scale out of the matrix, so
        // table times matrix gives back the full primary. On the narrow gamut display red has 1 at
        // 255, and its column is about 0.819, 0.049, 0.049.
        for (std::size_t r = 0; r < 3; ++r) screen.mixing[r][c] = shown[r] / screen.channel[c][255];
    }
    return screen;
}

double FollowUpOutcomes::ShareOf(core::LikelyType type) const {
    const auto found = types.find(type);
    // A type that no run ended in has no entry and counts as 0. This also covers outcomes without
    // any runs, so the division is reached only when there are trials, one per run.
    return found == types.end() ? 0.0 : found->second / double(trials.size());
}

double FollowUpOutcomes::ShareOf(core::LikelyExtent extent) const {
    const auto found = extents.find(extent);
    return found == extents.end() ? 0.0 : found->second / double(trials.size());
}

// Needs at least one run. It sorts a copy, so the trials stay in run order, and takes the upper of
// the two middle values for an even count: 10, 12, 14, 20 gives 14.
int FollowUpOutcomes::MedianTrials() const {
    std::vector<int> sorted = trials;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
}

int FollowUpOutcomes::MostTrials() const {
    // With no trials max_element would return the end, which must not be dereferenced, so at least
    // one run is needed here too.
    return *std::max_element(trials.begin(), trials.end());
}

namespace {

// Every row of both tables, a row per thread.
std::map<std::string, FollowUpOutcomes> EveryRowsOutcomes() {
    std::vector<FollowUpSubject> rows = FollowUpTableSubjects(ObserverFamily::Modelled);
    for (const FollowUpSubject& s : FollowUpTableSubjects(ObserverFamily::Calibrated)) {
        rows.push_back(s);
    }
    std::vector<FollowUpOutcomes> outcomes(rows.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < rows.size();) outcomes[i] = Simulate(rows[i]);
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    std::map<std::string, FollowUpOutcomes> all;
    for (std::size_t i = 0; i < rows.size(); ++i) all.emplace(KeyOf(rows[i]), outcomes[i]);
    return all;
}

}  // namespace

std::vector<double> SeenBalances(const FollowUpSubject& subject, int users) {
    core::ViewerDraws draws(HashOf("balance of " + KeyOf(subject)));
    const core::ScreenLight screen = ScreenLightOf(subject);
    const int half = core::LitLevels / 2;
    const core::FollowUpTrial pair =
        core::BrightnessPicture(1, 1, SimulationPictureSize, half, half);
    std::vector<double> balances;
    for (int u = 0; u < users; ++u) {
        balances.push_back(core::BrightnessRatioSeen(pair, screen, ViewerOf(subject, draws)));
    }
    return balances;
}

const FollowUpOutcomes& FollowUpOutcomesOf(const FollowUpSubject& subject) {
    static std::map<std::string, FollowUpOutcomes> all = EveryRowsOutcomes();
    static std::mutex guard;
    const std::lock_guard<std::mutex> lock(guard);
    const std::string key = KeyOf(subject);
    auto found = all.find(key);
    if (found == all.end()) found = all.emplace(key, Simulate(subject)).first;
    return found->second;
}

std::vector<FollowUpSubject> FollowUpTableSubjects(ObserverFamily family) {
    std::vector<FollowUpSubject> subjects = EveryTableSubject();
    for (FollowUpSubject& s : subjects) s.family = family;
    const char* only = std::getenv("FOLLOW_UP_ROWS");
    if (only == nullptr) return subjects;
    std::vector<FollowUpSubject> kept;
    for (const FollowUpSubject& s : subjects) {
        if (SubjectName(s).find(only) != std::string::npos) kept.push_back(s);
    }
    return kept;
}

std::string FollowUpTable(ObserverFamily family) {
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
    for (const FollowUpSubject& subject : FollowUpTableSubjects(family)) {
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
