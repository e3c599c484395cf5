#include "PlateGenerator.h"

#include <QImage>

#include "DotPalette.h"
#include "FigureMask.h"
#include "JpegCodec.h"
#include "PlateFigures.h"
#include "PlatePainter.h"
#include "PlateSizes.h"

namespace {

std::uint32_t SeedOf(int plateNumber) {
    return 20160127u + static_cast<std::uint32_t>(plateNumber) * 7919u;
}

}  // namespace

GeneratedPlate GeneratePlate(int plateNumber, const QString& fontFamily) {
    const PlateSize size = PlateSizeOf(plateNumber);
    const DotField field = DotField::ForPlate(size.width, size.height);
    PlateRandom random(SeedOf(plateNumber));

    GeneratedPlate plate;
    plate.number = plateNumber;
    plate.dots = PackDots(field, DotSizes::ForPlate(size.width, size.height), random);
    const QImage mask = RenderFigureMask(FigureForAnswer(AnswerOfPlate(plateNumber)),
                                         QSize(size.width, size.height), field, fontFamily);
    for (Dot& dot : plate.dots) dot.figure = CentreInFigure(mask, dot);

    const RgbImage image =
        PaintPlate(size.width, size.height, plate.dots, DotPalette::ForPlate(plateNumber), random);
    plate.jpeg = EncodePlateJpeg(image);
    return plate;
}
