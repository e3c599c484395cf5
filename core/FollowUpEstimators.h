#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace core {

// The follow-up's adaptive estimators, in the manner of the psi method and QUEST+: each keeps a
// posterior over one parameter on a grid and places the next stimulus where the expected
// entropy of the posterior after the answer is lowest.

// A grid of parameter values and the log-likelihood of the answers so far at each (the prior is
// flat over the grid).
class GridPosterior {
  public:
    GridPosterior(double first, double step, int count);
    double At(int i) const { return first_ + step_ * i; }
    int Count() const { return static_cast<int>(logLikelihood_.size()); }
    double Step() const { return step_; }
    // The posterior, normalised to sum to one.
    std::vector<double> Probabilities() const;
    // Adds the log of each grid point's chance of the answer given.
    void AddLogs(const std::vector<double>& logChanceOfAnswer);
    // Mean and standard deviation of the parameter, each value first limited to at most `cap`.
    double Mean(double cap) const;
    double Deviation(double cap) const;

  private:
    double first_, step_;
    std::vector<double> logLikelihood_;
};

// One candidate stimulus: the chance of a "yes" answer at every grid point, and the logs of the
// chances of either answer (kept, since the choice of the next stimulus needs them often).
struct StimulusChances {
    std::vector<double> yes, logYes, logNo;
    explicit StimulusChances(std::vector<double> chances);
};

// Of the candidate stimuli, the one whose answer is expected to leave the least entropy.
int LeastExpectedEntropy(const GridPosterior& posterior,
                         const std::vector<StimulusChances>& candidates);

// The threshold along one direction: the natural log of the step (u'v' units) seen with
// probability 1 - 1/e, on a four-alternative task with a guess rate of 0.25 and lapses. An
// answer that misses the gap and "cannot see" both say the ring was not seen. The steps it
// shows are a fixed ladder, numbered from the smallest.
class ThresholdEstimator {
  public:
    explicit ThresholdEstimator(double gamutLimit);
    int NextStimulus() const;
    double StepOf(int stimulus) const;  // u'v' units
    void Record(int stimulus, bool correct);
    const GridPosterior& Posterior() const { return posterior_; }
    double LogGamutLimit() const { return logLimit_; }

  private:
    double logLimit_;
    GridPosterior posterior_;
    struct Ladder {
        std::vector<double> logSteps;
        std::vector<StimulusChances> correct;  // per step: chance of a correct answer
    };
    // The same for every follow-up on the same screen size: worked out once.
    std::shared_ptr<const Ladder> ladder_;
};

// Chance of finding the gap at a step (natural log) for a threshold (natural log).
double ChanceCorrect(double logStep, double logThreshold);

// The point of subjective equality of red against green: the natural log of the luminance ratio
// (red over green, as an sRGB display gives it) at which both look alike. Positive when red
// looks darker than it is, as to a protan.
//
// The judgement's spread is not known: telling which of a saturated red and a saturated green
// looks brighter is hard for many people, and some only guess. The posterior is joint, over the
// point of equality and a few spreads, one of them a pure guess (either answer at any ratio),
// and the next pair is the one expected to leave the least entropy of the point of equality
// (the spread summed out). What the finding weighs is the point of equality with the spread
// integrated out: for answers that do not follow the patches' ratio it is flat, and weighs
// nothing.
class BrightnessEstimator {
  public:
    BrightnessEstimator();
    int NextStimulus() const;
    // The red and green patches' lit shares (in LitLevels) of a stimulus.
    std::pair<int, int> LitOf(int stimulus) const;
    void Record(int stimulus, bool redBrighter);
    // The point of equality's posterior, the judgement's spread integrated out.
    const GridPosterior& Posterior() const { return equality_; }

  private:
    GridPosterior joint_;     // spread by spread, each over every point of equality
    GridPosterior equality_;  // joint_ summed over the spreads
    struct Pairs {
        std::vector<std::pair<int, int>> lit;
        std::vector<StimulusChances> redChosen;  // per stimulus: chance of choosing red
    };
    std::shared_ptr<const Pairs> pairs_;
};

// The natural log of the luminance ratio red over green of patches with these lit shares.
double LogLuminanceRatio(int redLit, int greenLit);
// Chance of choosing red at a luminance ratio (natural log) for a point of equality and the
// spread of one judgement (natural log; 0: a guess, either answer alike whatever the ratio).
double ChanceRedBrighter(double logRatio, double equality, double spread);

}  // namespace core
