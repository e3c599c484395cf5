#include "tests/ui/web/SimulatedFollowUpObserver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace web {

namespace {

using Rgb = std::array<double, 3>;

// Machado, Oliveira & Fernandes (2009), deutan severity 0.6, on linear sRGB, rows R, G, B.
constexpr double DeutanSixTenths[3][3] = {{0.498864, 0.674741, -0.173604},
                                          {0.205199, 0.754872, 0.039929},
                                          {-0.011131, 0.030969, 0.980162}};
// Linear sRGB to CIE XYZ (D65), rows X, Y, Z.
constexpr double SrgbToXyz[3][3] = {{0.4124564, 0.3575761, 0.1804375},
                                    {0.2126729, 0.7151522, 0.0721750},
                                    {0.0193339, 0.1191920, 0.9503041}};
// The chromatic step he needs to see a ring's dots apart from the field's, in u′v′: the middle
// of the young normal range (40–80 × 10⁻⁴); the matrix reduces what he is shown.
constexpr double SeenStep = 60e-4;

double Linear(std::uint8_t code) {
    const double c = code / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb Times(const double (&m)[3][3], const Rgb& v) {
    Rgb out{};
    for (int r = 0; r < 3; ++r) out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
    return out;
}

// The colour of pixel i as he sees it, in XYZ.
Rgb SeenXyz(const core::FollowUpTrial& trial, std::size_t i) {
    Rgb rgb{Linear(trial.rgba[4 * i]), Linear(trial.rgba[4 * i + 1]),
            Linear(trial.rgba[4 * i + 2])};
    rgb = Times(DeutanSixTenths, rgb);
    for (double& c : rgb) c = std::clamp(c, 0.0, 1.0);
    return Times(SrgbToXyz, rgb);
}

struct Mean {
    double u = 0, v = 0, luminance = 0;
    int count = 0;
};

// The mean u′v′ and luminance he sees over the pixels of each part (index = part value).
std::array<Mean, 3> MeansByPart(const core::FollowUpTrial& trial) {
    std::array<Mean, 3> means{};
    for (std::size_t i = 0; i < trial.parts.size(); ++i) {
        const int part = trial.parts[i];
        if (part < 1 || part > 2) continue;
        const Rgb xyz = SeenXyz(trial, i);
        const double d = xyz[0] + 15 * xyz[1] + 3 * xyz[2];
        if (d <= 0) continue;
        Mean& mean = means[part];
        mean.u += 4 * xyz[0] / d;
        mean.v += 9 * xyz[1] / d;
        mean.luminance += xyz[1];
        ++mean.count;
    }
    for (Mean& mean : means) {
        if (mean.count == 0) continue;
        mean.u /= mean.count;
        mean.v /= mean.count;
        mean.luminance /= mean.count;
    }
    return means;
}

}  // namespace

int SimulatedFollowUpDeutan::AnswerTo(const core::FollowUpTrial& trial) const {
    const std::array<Mean, 3> means = MeansByPart(trial);
    if (trial.kind == core::BrightnessTrial) {
        return means[core::RedPatch].luminance > means[core::GreenPatch].luminance
                   ? core::RedPatch
                   : core::GreenPatch;
    }
    const Mean& ring = means[core::RingDot];
    const Mean& field = means[core::FieldDot];
    const double step = std::hypot(ring.u - field.u, ring.v - field.v);
    return ring.count > 0 && field.count > 0 && step >= SeenStep ? trial.gap : core::CannotSee;
}

}  // namespace web
