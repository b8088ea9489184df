/*
 * Writes a reading through the engine's storage service and, once it is stored, reports it to
 * analytics and, for an entry opened from the history page, on `savedSubject`.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureViewModel.hpp"

#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

void AddBloodPressureViewModel::save(Foundation::Date at, std::int64_t systolic,
                                     std::int64_t diastolic) {
    // A missing engine service gives a null store, which ends the call below just as a failed
    // write does.
    const auto storage = healthMonitorService ? healthMonitorService->storageService() : nullptr;
    // Only a reading that reached the store is tracked and signalled; the store logs a failure.
    if (!storage || !storage->saveBloodPressure(at, systolic, diastolic)) return;
    AnalyticsService::shared()->track(
        AnalyticsEvent::bloodPressure(AnalyticsBloodPressureEvent::added()));
    if (spot == AddBloodPressureSpot::fromBloodPressure) savedSubject.onNext({});
}
