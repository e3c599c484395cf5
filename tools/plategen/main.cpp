// plategen: writes the 36 test plates and their dot manifests into a folder, or draws pictures
// of the plates found in a folder.
//
//   plategen <folder>                   write JpgImage_<n>.jpg and JpgImage_<n>.dots
//   plategen --sheet <folder> <out.png> [observer [zoom]]
//                                       contact sheet of the plates as the plate box shows
//                                       them, as `observer` sees them (default normal),
//                                       `zoom` times their natural size (default 1)
//   plategen --plot <folder> <out.png>  plates readable against red-green severity, and the
//                                       table of what each severity scores
//   plategen --parts-sheet <folder> <out.png>
//                                       the classification and typing plates as normal vision and
//                                       as protans and deutans of severity 0.7 and 1.0 see them
//   plategen --table <folder> <out.cpp> the table of what each plate shows to each observer,
//                                       as the core's PlateVisibilityTable.cpp
//   plategen --display-tables <folder> <out.cpp>
//                                       the same table on every other display model, as the
//                                       core tests' DisplayVisibilityTables.cpp
//
// Observers: normal, protan-V, deutan-V (Vienot), protan-M, deutan-M, tritan-M (Machado,
// severity 1.0), protan-0.1 ... protan-0.9 and deutan-0.1 ... deutan-0.9 (Machado), L*
// (lightness alone), or classes (figure dots black, ground dots grey).

#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/PlateSizes.h"
#include "tools/common/FontLoading.h"
#include "tools/common/ImageConversion.h"
#include "tools/plategen/ContactSheet.h"
#include "tools/plategen/DotManifest.h"
#include "tools/plategen/JpegCodec.h"
#include "tools/plategen/PlateAnalysis.h"
#include "tools/plategen/PlateDesign.h"
#include "tools/plategen/PlateGenerator.h"
#include "tools/plategen/PlateTable.h"
#include "tools/plategen/SeverityPlot.h"
#include "tools/plategen/VisibilityTable.h"

namespace plategen {

namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

std::vector<tools::Dot> ReadManifest(const std::string& folder, int plateNumber) {
    const std::vector<std::uint8_t> text =
        ReadFileBytes(InFolder(folder, ManifestFileName(plateNumber)));
    return ParseDotManifest(std::string(text.begin(), text.end()));
}

tools::RgbImage ReadPlate(const std::string& folder, int plateNumber) {
    return DecodeJpeg(ReadFileBytes(InFolder(folder, PlateFileName(plateNumber)))).image;
}

int WritePlates(const std::string& folder, const QString& fontFamily) {
    std::puts(PlateTableHeader().c_str());
    std::vector<PlateContrasts> contrasts;
    for (int n = 1; n <= core::PlateCount; ++n) {
        const GeneratedPlate plate = GeneratePlate(n, fontFamily);
        WriteFileBytes(InFolder(folder, PlateFileName(n)), plate.jpeg);
        const std::string manifest = FormatDotManifest(plate.dots);
        WriteFileBytes(InFolder(folder, ManifestFileName(n)), {manifest.begin(), manifest.end()});
        const PlateSeparation separation = AnalysePlate(DecodeJpeg(plate.jpeg).image, plate.dots);
        std::printf("%s  %zu bytes\n", PlateTableRow(n, separation).c_str(), plate.jpeg.size());
        contrasts.push_back(separation.contrast);
    }
    std::printf("\n%s\n", ContrastTableHeader().c_str());
    for (int n = 1; n <= core::PlateCount; ++n) {
        std::puts(ContrastTableRow(n, contrasts[static_cast<std::size_t>(n - 1)]).c_str());
    }
    return 0;
}

PixelObserver LinearObserver(std::function<Vec3(const Vec3&)> seeLinear) {
    return [seeLinear](const Vec3& srgb) { return LinearToSrgb(seeLinear(SrgbToLinear(srgb))); };
}

PixelObserver ObserverNamed(const std::string& name) {
    if (name == "normal" || name == "classes") return [](const Vec3& srgb) { return srgb; };
    if (name == "L*") {
        return [](const Vec3& srgb) {
            const double l = LinearRgbToLab(SrgbToLinear(srgb))[0] / 100.0;
            return Vec3{l, l, l};
        };
    }
    for (VisionModel model : AllVisionModels()) {
        if (ShortName(model) == name) {
            return LinearObserver([model](const Vec3& c) { return SimulateLinear(model, c); });
        }
    }
    for (RedGreenType type : {RedGreenType::Protan, RedGreenType::Deutan}) {
        const std::string prefix = type == RedGreenType::Protan ? "protan-0." : "deutan-0.";
        if (name.size() == prefix.size() + 1 && name.compare(0, prefix.size(), prefix) == 0 &&
            name.back() >= '1' && name.back() <= '9') {
            const Mat3& matrix = AnomalousMatrix(type, name.back() - '0');
            return LinearObserver([&matrix](const Vec3& c) { return SeenThrough(matrix, c); });
        }
    }
    throw std::invalid_argument("unknown observer " + name);
}

int WriteSheet(const std::string& folder, const std::string& out, const std::string& observer,
               int zoom) {
    std::vector<tools::RgbImage> plates;
    for (int n = 1; n <= core::PlateCount; ++n) {
        tools::RgbImage plate = ReadPlate(folder, n);
        if (observer == "classes") {
            plate = DrawDotClasses(plate.width, plate.height, ReadManifest(folder, n));
        }
        plates.push_back(plate);
    }
    // An 8-bit palette keeps a sheet's file a third of its full-colour size; fewer colours
    // would lose the faint hue steps that decide whether a figure is still there for an
    // anomalous observer. Zoomed pixels are copied, which costs a PNG file little.
    const QImage sheet = tools::ToIndexedImage(
        tools::ReduceToPalette(RenderContactSheet(plates, 6, ObserverNamed(observer))));
    const QImage zoomed =
        sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    constexpr int smallestFile = 0;
    return zoomed.save(QString::fromStdString(out), "PNG", smallestFile) ? 0 : 1;
}

int WritePartsSheet(const std::string& folder, const std::string& out) {
    std::vector<NumberedPlate> plates;
    for (int n = 1; n <= core::PlateCount; ++n) {
        if (DesignOfPlate(n).partCount > 0) {
            plates.push_back({n, ReadPlate(folder, n)});
        }
    }
    std::vector<NamedObserver> observers;
    for (const char* name : {"normal", "protan-0.7", "protan-M", "deutan-0.7", "deutan-M"}) {
        observers.push_back({name, ObserverNamed(name)});
    }
    const QImage sheet =
        tools::ToIndexedImage(tools::ReduceToPalette(RenderObserverGrid(plates, observers)));
    constexpr int smallestFile = 0;
    return sheet.save(QString::fromStdString(out), "PNG", smallestFile) ? 0 : 1;
}

int WritePlot(const std::string& folder, const std::string& out) {
    std::vector<PlateContrasts> contrasts;
    for (int n = 1; n <= core::PlateCount; ++n) {
        contrasts.push_back(
            FaintestPartContrasts(n, ReadPlate(folder, n), ReadManifest(folder, n)));
    }
    std::fputs(SeverityBandTable(contrasts).c_str(), stdout);
    constexpr int smallestFile = 0;
    return DrawSeverityPlot(contrasts).save(QString::fromStdString(out), "PNG", smallestFile) ? 0
                                                                                              : 1;
}

std::vector<core::PlateFigureParts> MeasureAllFigureParts(const std::string& folder,
                                                          DisplayModel display) {
    std::vector<core::PlateFigureParts> plates;
    for (int n = 1; n <= core::PlateCount; ++n) {
        plates.push_back(
            MeasureFigureParts(n, ReadPlate(folder, n), ReadManifest(folder, n), display));
    }
    return plates;
}

int WriteText(const std::string& out, const std::string& text) {
    WriteFileBytes(out, {text.begin(), text.end()});
    return 0;
}

int WriteVisibilityTable(const std::string& folder, const std::string& out) {
    return WriteText(out, FormatVisibilityTable(MeasureAllFigureParts(folder, DisplayModel::Srgb)));
}

int WriteDisplayVisibilityTables(const std::string& folder, const std::string& out) {
    std::vector<DisplayedPlates> displays;
    for (DisplayModel display : EveryDisplayModelButSrgb()) {
        displays.push_back({DisplayName(display), MeasureAllFigureParts(folder, display)});
    }
    return WriteText(out, FormatDisplayVisibilityTables(displays));
}

}  // namespace

}  // namespace plategen

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 1) {
            return plategen::WritePlates(args[0], tools::LoadFontFamily(PLATE_FONT_FILE));
        }
        if (args.size() >= 3 && args.size() <= 5 && args[0] == "--sheet") {
            return plategen::WriteSheet(args[1], args[2], args.size() >= 4 ? args[3] : "normal",
                                        args.size() == 5 ? std::stoi(args[4]) : 1);
        }
        if (args.size() == 3 && args[0] == "--plot") return plategen::WritePlot(args[1], args[2]);
        if (args.size() == 3 && args[0] == "--parts-sheet") {
            return plategen::WritePartsSheet(args[1], args[2]);
        }
        if (args.size() == 3 && args[0] == "--table") {
            return plategen::WriteVisibilityTable(args[1], args[2]);
        }
        if (args.size() == 3 && args[0] == "--display-tables") {
            return plategen::WriteDisplayVisibilityTables(args[1], args[2]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plategen: %s\n", error.what());
        return 1;
    }
    std::fputs(
        "usage: plategen <folder> | plategen --sheet <folder> <out.png> [observer [zoom]] |"
        " plategen --plot <folder> <out.png> | plategen --parts-sheet <folder> <out.png> |"
        " plategen --table <folder> <out.cpp> | plategen --display-tables <folder> <out.cpp>\n",
        stderr);
    return 2;
}
