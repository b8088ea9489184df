/*
 * Turns a graded summary into the strings the result screen shows. The constructor copies the raw
 * figures, then std::visit hands the stored outcome to the gradeTexts overload for its type, so a
 * grade and a failure fill the same three texts. The ideal and actual drops are formatted apart
 * from that choice, so they are filled for failures too.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestResultConfiguration.hpp"

#include <ostream>

namespace {

struct GradeTexts {
    std::string shortText;
    std::string range;
    std::string text;
};

// With bounds 12 and 20 the range reads "<12" for poor, "12-20" for average and ">20" for great,
// so the printed bounds match the grading, where both ends count as average.
GradeTexts gradeTexts(const StressTestRecoveryGrade& grade) {
    using Case = StressTestRecoveryGrade::Case;
    switch (grade.kind) {
    case Case::poor:
        return {"Poor", "<" + std::to_string(grade.low),
                "Your recovery rate is in the lowest 25% of users in your age range. Get active to "
                "improve and try again!"};
    case Case::average:
        return {"Average", std::to_string(grade.low) + "-" + std::to_string(grade.high),
                "Your recovery rate is average for your age range. Push yourself to improve and "
                "try again!"};
    case Case::great:
        return {"Great", ">" + std::to_string(grade.high),
                "Your recovery rate is in the top 25% of your age range. Keep up the great work!"};
    }
    // Reached only when `kind` holds none of the three cases; the texts are then empty.
    return {};
}

GradeTexts gradeTexts(const StressTestFailure& failure) {
    // The threshold is put into the sentence only for a too-low active rate; for notCooledDown it
    // is 0 and stays out of the text.
    const std::string reason =
        failure.kind == StressTestFailure::Case::notCooledDown
            ? std::string("Please remember to cool down between measurements.")
            : "Your active heart rate needs to be above " + std::to_string(failure.threshold) +
                  " bmp to show a meaningful result.";
    return {"Error", "XX - XX",
            "There was a problem running your test. " + reason + " Please try again."};
}

} // namespace

StressTestResultConfiguration::StressTestResultConfiguration(const HeartRateZoneSummary& result)
    : gaugeRange(result.gaugeRange), activeHeartRate(result.activeHeartRate),
      coolDownHearRate(result.coolDownHeartRate) {
    const auto grade = std::visit([](const auto& outcome) { return gradeTexts(outcome); },
                                  result.outcome);
    gradeShortText = grade.shortText;
    gradeRangeString = grade.range;
    gradeText = grade.text;
    idealDropString = std::to_string(result.idealDrop) + "+";
    // A missing drop shows as "-", while a drop of 0 shows as "0".
    actualDropString = result.drop ? std::to_string(*result.drop) : "-";
    activeHearRateString = std::to_string(result.activeHeartRate);
    isSuccess = result.isGraded();
}

std::ostream& operator<<(std::ostream& out, const StressTestResultConfiguration& c) {
    return out << "{" << c.gradeShortText << ", range \"" << c.gradeRangeString << "\", ideal \""
               << c.idealDropString << "\", drop \"" << c.actualDropString << "\", active \""
               << c.activeHearRateString << "\", success " << c.isSuccess << "}";
}
