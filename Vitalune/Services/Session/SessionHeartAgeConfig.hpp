#pragma once
// The heart-age settings over the standard user defaults: "heartAgeMeasurementCount", the number
// of measurements a heart score needs (seeded from the remote settings). Any thread.

#include <cstdint>
#include <memory>
#include <optional>

namespace Foundation {
class UserDefaults;
}

class SessionHeartAgeConfig {
public:
    static constexpr const char* measurementCountKey = "heartAgeMeasurementCount";

    SessionHeartAgeConfig();

    // The stored integer; absent when the key holds no integer.
    [[nodiscard]] std::optional<std::int64_t> heartAgeMeasurementCount() const;

    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
};
