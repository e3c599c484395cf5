#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Assessment.h"
#include "core/FollowUpEstimators.h"
#include "core/FollowUpFinding.h"
#include "core/FollowUpTrial.h"

namespace core {

// The follow-up after the plates: an adaptive test of a few minutes that measures how large a
// colour step the user needs to see a ring's gap along each direction of colour change (the
// protan, deutan and tritan confusion lines through a neutral grey), and which of a red and a
// green patch looks brighter to him. From the pattern of those measurements, not their absolute
// size, it tells the likely type and extent of a red-green weakness. A screening estimate, not
// a diagnosis.

inline constexpr int MostFollowUpTrials = 90;
inline constexpr int DefaultFollowUpPictureSize = 360;

struct FollowUpEvidence;  // FollowUpDecision.h

class FollowUp {
  public:
    // The same seed and the same answers give the same trials and the same finding. Pictures are
    // pictureSize pixels square; throws std::invalid_argument below 32.
    explicit FollowUp(std::uint64_t seed, int pictureSize = DefaultFollowUpPictureSize);

    // The readings the same user gave on the plates (one per plate, plate 1 first), weighed
    // together with the follow-up's measurements in the finding. Without them the finding rests
    // on the follow-up alone, and so it does when the readings fit no colour vision. Throws
    // std::invalid_argument unless there is one reading per plate (or none).
    void CombineWithPlates(const Readings& plateReadings);

    bool Finished() const;
    // The next trial. Throws std::logic_error once finished or while a trial awaits its answer.
    FollowUpTrial Next();
    // The answer to the trial Next gave. Throws std::logic_error when none awaits one, and
    // std::invalid_argument for an answer the trial's kind does not take.
    void Answer(GapSide side);           // a ring trial's: the gap faces `side`
    void AnswerCannotSee();              // a ring trial's: no gap was seen
    void Answer(BrightnessPatch patch);  // a brightness trial's: that patch looks brighter
    // The same by the answer's code (AnswerCode, CannotSeeAnswer), as the page and a stored
    // follow-up give it.
    void Answer(int code);

    FollowUpFinding Finding() const;

    // The codes of the answers given so far, first trial first: with the seed and the plate
    // readings, all it takes to resume.
    const std::vector<int>& Answers() const;

    // A follow-up put back where it stood: the same seed, plate readings and size, and the
    // answers it had been given. Throws std::invalid_argument when an answer does not fit its
    // trial or there are more answers than trials.
    static FollowUp Resumed(std::uint64_t seed, const Readings& plateReadings,
                            const std::vector<int>& answers,
                            int pictureSize = DefaultFollowUpPictureSize);

  private:
    // What a trial measures: nothing (a catch trial), the threshold along a confusion line or
    // the brightness balance.
    enum class Measure { Catch, Threshold, Brightness };
    struct Task {
        Measure measure;
        ConfusionLine line;  // thresholds only
    };
    // Each block of five measured trials measures each threshold once and the brightness
    // balance twice, in random order: the balance types mild weaknesses, and one brightness
    // judgement tells less than one ring.
    static constexpr std::array<Task, 5> BlockTasks{{{Measure::Threshold, ConfusionLine::Protan},
                                                     {Measure::Threshold, ConfusionLine::Deutan},
                                                     {Measure::Threshold, ConfusionLine::Tritan},
                                                     {Measure::Brightness},
                                                     {Measure::Brightness}}};
    // What trial n asks, worked out from the seed and the answers before it: no picture needed.
    struct Plan {
        Task task{};
        int stimulus = 0;  // the estimator's
        double step = 0;   // ring trials, u'v' units
        int redLit = 0, greenLit = 0;
        GapSide gap = GapSide::Up;
    };
    Task TaskOf(int trialNumber) const;
    Plan PlanOf(int trialNumber) const;
    ThresholdEstimator& EstimatorOf(ConfusionLine line);
    const ThresholdEstimator& EstimatorOf(ConfusionLine line) const;
    // Throws std::logic_error when no trial awaits an answer, std::invalid_argument when the
    // one that does is not of `kind`.
    void ExpectAnswerTo(TrialKind kind) const;
    void Record(const Plan& plan, int code);
    bool Settled() const;
    FollowUpEvidence Evidence() const;

    std::uint64_t seed_;
    int pictureSize_;
    std::vector<double> plateLogs_;  // PlateLogLikelihoods of the plate readings
    std::vector<int> answers_;
    bool awaiting_ = false;
    Plan awaited_;  // the plan of the trial that awaits its answer
    bool settled_ = false;
    int catchMisses_ = 0;
    std::array<ThresholdEstimator, ConfusionLines.size()> thresholds_;  // by ConfusionLine
    BrightnessEstimator brightness_;
};

}  // namespace core
