/*
 * Classifies colours by their HSV hue, saturation and value. BandOf turns away pale or dark
 * colours and then looks the hue up in BandHues; BandsAlong applies it to a line of samples and
 * condenses the results into an ordered list. The brown and dot checks use limits of their own
 * instead of the table, but share HueWithin and its wrapping ranges.
 */
#include "tests/resources/ColourBands.h"

namespace resources {

namespace {

struct HueRange {
    Band band;
    int from;  // degrees, inclusive; a range may wrap past 360
    int to;
};

// The ranges do not overlap, so their order here has no effect on the result. Hues in the gaps,
// such as 40 or 250, belong to no band.
const HueRange BandHues[] = {
    {Band::Violet, 265, 310}, {Band::Blue, 195, 235}, {Band::Green, 100, 165},
    {Band::Yellow, 42, 65},   {Band::Orange, 20, 38}, {Band::Red, 350, 12},
};

// A range with from above to wraps through 0: 350 to 12 accepts 355 and 5 but not 180. Qt gives
// greys the hue -1, which a wrapping range accepts, so callers must test saturation as well.
bool HueWithin(int hue, int from, int to) {
    return from <= to ? (hue >= from && hue <= to) : (hue >= from || hue <= to);
}

}  // namespace

std::string NameOf(Band band) {
    switch (band) {
        case Band::Violet:
            return "violet";
        case Band::Blue:
            return "blue";
        case Band::Green:
            return "green";
        case Band::Yellow:
            return "yellow";
        case Band::Orange:
            return "orange";
        case Band::Red:
            return "red";
    }
    return "?";
}

std::optional<Band> BandOf(const QColor& colour) {
    const QColor hsv = colour.toHsv();
    if (hsv.saturationF() < 0.45f || hsv.valueF() < 0.45f) {
        return std::nullopt;
    }
    for (const HueRange& range : BandHues) {
        if (HueWithin(hsv.hue(), range.from, range.to)) {
            return range.band;
        }
    }
    return std::nullopt;
}

// Groups equal neighbours into runs, with colours of no band forming runs too. With minimumRun 4,
// five green samples, two of no band and six green give green once, because the second green run
// matches the last band kept.
std::vector<Band> BandsAlong(const std::vector<QColor>& samples, int minimumRun) {
    std::vector<Band> bands;
    std::optional<Band> current;
    int run = 0;
    auto closeRun = [&] {
        if (current && run >= minimumRun && (bands.empty() || bands.back() != *current)) {
            bands.push_back(*current);
        }
    };
    for (const QColor& sample : samples) {
        const std::optional<Band> band = BandOf(sample);
        if (band == current) {
            ++run;
            continue;
        }
        closeRun();
        current = band;
        run = 1;
    }
    // The last run has no change of band after it to close it, so it is closed here.
    closeRun();
    return bands;
}

bool IsBrown(const QColor& colour) {
    const QColor hsv = colour.toHsv();
    return HueWithin(hsv.hue(), 15, 40) && hsv.saturationF() > 0.5f && hsv.valueF() > 0.3f &&
           hsv.valueF() < 0.65f;
}

bool IsGreenDot(const QColor& colour) {
    const QColor hsv = colour.toHsv();
    return HueWithin(hsv.hue(), 60, 160) && hsv.saturationF() > 0.3f && hsv.valueF() > 0.35f;
}

bool IsWarmDot(const QColor& colour) {
    const QColor hsv = colour.toHsv();
    return HueWithin(hsv.hue(), 340, 40) && hsv.saturationF() > 0.4f && hsv.valueF() > 0.7f;
}

}  // namespace resources
