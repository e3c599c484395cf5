#pragma once

#include <string>

namespace plategen {

// What plate n shows: the right answer of bank position n - 1, either drawn as text
// (digits and capitals) or as one of the outline pictures kept in figures/<name>.svg.
struct PlateFigure {
    std::string answer;   // the bank's answer text, UTF-8
    std::string text;     // set for answers drawn as text
    std::string picture;  // set for answers drawn from an outline picture
};

// Throws std::invalid_argument for an answer with no picture and not made of digits and capitals.
PlateFigure FigureForAnswer(const std::string& answer);

// The answer of plate `plateNumber` (1-based), from the built-in bank.
std::string AnswerOfPlate(int plateNumber);

}  // namespace plategen
