#pragma once

#include <QImage>
#include <QSize>

#include "core/ReadingModel.h"
#include "tools/common/DotPacking.h"
#include "tools/plategen/PlateFigures.h"

namespace plategen {

// Draws a plate's figure as a mask over the plate, 8-bit grey: 255 inside the figure, 0 outside,
// anti-aliased at the edges. The figure is scaled as large as it can be while its dots stay
// clear of the edges of the dot field and of the part of the plate that the plate box shows.
// Text is set in the bold sans font loaded under `fontFamily`. For a figure drawn in parts,
// `characters` chooses the characters of the text to draw (bit i: the i-th character), each
// where it stands in the whole figure.
QImage RenderFigureMask(const PlateFigure& figure, QSize plateSize, const tools::DotField& field,
                        const tools::DotSizes& sizes, const QString& fontFamily,
                        unsigned characters = core::WholeAnswer);

// The mask's value (0 to 255) under the dot's centre.
int MaskValueAtCentre(const QImage& mask, const tools::Dot& dot);

// True when the dot's centre lies inside the figure.
bool CentreInFigure(const QImage& mask, const tools::Dot& dot);

}  // namespace plategen
