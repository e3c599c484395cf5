/*
 * Turns what an observer sees of each plate into the odds of the three verdicts. VerdictOddsFor
 * gets one probability per plate from RightAnswerProbability; VerdictOddsOf has ScoreDistribution
 * combine them into a probability per score and adds these up by verdict.
 */
#include "tools/plategen/VerdictOdds.h"

#include <algorithm>
#include <stdexcept>

#include "core/BuiltInBank.h"
#include "core/QuestionBank.h"
#include "core/ResultReport.h"

namespace plategen {

double RightAnswerProbability(int plateNumber, const core::PlateFigureParts& parts,
                              const core::Observer& observer) {
    // Built on the first call and shared by all later ones.
    static const core::VectorBankLines bank(core::BuiltInQuestionLines(),
                                            core::BuiltInAnswerLines());
    // Plate numbers start at 1, the bank's indices at 0.
    const core::Options options = core::OptionsOf(bank, plateNumber - 1);
    const std::string answer = core::AnswerOf(bank, plateNumber - 1);
    const auto right = std::find(options.begin(), options.end(), answer);
    if (right == options.end()) throw std::logic_error("the answer is none of the options");
    // The probabilities are taken to be in the order of the options, so the answer's position
    // picks its own.
    return core::OptionProbabilities(parts, answer, options,
                                     observer)[static_cast<std::size_t>(right - options.begin())];
}

std::vector<double> ScoreDistribution(const std::vector<double>& rightProbabilities) {
    // Before any plate, a score of 0 is certain.
    std::vector<double> scores{1.0};
    for (double p : rightProbabilities) {
        // Each plate adds one possible score: a wrong answer keeps k, a right one moves to k + 1.
        // Probabilities 0.5 and 0.8 give {1}, then {0.5, 0.5}, then {0.1, 0.5, 0.4}.
        std::vector<double> next(scores.size() + 1, 0.0);
        for (std::size_t k = 0; k < scores.size(); ++k) {
            next[k] += scores[k] * (1.0 - p);
            next[k + 1] += scores[k] * p;
        }
        scores = std::move(next);
    }
    return scores;
}

VerdictOdds VerdictOddsOf(const std::vector<double>& rightProbabilities) {
    const std::vector<double> scores = ScoreDistribution(rightProbabilities);
    const int all = static_cast<int>(rightProbabilities.size());
    VerdictOdds odds;
    for (int score = 0; score <= all; ++score) {
        const double p = scores[static_cast<std::size_t>(score)];
        // Tested first, because a full score can also pass the threshold below. Without plates the
        // only score, 0, counts as flawless.
        if (score == all) {
            odds.flawless += p;
        } else if (score >= core::NormalVisionThreshold) {
            odds.normal += p;
        } else {
            odds.colourWeak += p;
        }
    }
    return odds;
}

VerdictOdds VerdictOddsFor(const std::vector<core::PlateFigureParts>& plates,
                           const core::Observer& observer) {
    std::vector<double> right;
    for (std::size_t n = 0; n < plates.size(); ++n) {
        right.push_back(RightAnswerProbability(static_cast<int>(n + 1), plates[n], observer));
    }
    return VerdictOddsOf(right);
}

}  // namespace plategen
