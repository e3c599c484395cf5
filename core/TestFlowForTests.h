#pragma once

#include <string>

#include "core/TestFlow.h"

// What the tests read of a running test besides what the window shows of it.

namespace core {

// The caption of the option chosen on the current question, which the next advance judges; empty
// before the first choice. An advance keeps it.
const std::string& ChosenAnswerOf(const TestFlow& flow);

}  // namespace core
