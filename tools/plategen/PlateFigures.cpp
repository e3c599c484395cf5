/*
 * Finds what a plate has to draw by taking its answer from the built-in bank and deciding whether
 * that answer is lettering or a picture. Text made only of digits and capitals is drawn as it
 * stands, and other answers must be in the picture table.
 */
#include "tools/plategen/PlateFigures.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/BuiltInBank.h"
#include "core/Unit_3464_Function.h"

namespace plategen {

namespace {

bool IsDigitsAndCapitals(const std::string& text) {
    // The empty check is needed because all_of is true for an empty range.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
    });
}

const std::map<std::string, std::string>& PictureNames() {
    static const std::map<std::string, std::string> names{
        {"圆形", "circle"},    {"五角星", "star"},    {"燕子", "swallow"},  {"蝴蝶", "butterfly"},
        {"鹅", "goose"},       {"蜻蜓", "dragonfly"}, {"牛", "ox"},         {"马", "horse"},
        {"拖拉机", "tractor"}, {"羊", "sheep"},       {"金鱼", "goldfish"}, {"鸭子", "duck"},
    };
    return names;
}

}  // namespace

PlateFigure FigureForAnswer(const std::string& answer) {
    if (IsDigitsAndCapitals(answer)) return {answer, answer, ""};
    const auto found = PictureNames().find(answer);
    if (found == PictureNames().end()) {
        throw std::invalid_argument("no figure for answer " + answer);
    }
    return {answer, "", found->second};
}

std::string AnswerOfPlate(int plateNumber) {
    const auto& lines = core::BuiltInAnswerLines();
    return core::SplitToList(lines.at(static_cast<std::size_t>(plateNumber - 1)), " ").at(1);
}

}  // namespace plategen
