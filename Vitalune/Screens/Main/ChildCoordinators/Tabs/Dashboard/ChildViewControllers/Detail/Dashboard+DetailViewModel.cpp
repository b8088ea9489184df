/*
 * Turns the tail of the monitor's stored heart scores into chart points, or gives no points
 * without a monitor.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/Dashboard+DetailViewModel.hpp"

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

namespace DashboardView {

std::vector<HeartAgePoint> DetailViewModel::heartAgePoints() const {
    if (!healthMonitorService) return {};
    const auto scores = healthMonitorService->heartScores();
    // Ten scores start at index 3; seven or fewer start at the beginning, which keeps `end() - 7`
    // inside the vector.
    const auto first = scores.size() > 7 ? scores.end() - 7 : scores.begin();
    std::vector<HeartAgePoint> points;
    for (auto it = first; it != scores.end(); ++it)
        points.push_back({static_cast<int>(it->heartScore), it->date, 0});
    return points;
}

} // namespace DashboardView
