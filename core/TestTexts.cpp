/*
 * Supplies the program's built-in wording and overlays a language's option labels on the bank's
 * captions.
 */
#include "core/TestTexts.h"

#include <cstddef>

namespace core {

const TestTexts& ProgramTestTexts() {
    // Built on the first call and kept until the program ends, so a flow may hold the reference.
    static const TestTexts texts{
        "当前为第{n}题",
        "当前共有{n}条答题",
        "答题完毕.",
        "总共{questions}个题总共答对{correct}个题",
        {"您是色盲或色弱患者.", "您视力变色能力属于正常.", "您简直是孙悟空在世，火眼金睛呀."},
        {}};
    return texts;
}

Options OptionLabelsOf(const TestTexts& texts, int index, Options captions) {
    // With no label rows, no index is in range and the captions pass through.
    if (index < 0 || static_cast<std::size_t>(index) >= texts.optionLabels.size()) {
        return captions;
    }
    const Options& labels = texts.optionLabels[static_cast<std::size_t>(index)];
    for (std::size_t k = 0; k < captions.size(); ++k) {
        if (!labels[k].empty()) captions[k] = labels[k];
    }
    return captions;
}

}  // namespace core
