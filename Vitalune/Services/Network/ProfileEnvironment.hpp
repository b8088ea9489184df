#pragma once
// The facts about this installation that every profile update sends: read from the process's
// EnvironmentSource when one is set (tests), else from the device, the notification permission,
// the recorded tracking answer and the analytics and attribution kits, at the moment of the call.
// Main queue (it reads the device).

#include "Vitalune/Models/Network/UpdateUserRequestData.hpp"

// The locale's region and language and the bundle's version (as Environment::current() reads
// them), the device's name and system version, whether notifications are authorised (provisional
// is not), whether tracking was allowed, the product-analytics user id and the attribution kit's
// installation id.
[[nodiscard]] UpdateUserRequestData::Environment profileEnvironment();
