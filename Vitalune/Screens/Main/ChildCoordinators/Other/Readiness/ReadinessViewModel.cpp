/*
 * Answers the readiness screen's questions from the engine service, reading it again on each call
 * and caching nothing. The calendar switch steers the rest: while it is off selectedDate is empty,
 * and selectedMeasurement then takes the last stored item. Without a service the answers are empty
 * rather than errors.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessViewModel.hpp"

#include "Foundation/Calendar.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <algorithm>

ReadinessViewModel::ReadinessViewModel(std::shared_ptr<HealthMonitor::Service> service,
                                       MediaSourceSettings settings,
                                       std::optional<HRVResultSpot> resultSpot, std::string host)
    : healthMonitorService(std::move(service)), mediaSourceSettings(std::move(settings)),
      spot(resultSpot), websiteHost(std::move(host)) {}

bool ReadinessViewModel::isDashboardCalendarEnabled() const {
    return mediaSourceSettings._isDashboardCalendarEnabled.value_or(false);
}

std::optional<Foundation::Date> ReadinessViewModel::selectedDate() const {
    if (!healthMonitorService || !isDashboardCalendarEnabled()) return std::nullopt;
    return healthMonitorService->readinessesSelectedDate();
}

std::vector<ReadinessEntry> ReadinessViewModel::readinesses() const {
    std::vector<ReadinessEntry> entries;
    if (!healthMonitorService) return entries;
    // The service's order is kept, and the controller relies on it when it takes the front entry
    // as the newest.
    for (const auto& item : healthMonitorService->readinesses())
        entries.push_back({item.date, item.readiness});
    return entries;
}

std::optional<HealthVariability> ReadinessViewModel::selectedMeasurement() const {
    if (!healthMonitorService) return std::nullopt;
    const auto& storage = healthMonitorService->storageService();
    if (!storage) return std::nullopt;
    const auto day = selectedDate();
    if (!day) return storage->lastHealthVariabilityItem();
    auto items = storage->healthVariabilityItems();
    // Newest first makes the first match below the latest of its day: with items at 08:00 and
    // 19:00, the 19:00 one is found. Items with equal dates keep their stored order.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.date > b.date; });
    const auto calendar = Foundation::Calendar::current();
    const auto onDay = [&](Foundation::Date target) -> std::optional<HealthVariability> {
        const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return calendar.startOfDay(item.date) == target;
        });
        return found == items.end() ? std::nullopt : std::optional(*found);
    };
    // Targets are compared with day starts. A selected date of 14:30 equals none, so the first
    // search fails and the second uses the start of that day. A day without measurements gives
    // none, not the last stored item.
    if (auto exact = onDay(*day)) return exact;
    return onDay(calendar.startOfDay(*day));
}
