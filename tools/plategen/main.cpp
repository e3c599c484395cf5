// plategen: writes the 36 test plates and their dot manifests into a folder, or draws a
// contact sheet of the plates found in a folder.
//
//   plategen <folder>                             write JpgImage_<n>.jpg and JpgImage_<n>.dots
//   plategen --sheet <folder> <out.png> [model]   contact sheet, optionally as a dichromat sees
//                                                 it, or "classes": figure dots black

#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "DotManifest.h"
#include "JpegCodec.h"
#include "PlateAnalysis.h"
#include "PlateGenerator.h"
#include "PlateSizes.h"
#include "PlateTable.h"
#include "SheetPalette.h"

namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

int WritePlates(const std::string& folder, const QString& fontFamily) {
    std::puts(PlateTableHeader().c_str());
    for (int n = 1; n <= kPlateCount; ++n) {
        const GeneratedPlate plate = GeneratePlate(n, fontFamily);
        WriteFileBytes(InFolder(folder, PlateFileName(n)), plate.jpeg);
        const std::string manifest = FormatDotManifest(plate.dots);
        WriteFileBytes(InFolder(folder, ManifestFileName(n)), {manifest.begin(), manifest.end()});
        const PlateSeparation separation = AnalysePlate(DecodeJpeg(plate.jpeg).image, plate.dots);
        std::printf("%s  %zu bytes\n", PlateTableRow(n, separation).c_str(), plate.jpeg.size());
    }
    return 0;
}

VisionModel ModelNamed(const std::string& name) {
    for (VisionModel model : AllVisionModels()) {
        if (ShortName(model) == name) return model;
    }
    throw std::invalid_argument("unknown vision model " + name);
}

int WriteSheet(const std::string& folder, const std::string& out, const std::string& model) {
    std::vector<RgbImage> plates;
    for (int n = 1; n <= kPlateCount; ++n) {
        RgbImage plate = DecodeJpeg(ReadFileBytes(InFolder(folder, PlateFileName(n)))).image;
        if (model == "classes") {
            const std::vector<std::uint8_t> text =
                ReadFileBytes(InFolder(folder, ManifestFileName(n)));
            plate = DrawDotClasses(plate.width, plate.height,
                                   ParseDotManifest(std::string(text.begin(), text.end())));
        }
        plates.push_back(plate);
    }
    const VisionModel seenBy = model == "classes" ? VisionModel::Normal : ModelNamed(model);
    const QImage sheet = ReduceColours(RenderContactSheet(plates, 6, seenBy), 16);
    // Shown at twice their size, pixel for pixel, so that a reader can judge single dots;
    // doubled pixels cost the PNG file little.
    constexpr int zoom = 2;
    const QImage zoomed =
        sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    constexpr int smallestFile = 0;
    return zoomed.save(QString::fromStdString(out), "PNG", smallestFile) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 1) {
            const int font = QFontDatabase::addApplicationFont(PLATE_FONT_FILE);
            if (font < 0) throw std::runtime_error("cannot load the font " PLATE_FONT_FILE);
            return WritePlates(args[0], QFontDatabase::applicationFontFamilies(font).front());
        }
        if ((args.size() == 3 || args.size() == 4) && args[0] == "--sheet") {
            return WriteSheet(args[1], args[2], args.size() == 4 ? args[3] : "normal");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plategen: %s\n", error.what());
        return 1;
    }
    std::fputs("usage: plategen <folder> | plategen --sheet <folder> <out.png> [model]\n", stderr);
    return 2;
}
