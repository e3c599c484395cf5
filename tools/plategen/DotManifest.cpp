/*
 * Turns a plate's dots into lines of text and back, with one short token standing for each dot's
 * class and part. The helper that writes this token and the one that reads it mirror each other,
 * so a change to one needs the same change in the other. The plate and its manifest share a prefix
 * and number, which pairs the two files by name.
 */
#include "tools/plategen/DotManifest.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "generated/BuildInfo.h"
#include "tools/plategen/PlateDesign.h"

namespace plategen {

namespace {

std::string ClassToken(const tools::Dot& dot) {
    if (!dot.figure) return "g";
    const auto readers = static_cast<PartReaders>(dot.part);
    return readers == PartReaders::Whole ? "f" : "f:" + PartName(readers);
}

// Reads a class token into the dot; false when it is none.
bool ReadClassToken(const std::string& token, tools::Dot& dot) {
    if (token == "g" || token == "f") {
        dot.figure = token == "f";
        return true;
    }
    if (token.rfind("f:", 0) != 0) return false;
    try {
        dot.figure = true;
        dot.part = static_cast<int>(PartNamed(token.substr(2)));
        // The whole figure is spelled plain "f", so its name after "f:" is refused and each class
        // keeps one spelling.
        return dot.part != static_cast<int>(PartReaders::Whole);
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace

std::string FormatDotManifest(const std::vector<tools::Dot>& dots) {
    std::string text = "# x y radius class (f = figure, g = ground), pixels\n";
    char line[96];
    for (const tools::Dot& dot : dots) {
        // Rounding happens here: a radius of 3.14159 is written as 3.14 and parses back as that.
        std::snprintf(line, sizeof line, "%.2f %.2f %.2f %s\n", dot.x, dot.y, dot.radius,
                      ClassToken(dot).c_str());
        text += line;
    }
    return text;
}

std::vector<tools::Dot> ParseDotManifest(const std::string& text) {
    std::vector<tools::Dot> dots;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Skips the heading that FormatDotManifest writes.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        tools::Dot dot;
        std::string kind;
        if (!(fields >> dot.x >> dot.y >> dot.radius >> kind) || !ReadClassToken(kind, dot)) {
            throw std::runtime_error("bad dot line: " + line);
        }
        dots.push_back(dot);
    }
    return dots;
}

std::string ManifestFileName(int plateNumber) {
    return BuildInfo::PlateResourcePrefix + std::to_string(plateNumber) + ".dots";
}

std::string PlateFileName(int plateNumber) {
    return BuildInfo::PlateResourcePrefix + std::to_string(plateNumber) + ".jpg";
}

}  // namespace plategen
