#pragma once

#include <array>

namespace core {

// The three confusion lines of colour vision through a neutral grey: along each, one kind of
// dichromat sees no difference (the protanope along the protan line, and so on). The plates'
// assessment names its types by them, and the follow-up steps along each to measure a threshold.
enum class ConfusionLine { Protan, Deutan, Tritan };

inline constexpr std::array<ConfusionLine, 3> ConfusionLines{
    ConfusionLine::Protan, ConfusionLine::Deutan, ConfusionLine::Tritan};

}  // namespace core
