#pragma once
// The heart-age settings over the standard user defaults: "heartAgeMeasurementCount", the number
// of measurements a heart score needs, and "heartAgeCalculationTime", the length of the
// calculating period in minutes (both seeded from the remote settings), and
// "heartAgeCalculatingEndDate", the end of the running or finished calculating period. Creating it
// registers -1 for the count and the time, so the remote settings seed them on a fresh install;
// until then they read as absent. Any thread.

#include "Foundation/Date.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace Foundation {
class UserDefaults;
}

class SessionHeartAgeConfig {
public:
    static constexpr const char* measurementCountKey = "heartAgeMeasurementCount";
    static constexpr const char* calculationTimeKey = "heartAgeCalculationTime";
    static constexpr const char* calculatingEndDateKey = "heartAgeCalculatingEndDate";
    // The registered count and time: the remote settings overwrite a negative value.
    static constexpr std::int64_t notSeeded = -1;

    SessionHeartAgeConfig();

    // The integer under `key` (the count or the time); absent when it is not an integer or is
    // negative (not yet seeded).
    [[nodiscard]] static std::optional<std::int64_t> seededInt(const Foundation::UserDefaults& defaults,
                                                               const char* key);

    // The stored integer; absent when the key holds no integer or a negative one.
    [[nodiscard]] std::optional<std::int64_t> heartAgeMeasurementCount() const;
    void setHeartAgeMeasurementCount(std::int64_t count);
    // The stored minutes; absent when the key holds no integer or a negative one.
    [[nodiscard]] std::optional<std::int64_t> heartAgeCalculationTime() const;
    void setHeartAgeCalculationTime(std::int64_t minutes);
    // The stored end date; absent when the key holds no date.
    [[nodiscard]] std::optional<Foundation::Date> heartAgeCalculatingEndDate() const;
    // Stores the date; none removes the key.
    void setHeartAgeCalculatingEndDate(std::optional<Foundation::Date> date);

    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
};
