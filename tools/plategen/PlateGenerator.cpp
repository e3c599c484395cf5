#include "tools/plategen/PlateGenerator.h"

#include <QImage>

#include "core/PlateSizes.h"
#include "tools/plategen/DotPalette.h"
#include "tools/plategen/FigureMask.h"
#include "tools/plategen/JpegCodec.h"
#include "tools/plategen/PlateAnalysis.h"
#include "tools/plategen/PlateDesign.h"
#include "tools/plategen/PlateFigures.h"
#include "tools/plategen/PlatePainter.h"

namespace plategen {

namespace {

std::uint32_t SeedOf(int plateNumber) {
    return 20160127u + static_cast<std::uint32_t>(plateNumber) * 7919u;
}

// Paints the plate's dots with colours drawn from `colourRandom` (a copy: every try paints
// with the same draws) and encodes the result.
std::vector<std::uint8_t> PaintAndEncode(int plateNumber, const core::PlateSize& size,
                                         const std::vector<tools::Dot>& dots, double stepShare,
                                         tools::SeededRandom colourRandom) {
    return EncodePlateJpeg(PaintPlate(size.width, size.height, dots,
                                      DotPalette::ForPlate(plateNumber, stepShare), colourRandom));
}

double NormalContrastOf(const std::vector<std::uint8_t>& jpeg,
                        const std::vector<tools::Dot>& dots) {
    return ContrastUnder(VisionModel::Normal, CollectDotColours(DecodeJpeg(jpeg).image, dots));
}

// Gives each dot of a figure drawn in parts the part its centre lies in; where two parts'
// rims meet, the one more inside.
void AssignParts(std::vector<tools::Dot>& dots, const PlateDesign& design,
                 const PlateFigure& figure, const core::PlateSize& size,
                 const tools::DotField& field, const tools::DotSizes& sizes,
                 const QString& fontFamily) {
    std::vector<QImage> masks;
    for (int j = 0; j < design.partCount; ++j) {
        masks.push_back(RenderFigureMask(figure, QSize(size.width, size.height), field, sizes,
                                         fontFamily,
                                         design.parts[static_cast<std::size_t>(j)].characters));
    }
    for (tools::Dot& dot : dots) {
        int deepest = 0;
        for (int j = 0; j < design.partCount; ++j) {
            const int depth = MaskValueAtCentre(masks[static_cast<std::size_t>(j)], dot);
            if (depth > deepest) {
                deepest = depth;
                dot.part = static_cast<int>(design.parts[static_cast<std::size_t>(j)].readers);
            }
        }
        dot.figure = deepest >= 128;
        if (!dot.figure) dot.part = 0;
    }
}

}  // namespace

GeneratedPlate GeneratePlate(int plateNumber, const QString& fontFamily) {
    const core::PlateSize size = core::PlateSizeOf(plateNumber);
    const tools::DotField field = tools::DotField::ForPlate(size.width, size.height);
    const tools::DotSizes sizes = tools::DotSizes::ForPlate(size.width, size.height);
    tools::SeededRandom random(SeedOf(plateNumber));

    GeneratedPlate plate;
    plate.number = plateNumber;
    plate.dots = tools::PackDots(field, sizes, random);
    const PlateFigure figure = FigureForAnswer(AnswerOfPlate(plateNumber));
    const PlateDesign design = DesignOfPlate(plateNumber);
    if (design.partCount > 0) {
        // Each part has colours of its own, set by design rather than by measuring.
        AssignParts(plate.dots, design, figure, size, field, sizes, fontFamily);
        plate.jpeg = PaintAndEncode(plateNumber, size, plate.dots, 1.0, random);
        return plate;
    }
    const QImage mask =
        RenderFigureMask(figure, QSize(size.width, size.height), field, sizes, fontFamily);
    for (tools::Dot& dot : plate.dots) dot.figure = CentreInFigure(mask, dot);

    // How much colour difference survives in the file depends on the dot sizes and the
    // figure's shape, so the step is set by measuring: paint, read the file back, scale the
    // step by how far the contrast missed its target, and paint again. The contrast grows
    // almost in proportion to the step, so two corrections land within a few hundredths.
    constexpr int Corrections = 2;
    const double target = TargetNormalContrast(design);
    double share = 1.0;
    plate.jpeg = PaintAndEncode(plateNumber, size, plate.dots, share, random);
    for (int round = 0; round < Corrections; ++round) {
        share *= target / NormalContrastOf(plate.jpeg, plate.dots);
        plate.jpeg = PaintAndEncode(plateNumber, size, plate.dots, share, random);
    }
    return plate;
}

}  // namespace plategen
