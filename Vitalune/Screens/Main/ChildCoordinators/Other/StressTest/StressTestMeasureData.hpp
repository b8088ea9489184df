#pragma once
// The record of one stress test and the figures graded from it: maximum heart rate 220 − age,
// the gauge range 0…maximum, the drop of the heart rate after the cool-down, the ideal drop of
// the age bracket and either a recovery grade or the reason no grade can be given. Nothing here
// is stored; the flow keeps the record while it is open. Plain values, any thread.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestExercise.hpp"
#include "Foundation/Date.hpp"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <variant>

// A closed range of whole numbers, both ends included.
struct StressTestClosedRange {
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;
    bool operator==(const StressTestClosedRange&) const = default;
};

// The grade of a drop: `poor` below the bracket's low bound, `great` above its high bound,
// `average` between them (both included). Both bounds are kept for every case.
struct StressTestRecoveryGrade {
    enum class Case { poor, average, great };
    Case kind = Case::average;
    std::int64_t low = 0;  // bpm of drop
    std::int64_t high = 0; // bpm of drop, the ideal drop
    bool operator==(const StressTestRecoveryGrade&) const = default;
};

// Why a test has no grade: the active heart rate was not above `threshold` (half the maximum
// heart rate, rounded down), or the cool-down value is missing or did not fall.
struct StressTestFailure {
    enum class Case { activeHeartRateTooLow, notCooledDown };
    Case kind = Case::notCooledDown;
    std::int64_t threshold = 0; // bpm; 0 for notCooledDown
    bool operator==(const StressTestFailure&) const = default;
};

// The grade for `drop` (bpm) at `age` (years), with the bracket's high bound as the ideal drop.
[[nodiscard]] StressTestRecoveryGrade stressTestRecoveryGrade(std::int64_t age, std::int64_t drop);

struct HeartRateZoneSummary {
    using Outcome = std::variant<StressTestRecoveryGrade, StressTestFailure>;

    StressTestClosedRange gaugeRange;
    std::int64_t activeHeartRate = 0;
    std::optional<std::int64_t> coolDownHeartRate;
    std::optional<std::int64_t> drop;
    std::int64_t idealDrop = 0;
    Outcome outcome;

    [[nodiscard]] bool isGraded() const {
        return std::holds_alternative<StressTestRecoveryGrade>(outcome);
    }
    bool operator==(const HeartRateZoneSummary&) const = default;
};

struct StressTestMeasureData {
    Foundation::Date date;
    std::int64_t age = 0;             // years, 13…80 from the age step
    std::int64_t activeHeartRate = 0; // bpm
    std::optional<std::int64_t> coolDownHeartRate; // bpm; absent until the second measurement

    // The figures of the record. The age must lie in 13…220 (a programming error otherwise).
    [[nodiscard]] HeartRateZoneSummary makeHeartRateZoneSummary() const;
    // Whether a cool-down measurement follows an active measurement of `bpm` at `age`: the rate
    // is above half the maximum heart rate, rounded down.
    [[nodiscard]] static bool goesOnToCoolDown(std::int64_t age, std::int64_t bpm);

    struct Completion;
    // The record of a finished measurement of `type` with its final rate `bpm` (none when the
    // engine's rate was not a finite number). Such a rate is never graded: as the active rate it
    // counts as 0, so the test ends with the too-low error; as the cool-down rate it stays
    // absent, so the test ends with the not-cooled-down error. A cool-down record carries 0 as its
    // active rate, which the flow replaces with the first record's.
    [[nodiscard]] static Completion completed(StressTestExercise::ExerciseType type,
                                              std::int64_t age, Foundation::Date date,
                                              std::optional<std::int64_t> bpm);
    // The flow's record after a measurement: the first one as it stands; a later one gives a new
    // record dated `now` with `age`, the stored active rate and the later cool-down rate.
    [[nodiscard]] static StressTestMeasureData
    storing(const std::optional<StressTestMeasureData>& stored, const StressTestMeasureData& given,
            std::int64_t age, Foundation::Date now);

    bool operator==(const StressTestMeasureData&) const = default;
};

// What one measuring step hands on: its record and whether the cool-down follows.
struct StressTestMeasureData::Completion {
    StressTestMeasureData record;
    bool goToNextMeasure = false;
};

// The whole-number rate of a final engine rate, halves away from zero; none when it is not a
// finite number.
[[nodiscard]] std::optional<std::int64_t> stressTestFinalHeartRate(double bpm);

std::ostream& operator<<(std::ostream& out, const StressTestRecoveryGrade& grade);
std::ostream& operator<<(std::ostream& out, const StressTestFailure& failure);
std::ostream& operator<<(std::ostream& out, const HeartRateZoneSummary& summary);
std::ostream& operator<<(std::ostream& out, const StressTestMeasureData& data);
