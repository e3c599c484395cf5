#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/QuestionBank.h"

namespace core {

// How an observer answers a plate, by the colour difference it leaves him between each part of
// its figure and the ground (ΔE*ab between mean dot colours, as the plate generator measures it).
// A part below VanishesBelow is not there for him; from ReadableFrom on he reads it; in between
// he reads it with a probability that grows linearly. He reads the parts he sees: when they
// spell one of the plate's readings he chooses it, otherwise he guesses among the three. Now and
// then (LapseRate) he answers at random whatever he saw.

// Below this distance (ΔE*ab) a part of the figure has vanished for the observer.
inline constexpr double VanishesBelow = 8.0;
// From this distance on the part is readable; between the two it may or may not be.
inline constexpr double ReadableFrom = 15.0;
// Share of answers given at random, whatever the plate shows.
inline constexpr double LapseRate = 0.01;

// Severities of anomalous trichromacy are counted in tenths: 1 stands for 0.1 (a slight shift of
// the anomalous cone), SeverityTenths for 1.0 (the dichromat).
inline constexpr int SeverityTenths = 10;

using ContrastBySeverity = std::array<double, SeverityTenths>;  // [0] is severity 0.1

enum class ObserverType { Normal, Protan, Deutan, Tritan };

// Protans and deutans, of every severity.
inline bool IsRedGreen(ObserverType type) {
    return type == ObserverType::Protan || type == ObserverType::Deutan;
}

// Normal vision has severity 0; the only tritan observer modelled is the tritanope (10).
struct Observer {
    ObserverType type = ObserverType::Normal;
    int severityTenths = 0;
};

// Probability that a part with this contrast is seen: 0 below VanishesBelow, 1 from ReadableFrom.
double SeenProbability(double contrast);

// What each observer sees of one part of a figure: its contrast against the ground.
struct PartContrasts {
    double normal = 0;
    ContrastBySeverity protan{};
    ContrastBySeverity deutan{};
    double tritan = 0;  // tritanope

    // Throws std::out_of_range for a severity the observer's type does not have.
    double For(const Observer& observer) const;
};

// Character positions of a plate's answer that a part of its figure shows; bit i is the answer's
// i-th character. A one-part plate's figure shows the whole answer, whatever its characters.
inline constexpr unsigned WholeAnswer = ~0u;

struct FigurePart {
    unsigned characters = WholeAnswer;
    PartContrasts contrast;
};

// What an observer reads when he sees exactly the parts in `seen` (bit j: part j): the answer's
// characters those parts show, in the answer's order. Several parts split an answer only when
// each of its characters is one byte (digits and capitals).
std::string ReadingOfParts(const std::string& answer, const std::vector<FigurePart>& parts,
                           unsigned seen);

// Probability of each of the three options being chosen by the observer.
std::array<double, 3> OptionProbabilities(const std::vector<FigurePart>& parts,
                                          const std::string& answer, const Options& options,
                                          const Observer& observer);

}  // namespace core
