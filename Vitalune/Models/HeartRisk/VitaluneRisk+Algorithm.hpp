#pragma once
// The ten-year risk of a first hard cardiovascular event by the pooled cohort equations, with the
// risks of an optimal and a worst profile of the same sex, race and age and a 0-100 score. The
// `Algorithm` keeps the last calculation so that changing only clinic answers spares the coefficient
// selection and the two reference risks. Plain values; one Algorithm is used from one thread.

#include "Vitalune/Models/HeartRisk/VitaluneRisk+UserParameters.hpp"

#include <optional>

namespace VitaluneRisk {

// One coefficient set; the field names are those of the published table.
struct Coefficients {
    double lnAge = 0;
    double lnAgeSquared = 0;
    double lnTotalCholesteral = 0;
    double lnAgeXLnTotalCholesterol = 0;
    double lnHDLC = 0;
    double lnAgeXLnHDLC = 0;
    double lnTreatedSystolicBP = 0;
    double lnAgeXLnTreatedSystolic = 0;
    double lnUntreatedSystolicBP = 0;
    double lnAgeXLnUntreatedSystolicBP = 0;
    double currentSmoker = 0;
    double lnAgeXCurrentSmoker = 0;
    double diabetes = 0;
    double baselineSurvival = 0;
    double meanValues = 0;

    bool operator==(const Coefficients&) const = default;
};

// The published coefficient table: one row per coefficient, one column per sex and race group.
struct CoefficientsChart {
    struct Values {
        double femaleWhite = 0;
        double femaleAfricanAmerican = 0;
        double maleWhite = 0;
        double maleAfricanAmerican = 0;
    };
    using ValuesKeyPath = double Values::*;

    Values lnAge;
    Values lnAgeSquared;
    Values lnTotalCholesteral;
    Values lnAgeXLnTotalCholesterol;
    Values lnHDLC;
    Values lnAgeXLnHDLC;
    Values lnTreatedSystolicBP;
    Values lnAgeXLnTreatedSystolic;
    Values lnUntreatedSystolicBP;
    Values lnAgeXLnUntreatedSystolicBP;
    Values currentSmoker;
    Values lnAgeXCurrentSmoker;
    Values diabetes;
    Values baselineSurvival;
    Values meanValues;

    // Every chart holds the published table.
    CoefficientsChart();

    // Black people use the African-American column of their sex; every other race the White one.
    [[nodiscard]] static ValuesKeyPath valuesKeyPath(Gender gender, Race race);
    [[nodiscard]] Coefficients coefficients(Gender gender, Race race) const;
};

struct RiskParameters {
    double userRiskPercentage = 0;
    double optimalRiskPercentage = 0;
    double worstRiskPercentage = 0;
    double vitaluneRiskScore = 0; // user risk as a share of the worst risk, 0-100

    bool operator==(const RiskParameters&) const = default;
};

class Algorithm {
public:
    // The ten-year risk in percent. Inputs are used without range limits: a value of 0 or below
    // gives an infinite or not-a-number risk.
    [[nodiscard]] static double riskPercentage(const UserParameters& userParameters,
                                               const Coefficients& coefficients);
    // The risks and score of `userParameters`; reuses the last calculation where it can.
    RiskParameters calculate(const UserParameters& userParameters);

    [[nodiscard]] const CoefficientsChart& coefficientsChart() const { return coefficientsChart_; }
    // How many risks have been computed, for checking the cache.
    [[nodiscard]] int computedRiskCount() const { return computedRiskCount_; }

private:
    struct CalculationParameters {
        UserParameters userParameters;
        RiskParameters riskParameters;
        Coefficients coefficients;
    };

    double computeRisk(const UserParameters& userParameters, const Coefficients& coefficients);

    std::optional<CalculationParameters> calculationParameters_;
    CoefficientsChart coefficientsChart_;
    int computedRiskCount_ = 0;
};

} // namespace VitaluneRisk
