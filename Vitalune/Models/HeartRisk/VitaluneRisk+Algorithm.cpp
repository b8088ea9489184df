/*
 * Computes a person's ten-year risk, the risks of an optimal and a worst reference profile, and a
 * score relating the first to the last. calculate is the entry: it picks one coefficient column by
 * sex and race, runs riskPercentage through computeRisk for the three profiles and stores inputs,
 * results and coefficients. A later call reuses all of that or just the reference part, depending
 * on which inputs changed. The cache and the counter are mutable state of the Algorithm object,
 * while riskPercentage is static and touches neither.
 */
#include "Vitalune/Models/HeartRisk/VitaluneRisk+Algorithm.hpp"

#include <cmath>

namespace VitaluneRisk {
namespace {

using Values = CoefficientsChart::Values;

// The reference profiles keep the person's sex, race and age.
constexpr UserParameters::ClinicData optimalClinicData{130, 100, 90, false, SmokerStatus::never,
                                                       false};
// In field order: total cholesterol 320, HDL 20, systolic pressure 200, treated, smoking,
// diabetic. These are fixed values and not a limit on input, so a user's risk can exceed the worst
// one.
constexpr UserParameters::ClinicData worstClinicData{320, 20, 200, true, SmokerStatus::yes, true};

UserParameters withClinicData(UserParameters parameters, const UserParameters::ClinicData& data) {
    parameters.clinicData = data;
    return parameters;
}

// user / worst × 100, at most 100; below 0 or not a number gives 0.
double riskScore(double userRisk, double worstRisk) {
    // A user risk of 7.5 against a worst risk of 30 gives 25, and 45 against 30 is cut to 100. NaN
    // fails the comparison with 100 and is caught by the next test, so 0 / 0 ends as 0.
    double score = userRisk / worstRisk * 100.0;
    if (score > 100.0) score = 100.0;
    if (std::isnan(score) || score < 0.0) score = 0.0;
    return score;
}

} // namespace

// Goff DC Jr et al., 2013 ACC/AHA Guideline on the Assessment of Cardiovascular Risk, the pooled
// cohort equations' coefficient table. Columns: white women, African-American women, white men,
// African-American men; cells the table leaves empty are 0.
CoefficientsChart::CoefficientsChart()
    : lnAge{-29.799, 17.114, 12.344, 2.469}, lnAgeSquared{4.884, 0, 0, 0},
      lnTotalCholesteral{13.540, 0.940, 11.853, 0.302},
      lnAgeXLnTotalCholesterol{-3.114, 0, -2.664, 0}, lnHDLC{-13.578, -18.920, -7.990, -0.307},
      lnAgeXLnHDLC{3.149, 4.475, 1.769, 0}, lnTreatedSystolicBP{2.019, 29.291, 1.797, 1.916},
      lnAgeXLnTreatedSystolic{0, -6.432, 0, 0}, lnUntreatedSystolicBP{1.957, 27.820, 1.764, 1.809},
      lnAgeXLnUntreatedSystolicBP{0, -6.087, 0, 0}, currentSmoker{7.574, 0.691, 7.837, 0.549},
      lnAgeXCurrentSmoker{-1.665, 0, -1.795, 0}, diabetes{0.661, 0.874, 0.658, 0.645},
      baselineSurvival{0.9665, 0.9533, 0.9144, 0.8954}, meanValues{-29.18, 86.61, 61.18, 19.54} {}

// The result points to a column, not to a number, so this one choice can be applied to every row
// of the chart.
CoefficientsChart::ValuesKeyPath CoefficientsChart::valuesKeyPath(Gender gender, Race race) {
    const bool black = race == Race::black;
    if (gender == Gender::female) return black ? &Values::femaleAfricanAmerican : &Values::femaleWhite;
    return black ? &Values::maleAfricanAmerican : &Values::maleWhite;
}

Coefficients CoefficientsChart::coefficients(Gender gender, Race race) const {
    const auto column = valuesKeyPath(gender, race);
    // The values are matched by position, so this list must follow the declaration order of
    // Coefficients. All fields are doubles, and two swapped lines would still compile.
    return {lnAge.*column,
            lnAgeSquared.*column,
            lnTotalCholesteral.*column,
            lnAgeXLnTotalCholesterol.*column,
            lnHDLC.*column,
            lnAgeXLnHDLC.*column,
            lnTreatedSystolicBP.*column,
            lnAgeXLnTreatedSystolic.*column,
            lnUntreatedSystolicBP.*column,
            lnAgeXLnUntreatedSystolicBP.*column,
            currentSmoker.*column,
            lnAgeXCurrentSmoker.*column,
            diabetes.*column,
            baselineSurvival.*column,
            meanValues.*column};
}

double Algorithm::riskPercentage(const UserParameters& p, const Coefficients& c) {
    const auto& clinic = p.clinicData;
    const bool female = p.gender == Gender::female;
    // Treatment decides which pair of systolic coefficients receives the pressure; the other pair
    // gets 0.0, so the reading counts once.
    const bool treated = clinic.isTreatedForHypertension;
    // Only a current smoker adds the smoking terms; former gives the same risk as never.
    const bool smoker = clinic.smokerStatus == SmokerStatus::yes;

    const double a = std::log(static_cast<double>(p.age));
    const double t = std::log(static_cast<double>(clinic.totalCholesterol));
    const double h = std::log(static_cast<double>(clinic.hdlc));
    const double s = std::log(static_cast<double>(clinic.systolicBP));

    // Every product is added, zero coefficients included: with an age of 0 a zero coefficient
    // times an infinite term gives NaN, which the score then turns into 0.
    const double terms[13][2] = {
        {c.lnAge, a},
        {c.lnAgeSquared, a * a},
        {c.lnTotalCholesteral, t},
        {c.lnAgeXLnTotalCholesterol, a * t},
        {c.lnHDLC, h},
        {c.lnAgeXLnHDLC, a * h},
        {c.lnTreatedSystolicBP, treated ? s : 0.0},
        {c.lnAgeXLnTreatedSystolic, treated && female ? a * s : 0.0},
        {c.lnUntreatedSystolicBP, treated ? 0.0 : s},
        {c.lnAgeXLnUntreatedSystolicBP, !treated && female ? a * s : 0.0},
        {c.currentSmoker, smoker ? 1.0 : 0.0},
        {c.lnAgeXCurrentSmoker, smoker ? a : 0.0},
        {c.diabetes, clinic.isDiabetes ? 1.0 : 0.0},
    };
    double sum = 0;
    for (const auto& [coefficient, term] : terms) sum += coefficient * term;
    sum -= c.meanValues;
    // When the sum equals the group's mean, exp(0) is 1 and the risk is one minus the baseline
    // survival: 0.9144 gives 8.56 percent. A sum one below the mean gives an exponent of about
    // 0.368 and a risk of about 3.2 percent.
    return (1.0 - std::pow(c.baselineSurvival, std::exp(sum))) * 100.0;
}

double Algorithm::computeRisk(const UserParameters& userParameters, const Coefficients& coefficients) {
    // A first calculation adds 3 to the count, a change of clinic answers alone adds 1, and a
    // repeated input adds nothing.
    ++computedRiskCount_;
    return riskPercentage(userParameters, coefficients);
}

RiskParameters Algorithm::calculate(const UserParameters& input) {
    if (calculationParameters_) {
        auto& cache = *calculationParameters_;
        const auto& cached = cache.userParameters;
        // Age, sex and race settle the coefficients and both reference risks, since the reference
        // profiles replace the clinic data entirely. These three must therefore match before any
        // cached part is used.
        if (cached.age == input.age && cached.gender == input.gender && cached.race == input.race) {
            if (cached.clinicData == input.clinicData) return cache.riskParameters;
            // The copy carries the optimal and worst risks over; only the user's risk and the
            // score are replaced.
            RiskParameters result = cache.riskParameters;
            result.userRiskPercentage = computeRisk(input, cache.coefficients);
            result.vitaluneRiskScore =
                riskScore(result.userRiskPercentage, result.worstRiskPercentage);
            // Input and result are stored together, so that a later identical input returns the
            // figures that belong to it.
            cache.userParameters = input;
            cache.riskParameters = result;
            return result;
        }
    }
    // Any change of age, sex or race comes here, even one such as white to hispanic that selects
    // the same column.
    const auto coefficients = coefficientsChart_.coefficients(input.gender, input.race);
    RiskParameters result;
    result.userRiskPercentage = computeRisk(input, coefficients);
    result.optimalRiskPercentage = computeRisk(withClinicData(input, optimalClinicData), coefficients);
    result.worstRiskPercentage = computeRisk(withClinicData(input, worstClinicData), coefficients);
    result.vitaluneRiskScore = riskScore(result.userRiskPercentage, result.worstRiskPercentage);
    calculationParameters_ = CalculationParameters{input, result, coefficients};
    return result;
}

} // namespace VitaluneRisk
