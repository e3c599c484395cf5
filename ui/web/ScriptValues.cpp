#include "ui/web/ScriptValues.h"

namespace web {

std::optional<std::vector<std::string>> TextsOf(const emscripten::val& array) {
    if (!array.isArray()) return std::nullopt;
    std::vector<std::string> texts;
    const int length = array["length"].as<int>();
    for (int i = 0; i < length; ++i) {
        const emscripten::val item = array[i];
        if (!item.isString()) return std::nullopt;
        texts.push_back(item.as<std::string>());
    }
    return texts;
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
