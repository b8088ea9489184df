#include "Vitalune/Models/HeartRisk/HeartRiskEstimate.hpp"

#include "Vitalune/Models/HeartRisk/VitaluneRisk+Algorithm.hpp"

std::optional<double> estimateOptimalHeartRisk(const std::optional<VitaluneUser>& user) {
    if (!user || !user->gender || !user->age) return std::nullopt;
    const VitaluneRisk::UserParameters parameters{
        *user->gender, user->race.value_or(Race::white), static_cast<int>(*user->age),
        {200, 100, 130, false, SmokerStatus::never, false}};
    // A fresh calculator: the result depends on sex, race and age only.
    VitaluneRisk::Algorithm algorithm;
    return algorithm.calculate(parameters).optimalRiskPercentage;
}
