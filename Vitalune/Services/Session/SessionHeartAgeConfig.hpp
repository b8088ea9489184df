#pragma once
// The heart-age settings over the standard user defaults: "heartAgeMeasurementCount", the number
// of measurements a heart score needs, and "heartAgeCalculationTime", the length of the
// calculating period in minutes (both seeded from the remote settings), and
// "heartAgeCalculatingEndDate", the end of the running or finished calculating period. Any thread.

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

    SessionHeartAgeConfig();

    // The stored integer; absent when the key holds no integer.
    [[nodiscard]] std::optional<std::int64_t> heartAgeMeasurementCount() const;
    void setHeartAgeMeasurementCount(std::int64_t count);
    // The stored minutes; absent when the key holds no integer.
    [[nodiscard]] std::optional<std::int64_t> heartAgeCalculationTime() const;
    void setHeartAgeCalculationTime(std::int64_t minutes);
    // The stored end date; absent when the key holds no date.
    [[nodiscard]] std::optional<Foundation::Date> heartAgeCalculatingEndDate() const;
    // Stores the date; none removes the key.
    void setHeartAgeCalculatingEndDate(std::optional<Foundation::Date> date);

    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
};
