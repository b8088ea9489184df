#pragma once
// The app's text lookup: the main bundle's strings table "Localization". Any thread.

#include <string>
#include <string_view>

namespace HealthMonitor {

[[nodiscard]] std::string localizedText(std::string_view key);

} // namespace HealthMonitor
