#include "Vitalune/Services/Session/SessionHeartAgeConfig.hpp"

#include "Foundation/UserDefaults.hpp"

SessionHeartAgeConfig::SessionHeartAgeConfig()
    : userDefaults(Foundation::UserDefaults::standard()) {}

std::optional<std::int64_t> SessionHeartAgeConfig::heartAgeMeasurementCount() const {
    return userDefaults->optionalInt(measurementCountKey);
}

void SessionHeartAgeConfig::setHeartAgeMeasurementCount(std::int64_t count) {
    userDefaults->set(count, measurementCountKey);
}

std::optional<std::int64_t> SessionHeartAgeConfig::heartAgeCalculationTime() const {
    return userDefaults->optionalInt(calculationTimeKey);
}

void SessionHeartAgeConfig::setHeartAgeCalculationTime(std::int64_t minutes) {
    userDefaults->set(minutes, calculationTimeKey);
}

std::optional<Foundation::Date> SessionHeartAgeConfig::heartAgeCalculatingEndDate() const {
    return userDefaults->optionalDate(calculatingEndDateKey);
}

void SessionHeartAgeConfig::setHeartAgeCalculatingEndDate(std::optional<Foundation::Date> date) {
    if (date)
        userDefaults->set(*date, calculatingEndDateKey);
    else
        userDefaults->removeObject(calculatingEndDateKey);
}
