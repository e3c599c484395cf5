#pragma once

namespace plategen {

// The part of a plate the window's plate box shows (core/PlateSizes.h: the box's size and its
// centring rule); a plate larger than the box loses its edges on that axis.

// The shown part of a plate, in the plate's pixel coordinates: edges, not pixel centres.
struct VisibleArea {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

VisibleArea VisibleAreaOf(int plateWidth, int plateHeight);

// A figure keeps at least this many of its plate's largest dots between itself and the edges
// of the shown part and of the dot field.
constexpr double FigureMarginInDots = 2.0;

}  // namespace plategen
