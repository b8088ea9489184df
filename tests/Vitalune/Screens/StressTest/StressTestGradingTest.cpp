// Grading of a stress test: brackets by age, the drop's grade, the outcome order, the result
// screen's texts and the records the measuring steps hand on.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestMeasureData.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestResultConfiguration.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using GradeCase = StressTestRecoveryGrade::Case;
using ExerciseType = StressTestExercise::ExerciseType;

// Runs heart rates through the whole grading path: a measure record makes a zone summary, the
// summary carries a grade or a failure, and the result configuration turns that into the screen's
// texts. The tests check the pieces at their limits first and then the complete path, including
// the records that the two measuring steps produce and the flow merges. One date, read once, is
// shared by the records, so that whole records can be compared for equality.
const Foundation::Date stressDate = Foundation::Date::now();

// Takes the same route as a finished test, from record to summary to texts. An empty coolDown
// stands for a second measurement without a value.
StressTestResultConfiguration configureStress(std::int64_t age, std::int64_t active,
                                        std::optional<std::int64_t> coolDown) {
    const StressTestMeasureData data{stressDate, age, active, coolDown};
    return StressTestResultConfiguration(data.makeHeartRateZoneSummary());
}

const char* const stressPoorText = "Your recovery rate is in the lowest 25% of users in your age range. "
                             "Get active to improve and try again!";
const char* const stressAverageText =
    "Your recovery rate is average for your age range. Push yourself to improve and try again!";
const char* const stressGreatText =
    "Your recovery rate is in the top 25% of your age range. Keep up the great work!";
const char* const stressNotCooledText = "There was a problem running your test. Please remember to cool "
                                  "down between measurements. Please try again.";

// The threshold is part of the text, so comparing the text also checks the number that was
// calculated for the age.
std::string stressTooLowText(int threshold) {
    return "There was a problem running your test. Your active heart rate needs to be above " +
           std::to_string(threshold) + " bmp to show a meaningful result. Please try again.";
}

TEST(StressTestGradingTest, AgeBracketsChangeAtFortySixtyAndSeventy) {
    struct Case {
        std::int64_t age, low, high;
    };
    // Each bracket is tested at its first and last age here, so a limit moved by one year fails:
    // 39 still gives 8-14 and 40 already 8-13.
    const Case cases[] = {{13, 8, 14}, {39, 8, 14}, {40, 8, 13}, {59, 8, 13},
                          {60, 6, 11}, {69, 6, 11}, {70, 5, 10}, {80, 5, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        // The drop of 9 is arbitrary; low and high depend on the age alone.
        const auto grade = stressTestRecoveryGrade(c.age, 9);
        EXPECT_EQ(grade.low, c.low);
        EXPECT_EQ(grade.high, c.high);
    }
}

TEST(StressTestGradingTest, DropsAtTheBracketBoundsGradeWithBothBoundsAverage) {
    struct Case {
        std::int64_t drop;
        GradeCase grade;
        const char* shortText;
        const char* range;
        const char* text;
    };
    // Age 45: bracket 8-13, threshold 87; the active rate 150 is well above it.
    const Case cases[] = {{7, GradeCase::poor, "Poor", "<8", stressPoorText},
                          {8, GradeCase::average, "Average", "8-13", stressAverageText},
                          {13, GradeCase::average, "Average", "8-13", stressAverageText},
                          {14, GradeCase::great, "Great", ">13", stressGreatText}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        EXPECT_EQ(stressTestRecoveryGrade(45, c.drop).kind, c.grade);
        // The cool-down rate is worked back from the wanted drop: 150 - 7 = 143 for the first
        // case.
        const auto configuration = configureStress(45, 150, 150 - c.drop);
        EXPECT_EQ(configuration.gradeShortText, c.shortText);
        EXPECT_EQ(configuration.gradeRangeString, c.range);
        EXPECT_EQ(configuration.gradeText, c.text);
        // The ideal drop is the bracket's upper bound with a plus sign, the same for each drop at
        // this age.
        EXPECT_EQ(configuration.idealDropString, "13+");
        EXPECT_EQ(configuration.actualDropString, std::to_string(c.drop));
        EXPECT_TRUE(configuration.isSuccess);
    }
}

TEST(StressTestGradingTest, WorkedExamplesGiveTheirTextsAndErrors) {
    struct Case {
        const char* name;
        std::int64_t age, active;
        std::optional<std::int64_t> coolDown;
        // The gauge ends at the age's maximum rate, 220 - age: 175 at 45, 190 at 30 and 155 at 65.
        std::int64_t gaugeTop;
        const char* shortText;
        const char* range;
        // A std::string, unlike the other texts, because the too-low message is put together at
        // run time.
        std::string text;
        const char* ideal;
        const char* drop;
        bool success;
    };
    // The failures have an order. At 45 the threshold is 175 / 2 = 87, and an active rate of 87 is
    // not above it; the drop of 17 would be "Great", but the too-low error comes first. At 30 the
    // threshold is 95, so 95 without a cool-down also reports too low rather than not cooled down.
    const Case cases[] = {
        {"average at 45", 45, 120, 110, 175, "Average", "8-13", stressAverageText, "13+", "10", true},
        {"too low wins over a good cool-down", 45, 87, 70, 175, "Error", "XX - XX", stressTooLowText(87),
         "13+", "17", false},
        {"equal cool-down has not cooled down", 30, 150, 150, 190, "Error", "XX - XX",
         stressNotCooledText, "14+", "0", false},
        {"one below is a poor drop", 30, 150, 149, 190, "Poor", "<8", stressPoorText, "14+", "1", true},
        {"great at 65", 65, 130, 118, 155, "Great", ">11", stressGreatText, "11+", "12", true},
        {"no cool-down value", 30, 150, std::nullopt, 190, "Error", "XX - XX", stressNotCooledText,
         "14+", "-", false},
        {"rising cool-down", 30, 150, 155, 190, "Error", "XX - XX", stressNotCooledText, "14+", "-5",
         false},
        {"too low without cool-down", 30, 95, std::nullopt, 190, "Error", "XX - XX",
         stressTooLowText(95), "14+", "-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto configuration = configureStress(c.age, c.active, c.coolDown);
        EXPECT_EQ(configuration.gaugeRange, (StressTestClosedRange{0, c.gaugeTop}));
        EXPECT_EQ(configuration.activeHeartRate, c.active);
        // The measured rates are kept in the configuration even when the outcome is an error.
        EXPECT_EQ(configuration.coolDownHearRate, c.coolDown);
        EXPECT_EQ(configuration.gradeShortText, c.shortText);
        EXPECT_EQ(configuration.gradeRangeString, c.range);
        EXPECT_EQ(configuration.gradeText, c.text);
        EXPECT_EQ(configuration.idealDropString, c.ideal);
        // The drop is shown for failures too, as "17", "0" or "-5"; "-" appears when there is no
        // cool-down rate to subtract.
        EXPECT_EQ(configuration.actualDropString, c.drop);
        EXPECT_EQ(configuration.activeHearRateString, std::to_string(c.active));
        EXPECT_EQ(configuration.isSuccess, c.success);
    }
}

TEST(StressTestGradingTest, ThresholdIsHalfTheMaximumRoundedDown) {
    // Age 41: maximum 179, threshold 89.
    const auto at89 = StressTestMeasureData{stressDate, 41, 89, 70}.makeHeartRateZoneSummary();
    // The failure carries the threshold, 179 / 2 = 89 after rounding down, and a rate equal to it
    // is still too low.
    EXPECT_EQ(at89.outcome,
              (HeartRateZoneSummary::Outcome{StressTestFailure{
                  StressTestFailure::Case::activeHeartRateTooLow, 89}}));
    // One beat more is graded: 90 is above 89.
    const auto at90 = StressTestMeasureData{stressDate, 41, 90, 80}.makeHeartRateZoneSummary();
    EXPECT_TRUE(at90.isGraded()) << at90;
    // The decision to go on to the cool-down uses the same strict comparison as the grading, so a
    // test that goes on cannot end as too low afterwards.
    EXPECT_FALSE(StressTestMeasureData::goesOnToCoolDown(41, 89));
    EXPECT_TRUE(StressTestMeasureData::goesOnToCoolDown(41, 90));
    // Age 40: maximum 180, exactly half ends the test after the first measurement.
    EXPECT_FALSE(StressTestMeasureData::goesOnToCoolDown(40, 90));
    EXPECT_TRUE(StressTestMeasureData::goesOnToCoolDown(40, 91));
}

TEST(StressTestGradingTest, MeasuringStepsHandOnTheirRatesAndTheFlowMergesThem) {
    // The active step fills the active rate and leaves the cool-down empty; 125 is above the
    // threshold of 90, so the flow continues.
    const auto active = StressTestMeasureData::completed(ExerciseType::active, 40, stressDate, 125);
    EXPECT_EQ(active.record, (StressTestMeasureData{stressDate, 40, 125, std::nullopt}));
    EXPECT_TRUE(active.goToNextMeasure);
    // Exactly at the threshold for age 40, so there is no second measurement.
    const auto low = StressTestMeasureData::completed(ExerciseType::active, 40, stressDate, 90);
    EXPECT_FALSE(low.goToNextMeasure);

    // The cool-down step does not know the active rate and puts 0 in its place; the merge must
    // take the real one from the stored record. It is the last step, so it never leads to another.
    const auto coolDown = StressTestMeasureData::completed(ExerciseType::coolDown, 40, stressDate, 114);
    EXPECT_EQ(coolDown.record, (StressTestMeasureData{stressDate, 40, 0, 114}));
    EXPECT_FALSE(coolDown.goToNextMeasure);

    const auto later = stressDate.addingTimeInterval(60);
    // With nothing stored yet the new record is taken over as it is, keeping its own date rather
    // than the later one.
    const auto first = StressTestMeasureData::storing(std::nullopt, active.record, 40, later);
    EXPECT_EQ(first, active.record);
    const auto merged = StressTestMeasureData::storing(first, coolDown.record, 40, later);
    // The merged record has the later date, the active rate of the first record and the cool-down
    // rate of the second.
    EXPECT_EQ(merged, (StressTestMeasureData{later, 40, 125, 114}));
    const auto result = StressTestResultConfiguration(merged.makeHeartRateZoneSummary());
    // 125 - 114 = 11, inside the bracket 8-13 for age 40.
    EXPECT_EQ(result.gradeShortText, "Average");
    EXPECT_EQ(result.gradeRangeString, "8-13");
    EXPECT_EQ(result.actualDropString, "11");
}

TEST(StressTestGradingTest, NonFiniteFinalRatesAreNeverGraded) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN and the infinities have no integer value, so they become an absent rate instead of being
    // converted.
    EXPECT_EQ(stressTestFinalHeartRate(nan), std::nullopt);
    EXPECT_EQ(stressTestFinalHeartRate(inf), std::nullopt);
    EXPECT_EQ(stressTestFinalHeartRate(-inf), std::nullopt);
    // Halves go up: 124.5 gives 125, where rounding to the even neighbour would give 124.
    EXPECT_EQ(stressTestFinalHeartRate(124.5), 125);
    EXPECT_EQ(stressTestFinalHeartRate(124.49), 124);

    // An active rate that is not a number counts as 0: the too-low error, no cool-down.
    const auto active = StressTestMeasureData::completed(ExerciseType::active, 40, stressDate,
                                                         stressTestFinalHeartRate(nan));
    EXPECT_EQ(active.record.activeHeartRate, 0);
    EXPECT_FALSE(active.goToNextMeasure);
    const auto tooLow = StressTestResultConfiguration(active.record.makeHeartRateZoneSummary());
    // At age 40 the maximum is 180 and the threshold 90, which the rate of 0 does not reach.
    EXPECT_EQ(tooLow.gradeText, stressTooLowText(90));
    EXPECT_FALSE(tooLow.isSuccess);

    // A cool-down rate that is not a number stays absent: never a false "Great".
    const auto first = StressTestMeasureData::completed(ExerciseType::active, 40, stressDate, 150).record;
    // The missing rate has to pass through both the record and the merge as absent. Read as 0, it
    // would make a drop of 150 - 0 = 150, far above the upper bound of 13.
    const auto coolDown = StressTestMeasureData::completed(ExerciseType::coolDown, 40, stressDate,
                                                           stressTestFinalHeartRate(nan));
    const auto merged = StressTestMeasureData::storing(first, coolDown.record, 40, stressDate);
    EXPECT_EQ(merged.coolDownHeartRate, std::nullopt);
    const auto result = StressTestResultConfiguration(merged.makeHeartRateZoneSummary());
    EXPECT_EQ(result.gradeText, stressNotCooledText);
    EXPECT_EQ(result.actualDropString, "-");
    EXPECT_FALSE(result.isSuccess);
}

TEST(StressTestGradingTest, ExercisesCarryTheirFixedTexts) {
    // Compares the whole content, so image, title and message must all belong to the same exercise
    // type.
    EXPECT_EQ(StressTestExercise::infoAlertContent(ExerciseType::active),
              (StressTestExercise::InfoAlertContent{
                  "Stress/Exercise/ico_active", "Active Heart Rate",
                  "Now, we need to measure your active heart rate."}));
    EXPECT_EQ(StressTestExercise::infoAlertContent(ExerciseType::coolDown),
              (StressTestExercise::InfoAlertContent{
                  "Stress/Exercise/ico_cool_down", "Cool Down",
                  "Now, we need another heart rate to measure the difference."}));
    EXPECT_EQ(StressTestExercise::completedContent(ExerciseType::active).title, "Active State");
    EXPECT_EQ(StressTestExercise::completedContent(ExerciseType::coolDown).image,
              "Stress/Exercise/ico_cool_down_completed");
}

#ifndef NDEBUG
// Built in debug configurations alone, because assert() is compiled out when NDEBUG is defined and
// nothing would stop the process.
TEST(StressTestGradingDeathTest, AgesOutsideThePlausibleRangeStop) {
    // One above the upper limit: 220 - 221 would give a maximum rate of -1. The extra parentheses
    // are needed because the preprocessor would otherwise split the macro's arguments at the
    // commas inside the braces.
    EXPECT_DEATH((void)(StressTestMeasureData{stressDate, 221, 150, 140}.makeHeartRateZoneSummary()),
                 "age lies in 13...220");
    // Below the lower limit of 13, the wheel's first age. The expected text is matched as a
    // pattern, in which each dot stands for any character.
    EXPECT_DEATH((void)(StressTestMeasureData{stressDate, 5, 150, 140}.makeHeartRateZoneSummary()),
                 "age lies in 13...220");
}
#endif

} // namespace
