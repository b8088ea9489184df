#pragma once
// What the device keeps for the app between launches: the permission and the pending requests,
// as one JSON file replaced atomically on every change.

#include "UserNotifications/UNNotificationRequest.hpp"
#include "UserNotifications/UNNotificationSettings.hpp"

#include "Foundation/Date.hpp"

#include <filesystem>
#include <optional>
#include <vector>

namespace UserNotifications::detail {

struct StoredRequest {
    UNNotificationRequest request;
    Foundation::Date addedAt;
    std::optional<Foundation::Date> fireDate;
};

struct StoredState {
    UNAuthorizationStatus status = UNAuthorizationStatus::notDetermined;
    std::vector<StoredRequest> pending;
};

// A missing file is the empty state. A damaged one is renamed to "<name>.corrupt-<n>", reported on
// the console, and the empty state is returned.
[[nodiscard]] StoredState loadState(const std::filesystem::path& path);
// Writes to a temporary file and renames it over `path`. Throws std::runtime_error naming the path.
void saveState(const std::filesystem::path& path, const StoredState& state);

} // namespace UserNotifications::detail
