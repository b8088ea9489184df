#pragma once
// Tells whether a series of points rises, falls or stays level: the slope of the least-squares
// line and its direction. Stateless; safe from any thread.

#include "HealthMonitor/Capture/HMHealthMonitor+MeasureState.hpp"

#include <utility>
#include <vector>

namespace HMHealthMonitor::Private {

class TrenderService {
public:
    struct Point {
        double x = 0;
        double y = 0;
    };

    // (slope, direction). No points: (0, noChanged). A slope that is not a number is decreased.
    [[nodiscard]] std::pair<double, TrendDirection> findTrend(const std::vector<Point>& points) const;
};

} // namespace HMHealthMonitor::Private
