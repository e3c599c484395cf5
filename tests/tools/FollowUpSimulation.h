#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Assessment.h"
#include "core/ReadingModel.h"
#include "tests/core/FollowUpObserver.h"
#include "tools/plategen/DisplayModels.h"

// Simulated users of the follow-up, after the plates: each reads the plates as the plates'
// simulation says he does (tests/core/SimulatedObserver.h) and then answers the follow-up by
// looking at every trial's picture on his display through his own eyes
// (tests/core/FollowUpObserver.h). For the follow-up's simulation test and the table
// docs/follow-up.md shows.

namespace plategen {

// How the user's eye is simulated: Machado's matrix for his type and severity, or a dichromat
// by another model.
enum class FollowUpEye { Machado, ProtanVienot, DeutanVienot, TritanBrettel };

// Two families of simulated users. The modelled ones are built alongside the follow-up's model:
// they see a ring by its CIELAB (a*, b*) difference, the yellow-blue one weighed 0.75. The
// calibrated ones are built from published norms instead (the Cambridge Colour Test's
// thresholds in u'v', the spread of L:M cone ratios), so that the model is not judged only by
// users made in its own image.
enum class ObserverFamily { Modelled, Calibrated };

// How he answers the brightness trials: as he sees them, at random (red and green look alike
// to him in brightness, or he does not know how to judge it), or seeing red 10 to 20 % brighter
// than its luminance (the Helmholtz-Kohlrausch effect: saturated colours look brighter). Or by
// his luminance alone, without the bias of judging by eye, as flicker photometry would measure
// it (calibrated users; only for what the balance could tell at best, FollowUpTypingBound.h).
enum class BrightnessJudgement { Seen, Guessed, RedBrighter, ByLuminance };

// Phone night filters that scale the linear primaries, beyond the plates' display models: the
// plates are read behind the nearest of those (night 0.78/0.45), the follow-up's pictures
// behind the filter itself, seen at once (before the eye adapts to its white).
enum class PhoneFilter { None, NightLight2596K, NightLight2850K };

struct FollowUpSubject {
    core::Observer observer;  // his type and severity, as the plates see him
    FollowUpEye eye = FollowUpEye::Machado;
    DisplayModel display = DisplayModel::Srgb;
    // How many times a young normal's thresholds his are (a dim or small screen, distance,
    // tiredness); 0: drawn anew for each run between 1 and 3.
    double sensitivity = 0;
    bool answersAtRandom = false;
    ObserverFamily family = ObserverFamily::Modelled;
    BrightnessJudgement brightness = BrightnessJudgement::Seen;
    PhoneFilter filter = PhoneFilter::None;
};

// "deutan 0.3", "normal ×3", "protanope (Viénot)", "normal, greyscale", "random answerer",
// "normal, brightness guessed" (the family is not named: each has its own table).
std::string SubjectName(const FollowUpSubject& subject);

// The display as a ScreenLight: per-channel tables and a mixing matrix, worked out from
// DisplayedLinear (every display model is of that form).
core::ScreenLight ScreenLightOf(DisplayModel display);
// The subject's screen: his display, behind his phone's filter if any.
core::ScreenLight ScreenLightOf(const FollowUpSubject& subject);

// Runs per row: fewer for the calibrated family, to keep the whole simulation within a couple of
// minutes. FOLLOW_UP_RUNS in the environment sets both (for trying a change quickly).
int RunsPerSubject(ObserverFamily family);
// The simulation's pictures are small: what the viewer sees is the mean colour of the ring's
// dots against the field's, which a small picture carries as a large one does.
inline constexpr int SimulationPictureSize = 40;

struct FollowUpOutcomes {
    std::map<core::LikelyType, int> types;
    std::map<core::LikelyExtent, int> extents;
    std::vector<int> trials;  // per run
    double ShareOf(core::LikelyType type) const;
    double ShareOf(core::LikelyExtent extent) const;
    int MedianTrials() const;
    int MostTrials() const;
};

// The brightness balances `users` simulated users of the subject's kind bring, with nothing
// left to measure: the natural log of how much brighter than the green patch each sees the red
// one at equal lit shares on his screen, his own gain included. Seeded by the subject alone.
std::vector<double> SeenBalances(const FollowUpSubject& subject, int users);

// The subject's seeded runs, worked out once per subject. The first call works out every row of
// both tables at once, a row per thread (each row seeded by its name alone, so the results do
// not depend on the threads).
const FollowUpOutcomes& FollowUpOutcomesOf(const FollowUpSubject& subject);

// The rows of a family's table: everyone on sRGB, the doubtful ones, then a few on every other
// display. FOLLOW_UP_ROWS in the environment keeps only the rows whose name contains it.
std::vector<FollowUpSubject> FollowUpTableSubjects(ObserverFamily family);
std::string FollowUpTable(ObserverFamily family);

}  // namespace plategen
