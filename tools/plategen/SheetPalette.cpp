/*
 * Builds a palette from the picture's own colours and maps the picture onto it. ReduceColours
 * counts the pixels of each distinct colour, starts with all of them in one box and keeps
 * splitting boxes until there are enough; each box then gives one palette entry, its mean. Split
 * relies on getting at least two colours, which the loop checks first.
 */
#include "SheetPalette.h"

#include <QVector>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

struct ColourCount {
    std::array<int, 3> rgb;
    long count;
};

using Box = std::vector<ColourCount>;

// The box must not be empty. Equal ranges go to the earlier channel, and the start value of -1
// lets the first channel win even with a range of 0.
int WidestChannel(const Box& box) {
    int best = 0;
    int bestRange = -1;
    for (int c = 0; c < 3; ++c) {
        const auto [low, high] =
            std::minmax_element(box.begin(), box.end(),
                                [c](const auto& a, const auto& b) { return a.rgb[c] < b.rgb[c]; });
        if (high->rgb[c] - low->rgb[c] > bestRange) {
            bestRange = high->rgb[c] - low->rgb[c];
            best = c;
        }
    }
    return best;
}

// Splits the box at the pixel-weighted median of its widest channel.
std::pair<Box, Box> Split(Box box) {
    const int c = WidestChannel(box);
    std::sort(box.begin(), box.end(), [c](const auto& a, const auto& b) {
        // Ties are ordered by the whole colour, so the cut does not depend on how the sort treats
        // equal elements.
        return a.rgb[c] != b.rgb[c] ? a.rgb[c] < b.rgb[c] : a.rgb < b.rgb;
    });
    long total = 0;
    for (const auto& entry : box) total += entry.count;
    long seen = 0;
    // The cut stays between 1 and size - 1, so neither half is empty. Counts 1, 1, 1, 5 have half
    // = 4: the cut moves to 3 and stops there, leaving the 5 alone.
    std::size_t cut = 1;
    while (cut < box.size() - 1 && seen + box[cut - 1].count < total / 2)
        seen += box[cut++ - 1].count;
    return {Box(box.begin(), box.begin() + static_cast<long>(cut)),
            Box(box.begin() + static_cast<long>(cut), box.end())};
}

QRgb MeanColour(const Box& box) {
    double sum[3] = {0, 0, 0};
    double total = 0;
    for (const auto& entry : box) {
        for (int c = 0; c < 3; ++c) sum[c] += static_cast<double>(entry.rgb[c]) * entry.count;
        total += static_cast<double>(entry.count);
    }
    // Adding 0.5 before the cast rounds to the nearest value, as the means are never negative.
    return qRgb(static_cast<int>(sum[0] / total + 0.5), static_cast<int>(sum[1] / total + 0.5),
                static_cast<int>(sum[2] / total + 0.5));
}

}  // namespace

QImage ReduceColours(const QImage& picture, int count) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, long> frequency;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The mask drops the alpha byte, so pixels differing only there count as one colour.
        for (int x = 0; x < rgb.width(); ++x) ++frequency[row[x] & 0xFFFFFF];
    }
    std::vector<Box> boxes(1);
    for (const auto& [colour, n] : frequency) {
        boxes[0].push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, n});
    }
    while (static_cast<int>(boxes.size()) < count) {
        // Split the box holding the most distinct colours; stop when none can be split.
        const auto largest =
            std::max_element(boxes.begin(), boxes.end(),
                             [](const auto& a, const auto& b) { return a.size() < b.size(); });
        if (largest->size() < 2) break;
        auto [first, second] = Split(std::move(*largest));
        *largest = std::move(first);
        // Growing the vector may move its boxes and invalidate largest, so the first half has to
        // be stored before this.
        boxes.push_back(std::move(second));
    }
    QVector<QRgb> table;
    for (const Box& box : boxes) table.push_back(MeanColour(box));
    // The 8-bit index allows at most 256 entries, which bounds count.
    return rgb.convertToFormat(QImage::Format_Indexed8, table,
                               Qt::ThresholdDither | Qt::AvoidDither);
}
