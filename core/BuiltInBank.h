#pragma once

#include <string>
#include <vector>

#include "core/QuestionBank.h"

namespace core {

// The test's own 36 question lines ("n o1 o2 o3") and 36 answer lines ("n a"), in plate order.
// The window puts them into its hidden list boxes; the plate generator draws each answer.
const std::vector<std::string>& BuiltInQuestionLines();
const std::vector<std::string>& BuiltInAnswerLines();

// What those lines say of each plate, plate 1 first: its three options and its answer.
const std::vector<Options>& BuiltInPlateOptions();
const std::vector<std::string>& BuiltInPlateAnswers();

}  // namespace core
