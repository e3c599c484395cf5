#pragma once

#include <QImage>
#include <QSize>

#include "DotPacking.h"
#include "PlateFigures.h"

// Draws a plate's figure as a mask over the plate, 8-bit grey: 255 inside the figure, 0 outside,
// anti-aliased at the edges. The figure is scaled as large as it can be while its dots stay
// clear of the edges of the dot field and of the part of the plate that the plate box shows.
// Text is set in the bold sans font loaded under `fontFamily`.
QImage RenderFigureMask(const PlateFigure& figure, QSize plateSize, const DotField& field,
                        const DotSizes& sizes, const QString& fontFamily);

// True when the dot's centre lies inside the figure.
bool CentreInFigure(const QImage& mask, const Dot& dot);
