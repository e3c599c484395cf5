/*
 * Finds the side or patch whose AnswerCode equals a number; 0 is Up as a side but names no patch,
 * and -1 names neither.
 */
#include "core/FollowUpTrial.h"

namespace core {

std::optional<GapSide> GapSideOfAnswer(int code) {
    for (GapSide side : {GapSide::Up, GapSide::Right, GapSide::Down, GapSide::Left}) {
        if (AnswerCode(side) == code) return side;
    }
    return std::nullopt;
}

std::optional<BrightnessPatch> PatchOfAnswer(int code) {
    for (BrightnessPatch patch : {BrightnessPatch::Red, BrightnessPatch::Green}) {
        if (AnswerCode(patch) == code) return patch;
    }
    return std::nullopt;
}

}  // namespace core
