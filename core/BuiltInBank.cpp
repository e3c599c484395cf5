#include "core/BuiltInBank.h"

namespace core {

const std::vector<std::string>& BuiltInQuestionLines() {
    static const std::vector<std::string> lines = {
        "1 22 27 17",
        "2 888 628 608",
        "3 6 8 4",
        "4 方形 圆形 三角形",
        "5 五角星 圆形 三角形",
        "6 7 8 6",
        "7 蜻蜓 燕子 蝴蝶",
        "8 燕子 蝴蝶 蜻蜓",
        "9 鹅 猫 鸡",
        "10 蝴蝶 蜻蜓 燕子",
        "11 PEACE 19812 902",
        "12 4327 1237 4234",
        "13 69 869 56",
        "14 88 89 52",
        "15 809 888 808",
        "16 1327 4284 4327",
        "17 牛 马 鹿",
        "18 马 牛 鹿",
        "19 808 890 809",
        "20 马 拖拉机 牛",
        "21 9668 9068 9088",
        "22 牛 鹿 马",
        "23 BED BEE RED",
        "24 马 羊 牛",
        "25 9 6 698",
        "26 36 30 38",
        "27 00 88 66",
        "28 9 6 8",
        "29 9 8 6",
        "30 6 86 806",
        "31 3 2 7",
        "32 9 5 6",
        "33 89 689 69",
        "34 公鸡 鸭子 金鱼",
        "35 公鸡 鸭子 金鱼",
        "36 8 9 6",
    };
    return lines;
}

const std::vector<std::string>& BuiltInAnswerLines() {
    static const std::vector<std::string> lines = {
        "1 17",   "2 628",   "3 4",      "4 圆形",    "5 五角星", "6 6",    "7 燕子", "8 蝴蝶",
        "9 鹅",   "10 蜻蜓", "11 PEACE", "12 4234",   "13 869",   "14 89",  "15 809", "16 4284",
        "17 牛",  "18 马",   "19 890",   "20 拖拉机", "21 9068",  "22 马",  "23 RED", "24 羊",
        "25 698", "26 36",   "27 66",    "28 6",      "29 9",     "30 806", "31 3",   "32 5",
        "33 689", "34 金鱼", "35 鸭子",  "36 6",
    };
    return lines;
}

namespace {

const VectorBankLines& BuiltInBankLines() {
    static const VectorBankLines bank(BuiltInQuestionLines(), BuiltInAnswerLines());
    return bank;
}

// What `of` (OptionsOf, AnswerOf) reads from the built-in lines for each plate, plate 1 first.
template <typename Of>
auto EveryPlate(Of of) {
    const VectorBankLines& bank = BuiltInBankLines();
    std::vector<decltype(of(bank, 0))> all;
    for (int i = 0; i < QuestionCount(bank); ++i) all.push_back(of(bank, i));
    return all;
}

}  // namespace

const std::vector<Options>& BuiltInPlateOptions() {
    static const std::vector<Options> options = EveryPlate(OptionsOf);
    return options;
}

const std::vector<std::string>& BuiltInPlateAnswers() {
    static const std::vector<std::string> answers = EveryPlate(AnswerOf);
    return answers;
}

}  // namespace core
