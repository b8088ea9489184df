#pragma once
// The app's mirrors of the engine's start answer and trend direction, converted case by case.

#include "HealthMonitor/Capture/HMHealthMonitor+MeasureState.hpp"

#include <iosfwd>

namespace HealthMonitor {

enum class TrackerResponse { permissionDenied, permissionNotDetermined, track };
enum class TrendDirection { noChanged, increased, decreased };

[[nodiscard]] TrackerResponse trackerResponse(HMHealthMonitor::TrackerResponse engineResponse);
[[nodiscard]] TrendDirection trendDirection(HMHealthMonitor::TrendDirection engineDirection);

std::ostream& operator<<(std::ostream& out, TrackerResponse response);
std::ostream& operator<<(std::ostream& out, TrendDirection direction);

} // namespace HealthMonitor
