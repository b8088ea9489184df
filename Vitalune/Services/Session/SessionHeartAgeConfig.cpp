#include "Vitalune/Services/Session/SessionHeartAgeConfig.hpp"

#include "Foundation/UserDefaults.hpp"

SessionHeartAgeConfig::SessionHeartAgeConfig()
    : userDefaults(Foundation::UserDefaults::standard()) {}

std::optional<std::int64_t> SessionHeartAgeConfig::heartAgeMeasurementCount() const {
    return userDefaults->optionalInt(measurementCountKey);
}
