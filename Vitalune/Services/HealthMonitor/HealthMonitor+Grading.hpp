#pragma once
// What grades a stored record, without the app-side engine service (and so without its
// observation of the store): for a reader that only interprets stored records, as the service
// itself grades them.

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"
#include "HealthMonitor/Analysis/HMMediaSourceSettings.hpp"

class UserService;
struct MediaSourceSettings;

namespace HealthMonitor {

// The stored user's age (40 when absent) and gender (male when absent), read anew; the defaults
// without a user service.
[[nodiscard]] HMHealthVariability::Profile userProfile(const UserService* userService);
// The engine settings of the remote settings: "hrv_max_frequency_absolute_total", else 15000.
[[nodiscard]] HMMediaSourceSettings engineSettings(const MediaSourceSettings& mediaSource);

} // namespace HealthMonitor
