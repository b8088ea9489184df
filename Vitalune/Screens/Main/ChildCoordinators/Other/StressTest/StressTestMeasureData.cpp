/*
 * Turns a person's age and the heart rates measured after exercise and after the cool-down into a
 * graded result. completed wraps one finished measurement in a partial record, storing merges the
 * cool-down into the active record, and makeHeartRateZoneSummary derives the drop and the outcome
 * from the merged one. goesOnToCoolDown is shared by the first and the last, so the flow and the
 * summary apply the same threshold. The stream operators give these values a readable text form.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestMeasureData.hpp"

#include "Vitalune/Extensions/Double+Rounding.hpp"

#include <cassert>
#include <cmath>
#include <ostream>

namespace {

// The range of drops graded as average, in bpm, with both ends included.
struct AgeBracket {
    std::int64_t low;
    std::int64_t high;
};

// The tests run upwards, so each one relies on the younger ages having returned already: 39 gives
// 8 to 14, 40 and 59 give 8 to 13, 60 gives 6 to 11 and 70 gives 5 to 10.
AgeBracket ageBracket(std::int64_t age) {
    if (age < 40) return {8, 14};
    if (age <= 59) return {8, 13};
    if (age <= 69) return {6, 11};
    return {5, 10};
}

std::int64_t stressMaximumHeartRate(std::int64_t age) { return 220 - age; }

// Half the maximum heart rate, rounded down (the maximum is positive for every accepted age).
std::int64_t coolDownThreshold(std::int64_t age) { return stressMaximumHeartRate(age) / 2; }

} // namespace

// At age 45 the range is 8 to 13, so a drop of 7 is poor, 8 and 13 are average and 14 is great. A
// negative drop counts as poor.
StressTestRecoveryGrade stressTestRecoveryGrade(std::int64_t age, std::int64_t drop) {
    const auto [low, high] = ageBracket(age);
    using Case = StressTestRecoveryGrade::Case;
    if (drop < low) return {Case::poor, low, high};
    if (drop > high) return {Case::great, low, high};
    return {Case::average, low, high};
}

// The comparison is strict: at age 40 the threshold is 90, so 90 bpm ends the test and 91 goes on.
// At 35 the half of 185 rounds down to 92, so 93 is enough.
bool StressTestMeasureData::goesOnToCoolDown(std::int64_t age, std::int64_t bpm) {
    return bpm > coolDownThreshold(age);
}

// At age 40, with 150 bpm active and 138 after the cool-down, the drop is 12, the range 8 to 13,
// the ideal drop 13 and the outcome average.
HeartRateZoneSummary StressTestMeasureData::makeHeartRateZoneSummary() const {
    assert(age >= 13 && age <= 220 && "a stress-test record's age lies in 13...220");
    HeartRateZoneSummary summary;
    summary.gaugeRange = {0, stressMaximumHeartRate(age)};
    summary.activeHeartRate = activeHeartRate;
    summary.coolDownHeartRate = coolDownHeartRate;
    if (coolDownHeartRate) summary.drop = activeHeartRate - *coolDownHeartRate;
    // A missing cool-down is graded as a drop of 0 just to obtain the age's range, since idealDrop
    // is filled in for failed tests too. That grade never becomes the outcome, because the
    // branches below report a failure first.
    const auto grade = stressTestRecoveryGrade(age, summary.drop.value_or(0));
    summary.idealDrop = grade.high;
    using Failure = StressTestFailure::Case;
    // The order decides which failure is reported: a low active rate wins even when the cool-down
    // is missing as well. An equal or higher cool-down rate is a failure, so a graded outcome has
    // a drop of at least 1.
    if (!goesOnToCoolDown(age, activeHeartRate))
        summary.outcome = StressTestFailure{Failure::activeHeartRateTooLow, coolDownThreshold(age)};
    else if (!coolDownHeartRate || *coolDownHeartRate >= activeHeartRate)
        summary.outcome = StressTestFailure{Failure::notCooledDown, 0};
    else
        summary.outcome = grade;
    return summary;
}

// A cool-down record carries an active rate of 0 as a filler, which storing replaces with the
// stored rate. For the active step a missing reading becomes 0 bpm, which is not above the
// threshold at the accepted ages, so the test does not go on.
StressTestMeasureData::Completion
StressTestMeasureData::completed(StressTestExercise::ExerciseType type, std::int64_t age,
                                 Foundation::Date date, std::optional<std::int64_t> bpm) {
    StressTestMeasureData record{date, age, 0, std::nullopt};
    if (type == StressTestExercise::ExerciseType::coolDown) {
        record.coolDownHeartRate = bpm;
        return {record, false};
    }
    record.activeHeartRate = bpm.value_or(0);
    return {record, goesOnToCoolDown(age, record.activeHeartRate)};
}

// Keeps the active rate from the stored record and takes only the cool-down rate from the given
// one; the date and age come from the arguments. With nothing stored, the given record is returned
// unchanged.
StressTestMeasureData StressTestMeasureData::storing(const std::optional<StressTestMeasureData>& stored,
                                                     const StressTestMeasureData& given,
                                                     std::int64_t age, Foundation::Date now) {
    if (!stored) return given;
    return {now, age, stored->activeHeartRate, given.coolDownHeartRate};
}

std::optional<std::int64_t> stressTestFinalHeartRate(double bpm) {
    // NaN and infinity have no integer to round to, so they are reported as no reading.
    if (!std::isfinite(bpm)) return std::nullopt;
    return roundedInt(bpm);
}

std::ostream& operator<<(std::ostream& out, const StressTestRecoveryGrade& grade) {
    // Indexed by the enum's numeric value, so the names must stay in the order of its cases.
    static constexpr const char* names[] = {"poor", "average", "great"};
    return out << names[static_cast<int>(grade.kind)] << "(" << grade.low << ", " << grade.high
               << ")";
}

std::ostream& operator<<(std::ostream& out, const StressTestFailure& failure) {
    if (failure.kind == StressTestFailure::Case::notCooledDown) return out << "notCooledDown";
    return out << "activeHeartRateTooLow(" << failure.threshold << ")";
}

namespace {

// Prints a missing reading as "none", which keeps it apart from a measured 0.
std::ostream& printOptionalBpm(std::ostream& out, const std::optional<std::int64_t>& value) {
    if (value) return out << *value;
    return out << "none";
}

} // namespace

std::ostream& operator<<(std::ostream& out, const HeartRateZoneSummary& summary) {
    out << "{range 0..." << summary.gaugeRange.upperBound << ", active "
        << summary.activeHeartRate << ", coolDown ";
    printOptionalBpm(out, summary.coolDownHeartRate) << ", drop ";
    printOptionalBpm(out, summary.drop) << ", ideal " << summary.idealDrop << ", ";
    // The visitor is generic, so whichever alternative the outcome holds is printed by its own
    // operator above.
    std::visit([&out](const auto& outcome) { out << outcome; }, summary.outcome);
    return out << "}";
}

std::ostream& operator<<(std::ostream& out, const StressTestMeasureData& data) {
    out << "{age " << data.age << ", active " << data.activeHeartRate << ", coolDown ";
    return printOptionalBpm(out, data.coolDownHeartRate) << "}";
}
