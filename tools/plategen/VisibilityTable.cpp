/*
 * Measures how strongly each part of a plate's figure stands out for each observer, and writes
 * such measurements as C++ source. FigurePartColours decides how a figure is divided, and both
 * measuring functions build on it: MeasureFigureParts keeps the parts apart, FaintestPartContrasts
 * merges them into one set of minima. The two Format functions only produce text and share
 * PlateRows, so a plate's block looks the same in both tables except for its indent.
 */
#include "tools/plategen/VisibilityTable.h"

#include <algorithm>
#include <cstdio>

#include "tools/plategen/PlateAnalysis.h"
#include "tools/plategen/PlateDesign.h"

namespace plategen {

namespace {

// Two decimals are all that the tables keep, so a value read back from them can differ from the
// measured one by up to 0.005.
std::string Number(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A braced list in the order of the ladder, from the lowest severity up.
std::string Ladder(const core::ContrastBySeverity& contrasts) {
    std::string text = "{";
    for (std::size_t i = 0; i < contrasts.size(); ++i) {
        text += (i == 0 ? "" : ", ") + Number(contrasts[i]);
    }
    return text + "}";
}

// The special value is written by its name, so the generated source follows the constant. Other
// values become unsigned hex literals: 5 gives 0x5u.
std::string Characters(unsigned characters) {
    if (characters == core::WholeAnswer) return "WholeAnswer";
    char text[16];
    std::snprintf(text, sizeof text, "0x%xu", characters);
    return text;
}

// The generated initialiser is positional: characters first, then normal, protan, deutan and
// tritan contrast. The order has to match the member order of core::FigurePart and
// core::PartContrasts; swapping protan and deutan here would still compile.
std::string PartLine(const core::FigurePart& part, const std::string& indent) {
    const core::PartContrasts& c = part.contrast;
    const std::string inner = indent + "                ";
    return indent + "            {" + Characters(part.characters) + ", {" + Number(c.normal) +
           ",\n" + inner + Ladder(c.protan) + ",\n" + inner + Ladder(c.deutan) + ",\n" + inner +
           Number(c.tritan) + "}},\n";
}

// One block per plate, item n - 1 being plate n, each line indented further by `indent`.
std::string PlateRows(const std::vector<core::PlateFigureParts>& plates,
                      const std::string& indent) {
    std::string text;
    // The plate number appears only in a generated comment; the position in the list is what ties
    // a block to its plate.
    for (std::size_t n = 0; n < plates.size(); ++n) {
        text += indent + "        {  // plate " + std::to_string(n + 1) + "\n";
        for (const core::FigurePart& part : plates[n]) text += PartLine(part, indent);
        text += indent + "        },\n";
    }
    return text;
}

}  // namespace

// A partCount of 0 stands for a figure in one piece and still gives one item, so the result is not
// empty; FaintestPartContrasts relies on that when it takes the front.
std::vector<DotColours> FigurePartColours(int plateNumber, const tools::RgbImage& image,
                                          const std::vector<tools::Dot>& dots,
                                          DisplayModel display) {
    const PlateDesign design = DesignOfPlate(plateNumber);
    if (design.partCount == 0) return {CollectDotColours(image, dots, display)};
    std::vector<DotColours> parts;
    for (int j = 0; j < design.partCount; ++j) {
        const PartDesign& part = design.parts[static_cast<std::size_t>(j)];
        // The part's dots are selected by its readers value, not by its index j.
        parts.push_back(CollectPartColours(image, dots, static_cast<int>(part.readers), display));
    }
    return parts;
}

// Pairs colours and characters by index, which works because FigurePartColours keeps the order of
// the design's parts.
core::PlateFigureParts MeasureFigureParts(int plateNumber, const tools::RgbImage& image,
                                          const std::vector<tools::Dot>& dots,
                                          DisplayModel display) {
    const PlateDesign design = DesignOfPlate(plateNumber);
    const std::vector<DotColours> colours = FigurePartColours(plateNumber, image, dots, display);
    core::PlateFigureParts parts;
    for (std::size_t j = 0; j < colours.size(); ++j) {
        // A figure in one piece has one colour item but no designed part, so design.parts must not
        // be consulted for it.
        const unsigned characters =
            design.partCount == 0 ? core::WholeAnswer : design.parts[j].characters;
        parts.push_back({characters, ToPartContrasts(MeasureContrasts(colours[j]))});
    }
    return parts;
}

// Takes the minimum for each observer separately, so the result may mix parts. If one part has
// normal 40 and protan 5, another normal 30 and protan 12, the result is normal 30 and protan 5.
// With no display argument, the colours are those of the default, sRGB.
PlateContrasts FaintestPartContrasts(int plateNumber, const tools::RgbImage& image,
                                     const std::vector<tools::Dot>& dots) {
    const std::vector<DotColours> colours = FigurePartColours(plateNumber, image, dots);
    PlateContrasts faintest = MeasureContrasts(colours.front());
    const auto keepLeast = [](double& least, double value) { least = std::min(least, value); };
    for (std::size_t j = 1; j < colours.size(); ++j) {
        const PlateContrasts c = MeasureContrasts(colours[j]);
        keepLeast(faintest.normal, c.normal);
        keepLeast(faintest.protanVienot, c.protanVienot);
        keepLeast(faintest.deutanVienot, c.deutanVienot);
        keepLeast(faintest.tritan, c.tritan);
        // One index runs over both ladders, so protan and deutan need the same number of
        // severities.
        for (std::size_t i = 0; i < faintest.protan.size(); ++i) {
            keepLeast(faintest.protan[i], c.protan[i]);
            keepLeast(faintest.deutan[i], c.deutan[i]);
        }
    }
    return faintest;
}

// The generated table is a std::array of PlateCount items: more plates than that would not
// compile, while fewer would leave the last items without parts. The doubled braces open the
// std::array and the plain array inside it.
std::string FormatVisibilityTable(const std::vector<core::PlateFigureParts>& plates) {
    return "// Written by the plate generator (plategen --table) from the committed plates; the "
           "plate\n"
           "// validator checks it against them. Per plate, per part of its figure: the answer's\n"
           "// characters the part shows, then its contrast (ΔE*ab) against the ground for normal\n"
           "// vision, for protans and deutans of severity 0.1 to 1.0, and for the tritanope.\n"
           "\n"
           "#include \"core/PlateVisibility.h\"\n"
           "\n"
           "namespace core {\n"
           "\n"
           "// clang-format off\n"
           "const std::array<PlateFigureParts, PlateCount>& PlateVisibilityTable() {\n"
           "    static const std::array<PlateFigureParts, PlateCount> table{{\n" +
           PlateRows(plates, "") +
           "    }};\n"
           "    return table;\n"
           "}\n"
           "// clang-format on\n"
           "\n"
           "}  // namespace core\n";
}

// The generated heading says that sRGB is left out, but nothing is filtered here: the caller has
// to pass the displays without it.
std::string FormatDisplayVisibilityTables(const std::vector<DisplayedPlates>& displays) {
    std::string text =
        "// Written by the plate generator (plategen --display-tables) from the committed plates;\n"
        "// the plate validator checks it against them. What each plate shows to each observer, "
        "as\n"
        "// in the core's PlateVisibilityTable.cpp, on every display model but sRGB.\n"
        "\n"
        "#include \"tests/core/DisplayVisibilityTables.h\"\n"
        "\n"
        "namespace core {\n"
        "\n"
        "// clang-format off\n"
        "const std::vector<DisplayVisibility>& DisplayVisibilityTables() {\n"
        "    static const std::vector<DisplayVisibility> tables{\n";
    for (const DisplayedPlates& display : displays) {
        // The name goes between the quotes unchanged, so it must not contain characters that need
        // escaping in a string literal. The extra indent of four puts the plates inside their
        // display's braces.
        text += "        {\"" + display.name + "\", {{\n" + PlateRows(display.plates, "    ") +
                "        }}},\n";
    }
    return text +
           "    };\n"
           "    return tables;\n"
           "}\n"
           "// clang-format on\n"
           "\n"
           "}  // namespace core\n";
}

}  // namespace plategen
