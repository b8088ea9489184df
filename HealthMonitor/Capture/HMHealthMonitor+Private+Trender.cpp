/*
 * Fits a least-squares line to the points and returns its slope, with the slope's sign as the
 * direction.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+Private+Trender.hpp"

namespace HMHealthMonitor::Private {

std::pair<double, TrendDirection>
TrenderService::findTrend(const std::vector<Point>& points) const {
    if (points.empty()) return {0.0, TrendDirection::noChanged};
    const auto n = static_cast<double>(points.size());
    double meanX = 0;
    for (const auto& p : points) meanX += p.x;
    meanX /= n;
    double meanY = 0;
    for (const auto& p : points) meanY += p.y;
    meanY /= n;
    double numerator = 0;
    for (const auto& p : points) numerator += (p.x - meanX) * (p.y - meanY);
    double denominator = 0;
    for (const auto& p : points) denominator += (p.x - meanX) * (p.x - meanX);
    // Points (0, 60), (1, 62) and (2, 64) have means 1 and 62, so the slope is 4 / 2 = 2,
    // increased.
    const double slope = numerator / denominator;
    // The comparison is exact: even the smallest nonzero slope counts as a change.
    if (slope == 0.0) return {slope, TrendDirection::noChanged};
    if (slope > 0.0) return {slope, TrendDirection::increased};
    return {slope, TrendDirection::decreased};
}

} // namespace HMHealthMonitor::Private
