#pragma once
// What the heart-risk test decides from its answers, apart from any screen: the default answers,
// the merge of one answer into the inputs, the skip flags, the key risk
// factors and the advice that apply, and the result page's note, risk band and percentage text.
// Plain values and pure functions, any thread (the default texts read the strings table).

#include "Vitalune/Models/HeartRisk/HeartRiskFactors.hpp"
#include "Vitalune/Models/HeartRisk/VitaluneRisk+Algorithm.hpp"
#include "Vitalune/Models/HeartRisk/VitaluneRisk+UserParameters.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStep.hpp"

#include "Foundation/Date.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HeartRiskTestResult;
struct VitaluneUser;

namespace HeartRiskTest {

// Male, white, 20; cholesterol 200, HDL 100, systolic 130, untreated, never smoked, no diabetes.
[[nodiscard]] VitaluneRisk::UserParameters defaultUserParameters();

// Merges one answer: gender and age always come from the profile (male and 40 without one or
// without the field); the race and each clinic field take the answer's value when it has one.
void applyStepParameters(VitaluneRisk::UserParameters& parameters,
                         const VitaluneRisk::StepUserParameters& step,
                         const VitaluneUser* profile);

// Only a skipped cholesterol step and a skipped systolic step change which factors apply.
struct SkippedSteps {
    bool cholesterol = false;
    bool systolic = false;

    bool operator==(const SkippedSteps&) const = default;
};
[[nodiscard]] SkippedSteps skippedSteps(const std::vector<Step>& ignoredSteps);

// The eight factor and eight advice texts in the order of their tests, localised at each call.
[[nodiscard]] std::vector<HeartRiskFactor> defaultRiskFactors();
[[nodiscard]] std::vector<HeartRiskAdvice> defaultAdvice();

// The n-th text goes with the n-th test; the items whose test holds, highest rank first (stable).
// Texts beyond the eighth have no test and are left out.
[[nodiscard]] std::vector<HeartRiskFactor> makeRiskFactors(const VitaluneRisk::UserParameters& parameters,
                                                           const std::vector<HeartRiskFactor>& texts,
                                                           bool skippedCholesterol, bool skippedSystolic);
// As above; a user risk that is not a number passes none of the risk tests.
[[nodiscard]] std::vector<HeartRiskAdvice> makeAdvice(const VitaluneRisk::UserParameters& parameters,
                                                      const std::vector<HeartRiskAdvice>& texts,
                                                      const VitaluneRisk::RiskParameters& risk);

// What the result page shows for one test.
struct ResultContent {
    VitaluneRisk::UserParameters userParameters;
    std::vector<HeartRiskFactor> riskFactors;
    std::vector<HeartRiskAdvice> advice;
    int ignoredStepCount = 0;
    Foundation::Date date;
    VitaluneRisk::RiskParameters riskParameters;
};
// A stored result reopened: its answers, date and skipped count, the risk calculated anew (the
// stored risks are not read), factors chosen with the stored skip flags and advice with the new risk.
[[nodiscard]] ResultContent storedResultContent(const HeartRiskTestResult& stored,
                                                VitaluneRisk::Algorithm& algorithm);

// The note above the rating: low accuracy when a step was skipped, else the research range when
// the age is below 40 or 80 and over, else none. Gives the key.
[[nodiscard]] std::optional<std::string_view> resultNoteKey(int ignoredStepCount, int age);

// The look of a user risk, chosen on the unrounded percentage.
struct RiskBand {
    std::string_view stateKey;        // "hrv_low", "heart_risk_medium", "heart_risk_high"
    std::string_view colourName;      // state word and user value
    std::string_view tileColourName;  // user tile background
    std::string_view animationName;   // "Heart_risk_rating_*"

    bool operator==(const RiskBand&) const = default;
};
[[nodiscard]] RiskBand riskBand(double userRisk);
// Every band animation name, lowest band first.
[[nodiscard]] std::array<std::string_view, 6> riskBandAnimationNames();

// Ten times the value rounded half away from zero, divided by ten.
[[nodiscard]] double roundedRisk(double percentage);
// The rounded value with exactly one decimal and "%": 7 → "7.0%", 7.46 → "7.5%".
[[nodiscard]] std::string riskPercentText(double percentage);

} // namespace HeartRiskTest
