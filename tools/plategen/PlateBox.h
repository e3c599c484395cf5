#pragma once

// The window's plate box and the part of a plate it shows. The box shows a plate at its
// natural size, centred: the offset on each axis is half of (box size - plate size), truncated
// toward zero, so a plate larger than the box loses its edges on that axis.

constexpr int PlateBoxWidth = 257;
constexpr int PlateBoxHeight = 193;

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
