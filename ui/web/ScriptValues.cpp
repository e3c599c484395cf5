/*
 * Converts between the values of the page's script and the core's types. ReadingsOf checks an
 * array from the script item by item through ReadingOf, where 0 stands for a failed item, and
 * FindingForPage packs a finding's texts into a script object.
 */
#include "ui/web/ScriptValues.h"

#include <cmath>

#include "core/BuiltInBank.h"
#include "core/PlateSizes.h"

namespace web {

namespace {

// One stored reading of plate `index`; 0 when it is none.
core::Reading ReadingOf(const emscripten::val& item, int index) {
    if (item.isString()) {
        return core::ReadingOfCaption(core::BuiltInPlateOptions()[static_cast<std::size_t>(index)],
                                      item.as<std::string>());
    }
    if (!item.isNumber()) return 0;
    const double number = item.as<double>();
    // The comparison with floor turns away fractions and NaN before the cast, which would cut 2.5
    // to 2.
    return number == std::floor(number) && core::IsReading(static_cast<int>(number))
               ? static_cast<core::Reading>(number)
               : 0;
}

}  // namespace

std::optional<core::Readings> ReadingsOf(const emscripten::val& array) {
    if (!array.isArray()) return std::nullopt;
    const int length = array["length"].as<int>();
    // Checked before the loop because ReadingOf uses the position as an unchecked index into the
    // plates' options.
    if (length > core::PlateCount) return std::nullopt;
    core::Readings readings;
    for (int i = 0; i < length; ++i) {
        const core::Reading reading = ReadingOf(array[i], i);
        // A reading's position is its plate, so skipping a bad item would shift the later ones;
        // the whole array is refused instead. An empty array gives empty readings.
        if (reading == 0) return std::nullopt;
        readings.push_back(reading);
    }
    return readings;
}

emscripten::val FindingForPage(const core::FindingText& text) {
    emscripten::val finding = emscripten::val::object();
    finding.set("heading", text.heading);
    finding.set("finding", text.finding);
    finding.set("caution", text.caution);
    finding.set("notice", text.notice);
    return finding;
}

}  // namespace web
