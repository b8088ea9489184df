/*
 * Reads both values once, in the constructor, through helpers that turn a missing service into a
 * usable default. The fields are const, so later measurements do not change an open screen.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsViewModel.hpp"

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionHeartAgeConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <algorithm>

namespace {

// Falls back to 3 without a session, a config or a stored count. A stored 0 or negative count
// passes through unchanged.
std::int64_t requiredCount(const std::shared_ptr<SessionService>& session) {
    if (!session || !session->heartAgeConfig)
        return HeartAgeLeftMeasurementsViewModel::defaultMeasurementCount;
    return session->heartAgeConfig->heartAgeMeasurementCount().value_or(
        HeartAgeLeftMeasurementsViewModel::defaultMeasurementCount);
}

// Sorts a local copy; measurements with equal dates keep their stored order. Without a service or
// storage the list is empty, which reads as nothing taken.
std::vector<HealthVariability> newestFirst(const std::shared_ptr<HealthMonitor::Service>& service) {
    if (!service || !service->storageService()) return {};
    auto items = service->storageService()->healthVariabilityItems();
    std::stable_sort(
        items.begin(), items.end(),
        [](const HealthVariability& a, const HealthVariability& b) { return b.date < a.date; });
    return items;
}

} // namespace

HeartAgeLeftMeasurementsViewModel::HeartAgeLeftMeasurementsViewModel(
    const std::shared_ptr<SessionService>& sessionService,
    const std::shared_ptr<HealthMonitor::Service>& healthMonitorService)
    : measurementCount(requiredCount(sessionService)),
      healthVariabilities(newestFirst(healthMonitorService)) {}
