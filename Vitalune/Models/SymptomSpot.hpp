#pragma once
// Where the symptoms flow was started from; carried by the symptoms flow's closing event.

#include <string_view>

enum class SymptomSpot { afterMeasurement, onboarding, dashboard };

// "after_measurement", "onboarding", "dashboard": the analytics "spot" of the symptoms flow.
[[nodiscard]] std::string_view rawValue(SymptomSpot spot);
