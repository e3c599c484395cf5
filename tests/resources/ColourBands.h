#pragma once

#include <QColor>
#include <optional>
#include <string>
#include <vector>

namespace resources {

// Colour names the picture checks speak in, judged by hue, saturation and value so small
// shifts from antialiasing or palette reduction do not matter.

enum class Band { Violet, Blue, Green, Yellow, Orange, Red };

std::string NameOf(Band band);

// The rainbow band a clearly saturated colour belongs to; none for greys, whites and the
// in-between tones at band edges.
std::optional<Band> BandOf(const QColor& colour);

// The bands met along a line of samples, in order, each counted once; runs shorter than
// `minimumRun` samples (edge blends) are ignored.
std::vector<Band> BandsAlong(const std::vector<QColor>& samples, int minimumRun);

// A darkish, saturated orange-brown such as a title lettered in brown.
bool IsBrown(const QColor& colour);

// The two families of a dot plate's dots: green and olive ground, warm orange-red figure.
bool IsGreenDot(const QColor& colour);
bool IsWarmDot(const QColor& colour);

}  // namespace resources
