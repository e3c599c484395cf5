#include "DotManifest.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

std::string FormatDotManifest(const std::vector<Dot>& dots) {
    std::string text = "# x y radius class (f = figure, g = ground), pixels\n";
    char line[96];
    for (const Dot& dot : dots) {
        std::snprintf(line, sizeof line, "%.2f %.2f %.2f %c\n", dot.x, dot.y, dot.radius,
                      dot.figure ? 'f' : 'g');
        text += line;
    }
    return text;
}

std::vector<Dot> ParseDotManifest(const std::string& text) {
    std::vector<Dot> dots;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Dot dot;
        std::string kind;
        if (!(fields >> dot.x >> dot.y >> dot.radius >> kind) || (kind != "f" && kind != "g")) {
            throw std::runtime_error("bad dot line: " + line);
        }
        dot.figure = kind == "f";
        dots.push_back(dot);
    }
    return dots;
}

std::string ManifestFileName(int plateNumber) {
    return "JpgImage_" + std::to_string(plateNumber) + ".dots";
}

std::string PlateFileName(int plateNumber) {
    return "JpgImage_" + std::to_string(plateNumber) + ".jpg";
}
