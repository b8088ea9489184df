/*
 * Turns the answers of the test into what the result page says. Answers are merged one step at a
 * time into a single set of parameters, and these, with the calculated risk, are run through two
 * lists of tests that pick the factor and advice texts. Texts and tests are linked by position
 * alone, so a row moved in a table needs the same move in its test list. The last functions turn
 * an age, a skip count or a risk percentage into a note, a band or a text.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRules.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace HeartRiskTest {

namespace {

using VitaluneRisk::RiskParameters;
using VitaluneRisk::UserParameters;
using Test = std::function<bool(const UserParameters&)>;

struct TextKeys {
    std::int64_t rank;
    const char* title;
    const char* body;
};

// Row n belongs to test n in makeRiskFactors. Ranks fall from 8 to 1, so sorting leaves the rows
// in this order. Titles repeat and can't identify a factor: with cholesterol 220 and HDL 55 the
// second and the last row both apply, under the same title.
constexpr std::array<TextKeys, 8> factorKeys{{
    {8, "heart_risk_age", "heart_risk_cardivascular_needs_maintenance"},
    {7, "heart_risk_high_cholesterol", "heart_risk_cholesterol_very_high"},
    {6, "heart_risk_high_cholesterol", "heart_risk_cholesterol_low"},
    {5, "heart_risk_smoking", "heart_risk_smoking_causes_to_death"},
    {4, "heart_risk_diabetes", "heart_risk_high_blood_sugar"},
    {3, "heart_risk_high_bp", "heart_risk_hypertension_also_called"},
    {2, "heart_risk_high_bp", "heart_risk_you_have_high_bp"},
    {1, "heart_risk_high_cholesterol", "heart_risk_hdl_cholesterol_high"},
}};

// Row n belongs to test n in makeAdvice. Ranks rise here, so the sorted advice comes out in
// reverse: stress management leads when it applies and statin therapy closes the list.
constexpr std::array<TextKeys, 8> adviceKeys{{
    {1, "heart_risk_statin_therapy", "heart_risk_statin_therapy_description"},
    {2, "heart_risk_statin_therapy_wiht_diabetes", "heart_risk_statin_therapy_wiht_diabetes_description"},
    {3, "heart_risk_improve_diet", "heart_risk_improve_diet_description"},
    {4, "heart_risk_quitting_smoking", "heart_risk_quitting_smoking_description"},
    {5, "heart_risk_control_bp", "heart_risk_control_bp_description"},
    {6, "heart_risk_control_bp", "heart_risk_control_bp_medication_description"},
    {7, "heart_risk_physical_activity", "heart_risk_physical_activity_description"},
    {8, "heart_risk_stress_management", "heart_risk_stress_management_description"},
}};

template <typename Item>
std::vector<Item> localizedItems(const std::array<TextKeys, 8>& keys) {
    std::vector<Item> items;
    items.reserve(keys.size());
    for (const auto& key : keys) {
        // The braces rely on Item holding rank, title and body in that order; title and body
        // swapped there would still compile.
        items.push_back(Item{key.rank, localized(key.title), localized(key.body)});
    }
    return items;
}

// Pairs the n-th text with the n-th test and keeps the ones that hold, highest rank first.
template <typename Item>
std::vector<Item> applicable(const std::vector<Item>& texts, const std::array<Test, 8>& tests,
                             const UserParameters& parameters) {
    std::vector<Item> items;
    // Stops at the shorter list, so with fewer than eight texts the remaining tests are not run
    // and no index leaves the vector.
    const std::size_t count = std::min(texts.size(), tests.size());
    for (std::size_t n = 0; n < count; ++n) {
        if (tests[n](parameters)) {
            items.push_back(texts[n]);
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.rank > b.rank; });
    return items;
}

} // namespace

// These values matter wherever no answer replaces them. Systolic 130 already meets the >= 130
// factor test, which is why a skipped systolic step needs its own flag, while cholesterol 200
// stays just under the > 200 tests. Age 20 lasts only until the first applyStepParameters call.
UserParameters defaultUserParameters() {
    UserParameters parameters;
    parameters.gender = Gender::male;
    parameters.race = Race::white;
    parameters.age = 20;
    parameters.clinicData = {.totalCholesterol = 200,
                             .hdlc = 100,
                             .systolicBP = 130,
                             .isTreatedForHypertension = false,
                             .smokerStatus = SmokerStatus::never,
                             .isDiabetes = false};
    return parameters;
}

void applyStepParameters(UserParameters& parameters, const VitaluneRisk::StepUserParameters& step,
                         const VitaluneUser* profile) {
    // Both fields are overwritten on each call, even when the step carries no answer. The fallback
    // age of 40 is the lowest that gets no age note from resultNoteKey.
    parameters.gender = profile != nullptr && profile->gender ? *profile->gender : Gender::male;
    parameters.age = profile != nullptr && profile->age ? static_cast<int>(*profile->age) : 40;
    // An unset field keeps what earlier steps left, so the steps add up: an answer holding only
    // HDL 45 changes hdlc and leaves the cholesterol total as it was.
    parameters.race = step.race.value_or(parameters.race);
    if (!step.clinicData) {
        return;
    }
    const auto& answer = *step.clinicData;
    auto& clinic = parameters.clinicData;
    clinic.totalCholesterol = answer.totalCholesterol.value_or(clinic.totalCholesterol);
    clinic.hdlc = answer.hdlc.value_or(clinic.hdlc);
    clinic.systolicBP = answer.systolicBP.value_or(clinic.systolicBP);
    clinic.isTreatedForHypertension =
        answer.isTreatedForHypertension.value_or(clinic.isTreatedForHypertension);
    clinic.smokerStatus = answer.smokerStatus.value_or(clinic.smokerStatus);
    clinic.isDiabetes = answer.isDiabetes.value_or(clinic.isDiabetes);
}

// The other steps need no flag here: HDL 100, no smoking, no diabetes and no treatment, left at
// their defaults, fail their own factor tests.
SkippedSteps skippedSteps(const std::vector<Step>& ignoredSteps) {
    const auto contains = [&](Step step) {
        return std::find(ignoredSteps.begin(), ignoredSteps.end(), step) != ignoredSteps.end();
    };
    return {.cholesterol = contains(Step::cholesterol), .systolic = contains(Step::systolicbp)};
}

std::vector<HeartRiskFactor> defaultRiskFactors() {
    return localizedItems<HeartRiskFactor>(factorKeys);
}

std::vector<HeartRiskAdvice> defaultAdvice() {
    return localizedItems<HeartRiskAdvice>(adviceKeys);
}

std::vector<HeartRiskFactor> makeRiskFactors(const UserParameters& parameters,
                                             const std::vector<HeartRiskFactor>& texts,
                                             bool skippedCholesterol, bool skippedSystolic) {
    // The order must match factorKeys. The skip flags are captured by value, and the cholesterol
    // flag silences the second and the last test but not the HDL test between them.
    const std::array<Test, 8> tests{
        [](const UserParameters& p) { return p.age > 50; },
        [=](const UserParameters& p) { return !skippedCholesterol && p.clinicData.totalCholesterol > 200; },
        [](const UserParameters& p) { return p.clinicData.hdlc <= 50; },
        [](const UserParameters& p) { return p.clinicData.smokerStatus == SmokerStatus::yes; },
        [](const UserParameters& p) { return p.clinicData.isDiabetes; },
        [=](const UserParameters& p) {
            // This test and the next differ only in treatment, so at most one holds: systolic 140
            // gives the rank 3 text when untreated and the rank 2 text when treated.
            return !skippedSystolic && p.clinicData.systolicBP >= 130 &&
                   !p.clinicData.isTreatedForHypertension;
        },
        [=](const UserParameters& p) {
            return !skippedSystolic && p.clinicData.isTreatedForHypertension &&
                   p.clinicData.systolicBP >= 130;
        },
        [=](const UserParameters& p) {
            const auto& c = p.clinicData;
            // HDL is checked before the division, which rules out a zero divisor and keeps this
            // test from holding together with the HDL <= 50 one. The casts keep the fraction: 220
            // / 60 is 3.67 and passes, where whole-number division would give 3 and fail.
            return !skippedCholesterol && c.totalCholesterol >= 201 && c.totalCholesterol <= 240 &&
                   c.hdlc >= 51 &&
                   static_cast<double>(c.totalCholesterol) / static_cast<double>(c.hdlc) >= 3.5;
        },
    };
    return applicable(texts, tests, parameters);
}

std::vector<HeartRiskAdvice> makeAdvice(const UserParameters& parameters,
                                        const std::vector<HeartRiskAdvice>& texts,
                                        const RiskParameters& risk) {
    // NaN compares false, so a user risk that is not a number passes neither risk test.
    const bool highRisk = risk.userRiskPercentage >= 7.5;
    // The order must match adviceKeys. No skip flags reach these tests, so they read default
    // values like real answers; the untouched defaults (200, 100, 130) pass none of them, whatever
    // the risk.
    const std::array<Test, 8> tests{
        [=](const UserParameters& p) {
            // Diabetes decides between the two statin texts, so they can't appear together, and
            // the diabetic one ignores cholesterol. The limit uses the unrounded risk: 7.46 is
            // shown as 7.5% but doesn't count as high.
            return highRisk && p.clinicData.totalCholesterol > 200 && !p.clinicData.isDiabetes;
        },
        [=](const UserParameters& p) { return highRisk && p.clinicData.isDiabetes; },
        [](const UserParameters& p) { return p.clinicData.totalCholesterol > 200; },
        [](const UserParameters& p) { return p.clinicData.smokerStatus == SmokerStatus::yes; },
        [](const UserParameters& p) {
            // Strictly above 130, unlike the factor tests: a systolic value of exactly 130 can
            // list a blood pressure factor without any blood pressure advice.
            return p.clinicData.systolicBP > 130 && !p.clinicData.isTreatedForHypertension;
        },
        [](const UserParameters& p) {
            return p.clinicData.isTreatedForHypertension && p.clinicData.systolicBP > 130;
        },
        [](const UserParameters& p) { return p.clinicData.hdlc < 100 || p.clinicData.systolicBP < 130; },
        [](const UserParameters& p) { return p.clinicData.systolicBP > 130; },
    };
    return applicable(texts, tests, parameters);
}

ResultContent storedResultContent(const HeartRiskTestResult& stored,
                                  VitaluneRisk::Algorithm& algorithm) {
    ResultContent content;
    content.userParameters = stored.userParameters;
    // Has to run before makeAdvice, which reads the fresh risk from content.
    content.riskParameters = algorithm.calculate(stored.userParameters);
    content.riskFactors = makeRiskFactors(stored.userParameters, defaultRiskFactors(),
                                          stored.skippedCholesterolStep, stored.skippedSystolicStep);
    content.advice = makeAdvice(stored.userParameters, defaultAdvice(), content.riskParameters);
    content.ignoredStepCount = static_cast<int>(stored.ignoreQuestionNumbers);
    content.date = stored.date;
    return content;
}

// The skip check comes first and hides the age note: age 35 with one skipped step gets the
// accuracy text. Without skips, 79 gets no note and 80 does. The views point at string literals,
// so they stay valid.
std::optional<std::string_view> resultNoteKey(int ignoredStepCount, int age) {
    if (ignoredStepCount >= 1) {
        return "heart_risk_result_may_not_accurate";
    }
    if (age < 40 || age >= 80) {
        return "heart_risk_test_based_on_research";
    }
    return std::nullopt;
}

RiskBand riskBand(double userRisk) {
    constexpr RiskBand low{"hrv_low", "secondary_green", "secondary_light_green", "Heart_risk_rating_green"};
    constexpr RiskBand medium{"heart_risk_medium", "secondary_orange", "secondary_light_orange", ""};
    constexpr RiskBand high{"heart_risk_high", "secondary_red", "secondary_light_red", ""};
    // Takes the band by value, so the shared constants keep their empty animation name and only
    // the returned copy is filled in.
    const auto with = [](RiskBand band, std::string_view animation) {
        band.animationName = animation;
        return band;
    };
    // Each limit belongs to the band above it: 5 is medium, while 4.96 is low although its text
    // reads 5.0%. A value that is not a number fails each comparison and ends in the last band.
    if (userRisk < 5) return low;
    if (userRisk < 10) return with(medium, "Heart_risk_rating_orange_1");
    if (userRisk < 20) return with(medium, "Heart_risk_rating_orange_2");
    if (userRisk < 50) return with(high, "Heart_risk_rating_red_1");
    if (userRisk < 75) return with(high, "Heart_risk_rating_red_2");
    return with(high, "Heart_risk_rating_red_3");
}

// Repeats the names used in riskBand by hand, so a band added or renamed there must be changed
// here too.
std::array<std::string_view, 6> riskBandAnimationNames() {
    return {"Heart_risk_rating_green", "Heart_risk_rating_orange_1", "Heart_risk_rating_orange_2",
            "Heart_risk_rating_red_1", "Heart_risk_rating_red_2",    "Heart_risk_rating_red_3"};
}

double roundedRisk(double percentage) {
    // 7.25 becomes 72.5, then 73, then 7.3; formatting 7.25 directly with one decimal can give
    // 7.2, because printf may round a tie to the even digit.
    return std::round(percentage * 10.0) / 10.0;
}

std::string riskPercentText(double percentage) {
    char text[64];
    // The value is already rounded, so the format only fixes the number of decimals: 100 gives
    // "100.0%". snprintf cuts off anything beyond the buffer and still terminates it, and the
    // decimal sign follows the C locale.
    std::snprintf(text, sizeof text, "%.1f%%", roundedRisk(percentage));
    return text;
}

} // namespace HeartRiskTest
