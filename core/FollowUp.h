#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Assessment.h"
#include "core/FollowUpEstimators.h"
#include "core/FollowUpMeasures.h"

namespace core {

// The follow-up after the plates: an adaptive test of a few minutes that measures how large a
// colour step the user needs to see a ring's gap along each direction of colour change (the
// protan, deutan and tritan confusion lines through a neutral grey), and which of a red and a
// green patch looks brighter to him. From the pattern of those measurements, not their absolute
// size, it tells the likely type and extent of a red-green weakness. A screening estimate, not
// a diagnosis.

inline constexpr int RingTrial = 0;        // FollowUpTrial::kind: find the ring's gap
inline constexpr int BrightnessTrial = 1;  // FollowUpTrial::kind: which patch looks brighter

// Answers to a ring trial: the side of the gap, or that nothing can be seen.
inline constexpr int GapUp = 0;
inline constexpr int GapRight = 1;
inline constexpr int GapDown = 2;
inline constexpr int GapLeft = 3;
inline constexpr int CannotSee = -1;
// Answers to a brightness trial: the part that looks brighter.
inline constexpr int RedPatch = 1;
inline constexpr int GreenPatch = 2;

// Values of FollowUpTrial::parts.
inline constexpr std::uint8_t BetweenDots = 0;
inline constexpr std::uint8_t RingDot = 1;   // ring trials
inline constexpr std::uint8_t FieldDot = 2;  // ring trials
// Brightness trials: RedPatch and GreenPatch, 0 elsewhere.

inline constexpr int MostFollowUpTrials = 90;
inline constexpr int DefaultFollowUpPictureSize = 360;

// The directions along which the ring differs from its field.
enum class FollowUpDirection { Protan, Deutan, Tritan };

// One trial, drawn for the page: a picture of width × height sRGB pixels, row by row, and what
// each pixel belongs to.
struct FollowUpTrial {
    int kind = RingTrial;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;                           // 4 bytes a pixel, alpha 255
    std::vector<std::uint8_t> parts;                          // one a pixel
    int gap = 0;                                              // ring trials: the right answer
    int number = 0;                                           // 1 for the first trial
    FollowUpDirection direction = FollowUpDirection::Protan;  // ring trials
    // A catch trial: a large step off every confusion line, which every colour vision sees (the
    // first trial, which shows what to look for, is one). `direction` means nothing then.
    bool catchTrial = false;
};

// What was measured along one direction: the step the user needs, in u'v' units × 10⁻⁴, and
// the range normal eyes need on the same screen (scaled by the user's own tritan threshold, so
// that a dim screen or a long distance moves both alike).
struct FollowUpThreshold {
    FollowUpDirection direction = FollowUpDirection::Protan;
    double measured = 0;
    double normalLow = 0;
    double normalHigh = 0;
    bool atGamutLimit = false;  // not seen even at the largest step the screen can show
};

struct FollowUpFinding {
    LikelyType type = LikelyType::None;
    LikelyExtent extent = LikelyExtent::NoneFound;
    // Estimated severity (0 normal, 1.0 dichromat, as in Assessment.h's bands), or negative when
    // it is not reliable enough to show.
    double severity = -1;
    std::vector<FollowUpThreshold> thresholds;  // protan, deutan, tritan
    FollowUpMeasures measures;                  // what the finding rests on, against normal
    int trials = 0;                             // trials answered
};

struct FollowUpFindingInputs;  // FollowUpFinding.h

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
    void Answer(int answer);

    FollowUpFinding Finding() const;

    // The answers given so far, first trial first: with the seed and the plate readings, all
    // it takes to resume.
    const std::vector<int>& Answers() const;

    // A follow-up put back where it stood: the same seed, plate readings and size, and the
    // answers it had been given. Throws std::invalid_argument when an answer does not fit its
    // trial or there are more answers than trials.
    static FollowUp Resumed(std::uint64_t seed, const Readings& plateReadings,
                            const std::vector<int>& answers,
                            int pictureSize = DefaultFollowUpPictureSize);

  private:
    enum class Task { Catch, Protan, Deutan, Tritan, Brightness };
    // Each block of five measured trials measures each threshold once and the brightness
    // balance twice, in random order: the balance types mild weaknesses, and one brightness
    // judgement tells less than one ring.
    static constexpr std::array<Task, 5> BlockTasks{Task::Protan, Task::Deutan, Task::Tritan,
                                                    Task::Brightness, Task::Brightness};
    // What trial n asks, worked out from the seed and the answers before it: no picture needed.
    struct Plan {
        Task task = Task::Catch;
        int stimulus = 0;  // the estimator's
        double step = 0;   // ring trials, u'v' units
        int redLit = 0, greenLit = 0;
        int gap = 0;
    };
    Task TaskOf(int trialNumber) const;
    Plan PlanOf(int trialNumber) const;
    ThresholdEstimator& EstimatorOf(Task task);
    const ThresholdEstimator& EstimatorOf(Task task) const;
    void Record(const Plan& plan, int answer);
    bool Settled() const;
    FollowUpFindingInputs InputsOfFinding() const;

    std::uint64_t seed_;
    int pictureSize_;
    std::vector<double> plateLogs_;  // PlateLogLikelihoods of the plate readings
    std::vector<int> answers_;
    bool awaiting_ = false;
    Plan awaited_;  // the plan of the trial that awaits its answer
    bool settled_ = false;
    int catchMisses_ = 0;
    ThresholdEstimator protan_, deutan_, tritan_;
    BrightnessEstimator brightness_;
};

}  // namespace core
