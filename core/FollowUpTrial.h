#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/ConfusionLine.h"

namespace core {

// What a follow-up trial is: what it asks, its picture and what each pixel belongs to, and the
// answers it takes.

enum class TrialKind {
    Ring = 0,        // find the ring's gap
    Brightness = 1,  // which patch looks brighter
};

// Where a ring's gap faces; a ring trial's answer is one of them, or that nothing can be seen.
enum class GapSide { Up = 0, Right = 1, Down = 2, Left = 3 };

// A brightness trial's answer: the patch that looks brighter.
enum class BrightnessPatch { Red = 1, Green = 2 };

// What a pixel of a trial's picture belongs to.
enum class PixelPart : std::uint8_t {
    BetweenDots = 0,  // and around the patches
    RingDot = 1,      // ring trials: a dot of the ring
    FieldDot = 2,     // ring trials: a dot of the field around it
    RedPatch = 3,     // brightness trials
    GreenPatch = 4,   // brightness trials
};

// A typed value that the page and tools outside the program read as its number: what the
// trial's fields carry to them without their knowing the type. Within the program it compares
// and converts as the enum it holds.
template <typename Enum>
struct Coded {
    Enum value{};

    constexpr Coded() = default;
    constexpr Coded(Enum v) : value(v) {}  // NOLINT: implicit, as the enum itself
    constexpr operator Enum() const { return value; }
    constexpr operator int() const { return static_cast<int>(value); }
};

// Answers as the page gives them and a follow-up keeps them (FollowUp::Answers): a gap's side
// or a patch by its number, and "cannot see" by this one. Which of them an answer is depends on
// its trial's kind.
inline constexpr int CannotSeeAnswer = -1;
constexpr int AnswerCode(GapSide side) {
    return static_cast<int>(side);
}
constexpr int AnswerCode(BrightnessPatch patch) {
    return static_cast<int>(patch);
}
// The side or patch an answer's code names; none for a code that names none.
std::optional<GapSide> GapSideOfAnswer(int code);
std::optional<BrightnessPatch> PatchOfAnswer(int code);

// One trial, drawn for the page: a picture of width × height sRGB pixels, row by row, and what
// each pixel belongs to.
struct FollowUpTrial {
    Coded<TrialKind> kind = TrialKind::Ring;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;                   // 4 bytes a pixel, alpha 255
    std::vector<std::uint8_t> parts;                  // one PixelPart a pixel
    Coded<GapSide> gap = GapSide::Up;                 // ring trials: the right answer
    int number = 0;                                   // 1 for the first trial
    ConfusionLine direction = ConfusionLine::Protan;  // ring trials: the ring's step
    // A catch trial: a large step off every confusion line, which every colour vision sees (the
    // first trial, which shows what to look for, is one). `direction` means nothing then.
    bool catchTrial = false;

    PixelPart PartOf(std::size_t pixel) const { return static_cast<PixelPart>(parts.at(pixel)); }
};

}  // namespace core
