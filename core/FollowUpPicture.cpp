#include "core/FollowUpPicture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <utility>
#include <vector>

#include "core/FollowUpColour.h"

namespace core {

namespace {

// SplitMix64: a small generator whose output is the same on every platform.
std::uint64_t Mixed(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

struct Dot {
    double x, y, radius;
};

// A packing of dots in the picture's disc, and which dot each pixel lies on (-1: none).
struct DotLayout {
    std::vector<Dot> dots;
    std::vector<int> pixelDot;
};

// Every trial uses one of a few layouts per picture size, packed once: packing is by far the
// slowest part of a picture, and the random luminances, roundings and gaps keep the pictures
// apart.
constexpr int LayoutsPerSize = 8;

bool Overlaps(const std::vector<Dot>& dots, const std::vector<std::vector<int>>& grid, int cells,
              double cell, const Dot& d, double spacing) {
    const int cx = static_cast<int>(d.x / cell), cy = static_cast<int>(d.y / cell);
    for (int y = std::max(0, cy - 1); y <= std::min(cells - 1, cy + 1); ++y) {
        for (int x = std::max(0, cx - 1); x <= std::min(cells - 1, cx + 1); ++x) {
            for (int i : grid[static_cast<std::size_t>(y * cells + x)]) {
                const Dot& o = dots[static_cast<std::size_t>(i)];
                if (std::hypot(o.x - d.x, o.y - d.y) < o.radius + d.radius + spacing) return true;
            }
        }
    }
    return false;
}

std::vector<Dot> PackedDots(int size, int index) {
    TrialDraws draws(0x51DE5EEDull + static_cast<std::uint64_t>(size), index);
    const double largest = std::max(2.5, 0.03 * size), smallest = std::max(1.2, 0.012 * size);
    const double disc = 0.48 * size, centre = size / 2.0, spacing = std::max(0.6, 0.004 * size);
    const double cell = 2 * largest + spacing;
    const int cells = static_cast<int>(size / cell) + 1;
    std::vector<std::vector<int>> grid(static_cast<std::size_t>(cells * cells));
    std::vector<Dot> dots;
    // Largest dots first, each a little smaller than the last, fill the disc's gaps.
    const int tries = 60 * size * size / static_cast<int>(largest * largest + 1);
    for (int t = 0; t < tries; ++t) {
        const double share = static_cast<double>(t) / tries;
        const double radius = largest - (largest - smallest) * std::sqrt(share) * draws.Uniform();
        const double angle = 2 * std::numbers::pi * draws.Uniform();
        const double reach = (disc - radius) * std::sqrt(draws.Uniform());
        const Dot d{centre + reach * std::cos(angle), centre + reach * std::sin(angle), radius};
        if (Overlaps(dots, grid, cells, cell, d, spacing)) continue;
        grid[static_cast<std::size_t>(static_cast<int>(d.y / cell) * cells +
                                      static_cast<int>(d.x / cell))]
            .push_back(static_cast<int>(dots.size()));
        dots.push_back(d);
    }
    return dots;
}

DotLayout LayoutOf(int size, int index) {
    DotLayout layout{PackedDots(size, index),
                     std::vector<int>(static_cast<std::size_t>(size * size), -1)};
    for (std::size_t i = 0; i < layout.dots.size(); ++i) {
        const Dot& d = layout.dots[i];
        for (int y = std::max(0, int(d.y - d.radius)); y <= std::min(size - 1, int(d.y + d.radius));
             ++y) {
            for (int x = std::max(0, int(d.x - d.radius));
                 x <= std::min(size - 1, int(d.x + d.radius)); ++x) {
                if (std::hypot(x + 0.5 - d.x, y + 0.5 - d.y) <= d.radius) {
                    layout.pixelDot[static_cast<std::size_t>(y * size + x)] = static_cast<int>(i);
                }
            }
        }
    }
    return layout;
}

const DotLayout& CachedLayout(int size, int index) {
    static std::map<std::pair<int, int>, DotLayout> layouts;
    static std::mutex guard;  // pictures may be drawn on several threads
    const std::lock_guard<std::mutex> lock(guard);
    auto found = layouts.find({size, index});
    if (found == layouts.end())
        found = layouts.emplace(std::pair{size, index}, LayoutOf(size, index)).first;
    return found->second;
}

// Whether a dot's centre lies on the Landolt C whose gap faces `gap`.
bool OnRing(const Dot& d, int size, GapSide gap) {
    const double c = size / 2.0;
    double dx = d.x - c, dy = d.y - c;
    // Turn the picture so that the gap faces right.
    const int turns = (static_cast<int>(GapSide::Right) - static_cast<int>(gap) + 4) % 4;
    for (int turn = 0; turn < turns; ++turn) {
        const double x = dx;
        dx = -dy;
        dy = x;
    }
    const double r = std::hypot(dx, dy);
    if (r < 0.2 * size || r > 0.38 * size) return false;
    return !(dx > 0 && std::fabs(dy) < 0.09 * size);
}

// Background between the dots, and around the patches: a dark neutral grey.
constexpr std::uint8_t Between = 24;

std::uint8_t Dithered(double encoded, double draw) {
    return static_cast<std::uint8_t>(std::clamp(std::floor(encoded * 255 + draw), 0.0, 255.0));
}

FollowUpTrial EmptyTrial(TrialKind kind, int number, int size) {
    FollowUpTrial trial;
    trial.kind = kind;
    trial.number = number;
    trial.width = trial.height = size;
    trial.rgba.assign(static_cast<std::size_t>(size * size * 4), Between);
    for (std::size_t p = 3; p < trial.rgba.size(); p += 4) trial.rgba[p] = 255;
    trial.parts.assign(static_cast<std::size_t>(size * size),
                       static_cast<std::uint8_t>(PixelPart::BetweenDots));
    return trial;
}

// A 16 × 16 ordered-dither matrix: every level lights pixels spread evenly over the pattern.
int BayerRank(int x, int y) {
    int rank = 0;
    for (int bit = 0; bit < 4; ++bit) {
        const int xb = (x >> bit) & 1, yb = (y >> bit) & 1;
        rank |= ((xb ^ yb) << (2 * (3 - bit) + 1)) | (yb << (2 * (3 - bit)));
    }
    return rank;
}

}  // namespace

TrialDraws::TrialDraws(std::uint64_t seed, int trialNumber)
    : state_(Mixed(seed) ^ Mixed(0xF0110A5ull + static_cast<std::uint64_t>(trialNumber))) {}

std::uint64_t TrialDraws::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    return Mixed(state_);
}

double TrialDraws::Uniform() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int TrialDraws::Below(int n) {
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

GapSide GapOf(std::uint64_t seed, int trialNumber) {
    TrialDraws draws(seed, trialNumber);
    return static_cast<GapSide>(draws.Below(4));
}

FollowUpTrial RingPicture(std::uint64_t seed, int trialNumber, int size,
                          const std::array<double, 2>& direction, double step) {
    TrialDraws draws(seed, trialNumber);
    FollowUpTrial trial = EmptyTrial(TrialKind::Ring, trialNumber, size);
    trial.gap = static_cast<GapSide>(draws.Below(4));  // as GapOf draws it
    const DotLayout& layout = CachedLayout(size, draws.Below(LayoutsPerSize));
    std::vector<std::array<std::uint8_t, 4>> colours;
    for (const Dot& d : layout.dots) {
        const bool ring = OnRing(d, size, trial.gap);
        const double luminance = GreyLuminance * (1 + LuminanceNoise * (2 * draws.Uniform() - 1));
        const Rgb linear = ColourAtStep(direction, ring ? step : 0.0, luminance);
        const PixelPart part = ring ? PixelPart::RingDot : PixelPart::FieldDot;
        std::array<std::uint8_t, 4> colour{0, 0, 0, static_cast<std::uint8_t>(part)};
        for (int c = 0; c < 3; ++c) {
            colour[c] = Dithered(EncodedSrgb(std::clamp(linear[c], 0.0, 1.0)), draws.Uniform());
        }
        colours.push_back(colour);
    }
    for (std::size_t p = 0; p < layout.pixelDot.size(); ++p) {
        if (layout.pixelDot[p] < 0) continue;
        const auto& colour = colours[static_cast<std::size_t>(layout.pixelDot[p])];
        std::copy(colour.begin(), colour.begin() + 3, trial.rgba.begin() + 4 * p);
        trial.parts[p] = colour[3];
    }
    return trial;
}

FollowUpTrial BrightnessPicture(std::uint64_t seed, int trialNumber, int size, int redLit,
                                int greenLit) {
    TrialDraws draws(seed, trialNumber);
    FollowUpTrial trial = EmptyTrial(TrialKind::Brightness, trialNumber, size);
    const bool redLeft = draws.Below(2) == 0;
    // Whole 16 × 16 patterns, so that each patch lights exactly its share.
    const int side = std::max(16, size * 2 / 5 / 16 * 16);
    const int top = (size - side) / 2, gutter = std::max(2, (size - 2 * side) / 3);
    for (int patch = 0; patch < 2; ++patch) {
        const bool red = (patch == 0) == redLeft;
        const int left = patch == 0 ? gutter : size - gutter - side;
        const int lit = red ? redLit : greenLit;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const auto p = static_cast<std::size_t>((top + y) * size + left + x);
                const bool on = BayerRank(x % 16, y % 16) < lit;
                trial.rgba[4 * p] = on && red ? 255 : 0;
                trial.rgba[4 * p + 1] = on && !red ? 255 : 0;
                trial.rgba[4 * p + 2] = 0;
                trial.parts[p] =
                    static_cast<std::uint8_t>(red ? PixelPart::RedPatch : PixelPart::GreenPatch);
            }
        }
    }
    return trial;
}

}  // namespace core
