/*
 * Stores the heart-age count, calculation time and end date in the standard user defaults. The two
 * numbers are registered with a marker for "not seeded" and read through one shared filter, while
 * the date has no registered default and is absent until set.
 */
#include "Vitalune/Services/Session/SessionHeartAgeConfig.hpp"

#include "Foundation/UserDefaults.hpp"

SessionHeartAgeConfig::SessionHeartAgeConfig()
    : userDefaults(Foundation::UserDefaults::standard()) {
    userDefaults->registerDefaults(
        {{measurementCountKey, notSeeded}, {calculationTimeKey, notSeeded}});
}

// Negative numbers read as absent and zero is a real value: a stored -1 gives nothing, a stored 0
// gives 0.
std::optional<std::int64_t> SessionHeartAgeConfig::seededInt(const Foundation::UserDefaults& defaults,
                                                             const char* key) {
    const auto value = defaults.optionalInt(key);
    if (value && *value < 0) return std::nullopt;
    return value;
}

std::optional<std::int64_t> SessionHeartAgeConfig::heartAgeMeasurementCount() const {
    return seededInt(*userDefaults, measurementCountKey);
}

// The count is stored unchecked, so a negative one is kept but reads back as absent.
void SessionHeartAgeConfig::setHeartAgeMeasurementCount(std::int64_t count) {
    userDefaults->set(count, measurementCountKey);
}

std::optional<std::int64_t> SessionHeartAgeConfig::heartAgeCalculationTime() const {
    return seededInt(*userDefaults, calculationTimeKey);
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
