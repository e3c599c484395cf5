/*
 * Measures how far a plate's figure stands apart from its ground, working from the image's pixels.
 * Each dot is reduced to one mean linear colour, and the colours are split into two classes by the
 * flags the dots carry, so those flags must be set beforehand. AnalysePlate then hands the same
 * two lists to the dot-by-dot classifier, once per vision model, and to the contrast measurement
 * between class means.
 */
#include "tools/plategen/PlateAnalysis.h"

#include <algorithm>
#include <cmath>

#include "tools/plategen/Separability.h"

namespace plategen {

Vec3 DotInteriorMean(const tools::RgbImage& image, const tools::Dot& dot, DisplayModel display) {
    const double reach = dot.radius - 1.0;
    Vec3 sum{};
    int count = 0;
    const int left = std::max(0, static_cast<int>(std::floor(dot.x - reach)));
    const int right = std::min(image.width - 1, static_cast<int>(std::ceil(dot.x + reach)));
    const int top = std::max(0, static_cast<int>(std::floor(dot.y - reach)));
    const int bottom = std::min(image.height - 1, static_cast<int>(std::ceil(dot.y + reach)));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Dot coordinates count from pixel edges, so the centre of pixel x lies at x + 0.5.
            const double dx = x + 0.5 - dot.x;
            const double dy = y + 0.5 - dot.y;
            if (dx * dx + dy * dy > reach * reach) continue;
            // Converted before summing, so that the mean is one of linear light and not of
            // gamma-coded bytes.
            const Vec3 linear = DisplayedLinear(display, image.SrgbAt(x, y));
            for (int c = 0; c < 3; ++c) sum[c] += linear[c];
            ++count;
        }
    }
    // With radius 1.2 and centre (10, 10) the reach is 0.2, but the nearest pixel centres are 0.5
    // away on each axis, so none is counted and the division below would be by zero. The clamp
    // keeps a centre on or past the edge inside the image.
    if (count == 0) {
        const int x = std::clamp(static_cast<int>(dot.x), 0, image.width - 1);
        const int y = std::clamp(static_cast<int>(dot.y), 0, image.height - 1);
        return DisplayedLinear(display, image.SrgbAt(x, y));
    }
    return {sum[0] / count, sum[1] / count, sum[2] / count};
}

DotColours CollectDotColours(const tools::RgbImage& image, const std::vector<tools::Dot>& dots,
                             DisplayModel display) {
    DotColours colours;
    for (const tools::Dot& dot : dots) {
        (dot.figure ? colours.figure : colours.ground)
            .push_back(DotInteriorMean(image, dot, display));
    }
    return colours;
}

DotColours CollectPartColours(const tools::RgbImage& image, const std::vector<tools::Dot>& dots,
                              int part, DisplayModel display) {
    DotColours colours;
    for (const tools::Dot& dot : dots) {
        // Figure dots of other parts go into neither class; as ground they would shift the mean
        // this part is compared with.
        if (!dot.figure) {
            colours.ground.push_back(DotInteriorMean(image, dot, display));
        } else if (dot.part == part) {
            colours.figure.push_back(DotInteriorMean(image, dot, display));
        }
    }
    return colours;
}

PlateSeparation AnalysePlate(const tools::RgbImage& image, const std::vector<tools::Dot>& dots) {
    const DotColours colours = CollectDotColours(image, dots);
    PlateSeparation result;
    result.figureDots = static_cast<int>(colours.figure.size());
    result.groundDots = static_cast<int>(colours.ground.size());
    for (VisionModel model : AllVisionModels()) {
        FeatureRows figure;
        FeatureRows ground;
        for (const Vec3& c : colours.figure) figure.push_back(PerceivedFeatures(model, c));
        for (const Vec3& c : colours.ground) ground.push_back(PerceivedFeatures(model, c));
        result.accuracy[model] = FisherBalancedAccuracy(figure, ground);
    }
    result.contrast = MeasureContrasts(colours);
    return result;
}

}  // namespace plategen
