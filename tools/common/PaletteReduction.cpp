/*
 * Turns a picture into a colour table and one index per pixel. The pixels are first counted into a
 * histogram; if it has at most 256 colours they become the table as they are, otherwise the
 * dominant ones are pinned and the rest are grouped by median cut. Each distinct colour is then
 * matched once to its nearest entry, and the pixels look up that match. Ties in the sorts are
 * broken by colour value, which keeps the result repeatable.
 */
#include "tools/common/PaletteReduction.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace tools {

namespace {

struct ColourCount {
    QRgb colour;
    std::uint64_t count;
};
using Histogram = std::vector<ColourCount>;

QRgb Opaque(QRgb colour) {
    // Fixes the alpha byte so that equal colours make equal keys. Counting and the final lookup
    // both have to go through here, or at() could miss a colour.
    return colour | 0xff000000u;
}

// Colours of the picture, most frequent first; ties broken by value so the result never
// depends on the hash map's order.
Histogram CountColours(const QImage& rgb) {
    std::unordered_map<QRgb, std::uint64_t> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            ++counts[Opaque(line[x])];
        }
    }
    Histogram colours;
    colours.reserve(counts.size());
    for (const auto& [colour, count] : counts) {
        colours.push_back({colour, count});
    }
    std::sort(colours.begin(), colours.end(), [](const ColourCount& a, const ColourCount& b) {
        return a.count != b.count ? a.count > b.count : a.colour < b.colour;
    });
    return colours;
}

int ChannelOf(QRgb colour, int channel) {
    const std::array<int, 3> values{qRed(colour), qGreen(colour), qBlue(colour)};
    return values[static_cast<std::size_t>(channel)];
}

struct Spread {
    int channel = 0;
    int range = 0;
};

// The strict comparison below lets the earlier channel win a tie, red before green before blue. An
// empty histogram would leave no element to dereference; the callers pass boxes of at least two
// colours.
Spread WidestChannel(const Histogram& colours) {
    Spread widest;
    for (int channel = 0; channel < 3; ++channel) {
        const auto [low, high] = std::minmax_element(
            colours.begin(), colours.end(), [channel](const ColourCount& a, const ColourCount& b) {
                return ChannelOf(a.colour, channel) < ChannelOf(b.colour, channel);
            });
        const int range = ChannelOf(high->colour, channel) - ChannelOf(low->colour, channel);
        if (range > widest.range) {
            widest = {channel, range};
        }
    }
    return widest;
}

std::uint64_t Population(const Histogram& colours) {
    std::uint64_t total = 0;
    for (const auto& entry : colours) {
        total += entry.count;
    }
    return total;
}

// Averages by pixel count and rounds to nearest by adding half the total: three pixels of red 10
// and one of red 13 give (43 + 2) / 4 = 11. The box must not be empty, as the total is the
// divisor.
QRgb MeanColour(const Histogram& colours) {
    std::array<std::uint64_t, 3> sums{};
    for (const auto& entry : colours) {
        for (int channel = 0; channel < 3; ++channel) {
            sums[static_cast<std::size_t>(channel)] +=
                entry.count * static_cast<std::uint64_t>(ChannelOf(entry.colour, channel));
        }
    }
    const std::uint64_t total = Population(colours);
    auto mean = [&](int channel) {
        return static_cast<int>((sums[static_cast<std::size_t>(channel)] + total / 2) / total);
    };
    return qRgb(mean(0), mean(1), mean(2));
}

// The box most worth splitting: wide in colour and holding many pixels. -1 when every box
// holds a single colour.
int BoxToSplit(const std::vector<Histogram>& boxes) {
    int best = -1;
    std::uint64_t bestScore = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].size() < 2) {
            continue;
        }
        // A box with range 10 and 500 pixels scores 5000 and is split before one with range 40 and
        // 100 pixels, which scores 4000.
        const std::uint64_t score =
            static_cast<std::uint64_t>(WidestChannel(boxes[i]).range) * Population(boxes[i]);
        if (best < 0 || score > bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

// Splits a box at the pixel-weighted median of its widest channel.
Histogram SplitOffUpperHalf(Histogram& box) {
    const int channel = WidestChannel(box).channel;
    std::sort(box.begin(), box.end(), [channel](const ColourCount& a, const ColourCount& b) {
        const int ca = ChannelOf(a.colour, channel);
        const int cb = ChannelOf(b.colour, channel);
        return ca != cb ? ca < cb : a.colour < b.colour;
    });
    const std::uint64_t half = Population(box) / 2;
    std::uint64_t running = 0;
    // Starting at 1 and stopping short of the last entry leaves at least one colour on each side,
    // even when one colour holds nearly all the pixels. Counts of 5, 1, 1, 1 give a half of 4,
    // which the first entry already reaches, so the cut stays at 1.
    std::size_t cut = 1;
    for (; cut < box.size() - 1; ++cut) {
        running += box[cut - 1].count;
        if (running >= half) {
            break;
        }
    }
    Histogram upper(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
    box.erase(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
    return upper;
}

std::vector<QRgb> MedianCut(Histogram colours, int entryCount) {
    std::vector<Histogram> boxes;
    // An empty histogram must yield no box at all, because MeanColour would divide by zero on it.
    if (!colours.empty()) {
        boxes.push_back(std::move(colours));
    }
    // Each pass turns one box into two, so the loop ends with entryCount boxes, or with fewer once
    // no box has two colours left.
    while (static_cast<int>(boxes.size()) < entryCount) {
        const int index = BoxToSplit(boxes);
        if (index < 0) {
            break;
        }
        Histogram upper = SplitOffUpperHalf(boxes[static_cast<std::size_t>(index)]);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> means;
    for (const auto& box : boxes) {
        means.push_back(MeanColour(box));
    }
    return means;
}

// Relies on the order CountColours gives, most frequent first: pinning stops at the first colour
// that is too rare.
std::vector<QRgb> ChoosePalette(const Histogram& colours, std::uint64_t pixelCount) {
    std::vector<QRgb> palette;
    if (colours.size() <= MaxPaletteSize) {
        for (const auto& entry : colours) {
            palette.push_back(entry.colour);
        }
        return palette;
    }
    // A colour covering at least 1/256 of the picture earns an exact entry of its own.
    const std::size_t maxPinned = MaxPaletteSize / 4;
    std::size_t pinned = 0;
    // In a picture of 64000 pixels a colour needs 250 of them, since 250 * 256 = 64000. More than
    // 256 colours are present here, so the index cannot run past the end before the limit of 64
    // stops it.
    while (pinned < maxPinned && colours[pinned].count * MaxPaletteSize >= pixelCount) {
        palette.push_back(colours[pinned].colour);
        ++pinned;
    }
    // Pinned colours are left out so that their large counts do not pull the means of the merged
    // boxes.
    Histogram rest(colours.begin() + static_cast<std::ptrdiff_t>(pinned), colours.end());
    for (QRgb mean : MedianCut(std::move(rest), MaxPaletteSize - static_cast<int>(pinned))) {
        palette.push_back(mean);
    }
    return palette;
}

int SquaredDistance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// The earlier entry wins a tie. The index fits a byte because ChoosePalette returns at most 256
// entries.
std::uint8_t NearestEntry(const std::vector<QRgb>& palette, QRgb colour) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < palette.size(); ++i) {
        if (SquaredDistance(palette[i], colour) < SquaredDistance(palette[best], colour)) {
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace

PalettedImage ReduceToPalette(const QImage& image) {
    // The scan lines are read as QRgb values here and in CountColours, which needs a format with
    // 32 bits per pixel.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const Histogram colours = CountColours(rgb);
    const auto pixelCount = static_cast<std::uint64_t>(rgb.width()) * rgb.height();

    PalettedImage result;
    result.width = rgb.width();
    result.height = rgb.height();
    result.palette = ChoosePalette(colours, pixelCount);

    std::unordered_map<QRgb, std::uint8_t> entryOf;
    for (const auto& entry : colours) {
        entryOf[entry.colour] = NearestEntry(result.palette, entry.colour);
    }
    result.indices.reserve(static_cast<std::size_t>(pixelCount));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            result.indices.push_back(entryOf.at(Opaque(line[x])));
        }
    }
    return result;
}

}  // namespace tools
