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

struct FollowUpSubject {
    core::Observer observer;  // his type and severity, as the plates see him
    FollowUpEye eye = FollowUpEye::Machado;
    DisplayModel display = DisplayModel::Srgb;
    // How many times a young normal's thresholds his are (a dim or small screen, distance,
    // tiredness); 0: drawn anew for each run between 1 and 3.
    double sensitivity = 0;
    bool answersAtRandom = false;
};

// "deutan 0.3", "normal ×3", "protanope (Viénot)", "normal, greyscale", "random answerer".
std::string SubjectName(const FollowUpSubject& subject);

// The display as a ScreenLight: per-channel tables and a mixing matrix, worked out from
// DisplayedLinear (every display model is of that form).
core::ScreenLight ScreenLightOf(DisplayModel display);

inline constexpr int FollowUpRunsPerSubject = 1000;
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

// A thousand seeded runs, worked out once per subject.
const FollowUpOutcomes& FollowUpOutcomesOf(const FollowUpSubject& subject);

// The rows of the table: everyone on sRGB, the doubtful ones, then a few on every other display.
std::vector<FollowUpSubject> FollowUpTableSubjects();
std::string FollowUpTable();

}  // namespace plategen
