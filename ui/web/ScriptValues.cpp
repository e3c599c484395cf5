#include "ui/web/ScriptValues.h"

#include <cmath>
#include <stdexcept>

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
    return number == std::floor(number) && core::IsReading(static_cast<int>(number))
               ? static_cast<core::Reading>(number)
               : 0;
}

}  // namespace

std::optional<core::Readings> ReadingsOf(const emscripten::val& array) {
    if (!array.isArray()) return std::nullopt;
    const int length = array["length"].as<int>();
    if (length > core::PlateCount) return std::nullopt;
    core::Readings readings;
    for (int i = 0; i < length; ++i) {
        const core::Reading reading = ReadingOf(array[i], i);
        if (reading == 0) return std::nullopt;
        readings.push_back(reading);
    }
    return readings;
}

TextTable TextTableFrom(const emscripten::val& object) {
    if (object.isNull() || object.typeOf().as<std::string>() != "object" || object.isArray()) {
        throw std::invalid_argument("The page's texts are no object");
    }
    const emscripten::val keys =
        emscripten::val::global("Object").call<emscripten::val>("keys", object);
    TextTable table;
    const int length = keys["length"].as<int>();
    for (int i = 0; i < length; ++i) {
        const std::string key = keys[i].as<std::string>();
        const emscripten::val text = object[key];
        if (!text.isString()) throw std::invalid_argument("A page text is no text: " + key);
        table.emplace(key, text.as<std::string>());
    }
    return table;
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
