/*
 * Finds the first day with stored data and exports a period chosen by the user. The export turns
 * the two date texts into bounds, filters and sorts the stored items between them, and hands them
 * with the user's details to the export service. Once the period is known, the outcome is tracked
 * whether or not a file results. A null service is treated as having nothing to give.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportViewModel.hpp"

#include "Foundation/Calendar.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Calendar.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <algorithm>

namespace {

// Works on its own copy of the list. Items dated exactly on either bound are kept, and the stable
// sort leaves items with equal dates in their incoming order.
template <class Item>
std::vector<Item> inPeriod(std::vector<Item> items, Foundation::Date start, Foundation::Date end) {
    std::erase_if(items, [&](const Item& item) { return item.date < start || item.date > end; });
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.date < b.date; });
    return items;
}

void trackGenerated(std::int64_t days, bool bloodPressure, bool success) {
    AnalyticsService::shared()->track(AnalyticsEvent::healthReport(
        AnalyticsHealthReportEvent::reportGenerated(days, bloodPressure, success)));
}

} // namespace

HeartHealthReportViewModel::HeartHealthReportViewModel(
    std::shared_ptr<HeartHealthExportService> heartHealthExportService_,
    std::shared_ptr<UserService> userService_,
    std::shared_ptr<HealthMonitor::Service> healthMonitorService_)
    : healthMonitorService(std::move(healthMonitorService_)),
      heartHealthExportService(std::move(heartHealthExportService_)),
      userService(std::move(userService_)) {
    // Set in the body because initialDate is declared before healthMonitorService: in the
    // initialiser list it would be computed before the service is set.
    initialDate = findInitialDate();
}

Foundation::Date HeartHealthReportViewModel::findInitialDate() const {
    const auto now = Foundation::Date::now();
    const auto storage = healthMonitorService ? healthMonitorService->storageService() : nullptr;
    const auto dayOf = [&](const auto& item) {
        // The present moment stands in for a missing item, so the other kind's first day wins the
        // comparison. With the first measurement on 10 March at 14:30 and the first blood-pressure
        // entry on 4 March at 09:00, the result is 4 March at 00:00.
        if (!item) return now;
        return HMHealthMonitor::Calendar::startOfDay(item->date).value_or(now);
    };
    const auto measurement = dayOf(storage ? storage->firstHealthVariabilityItem() : std::nullopt);
    const auto bloodPressure = dayOf(storage ? storage->firstBloodPressureItem() : std::nullopt);
    return bloodPressure < measurement ? bloodPressure : measurement;
}

std::optional<Foundation::URL>
HeartHealthReportViewModel::exportReport(const HeartHealthReportSettings& settings) {
    const auto start = HeartHealthReport::reportDate(settings.startDateString);
    // The early returns up to the day count send no event, as there is no count to report yet.
    if (!start) return std::nullopt;
    const auto end = HeartHealthReport::reportDate(settings.endDateString);
    if (!end) return std::nullopt;
    const auto calendar = Foundation::Calendar::current();
    // Adding one day takes in the whole last day. For 1 May to 7 May the bound is 8 May and the
    // day count is 7, both ends included.
    const auto endBound = calendar.date(Foundation::Calendar::Component::day, 1, *end);
    if (!endBound) return std::nullopt;
    const auto days =
        calendar.dateComponents({Foundation::Calendar::Component::day}, *start, *endBound).day;
    if (!days) return std::nullopt;

    const auto storage = healthMonitorService ? healthMonitorService->storageService() : nullptr;
    const auto measurements =
        inPeriod(storage ? storage->healthVariabilityItems() : std::vector<HealthVariability>{},
                 *start, *endBound);
    const auto entries = inPeriod(
        storage ? storage->bloodPressureItems() : std::vector<BloodPressureMeasurement>{}, *start,
        *endBound);
    const bool bloodPressure = settings.isBloodPressureIncludeed;
    // Blood-pressure entries alone justify a report only with the switch on. A start later than
    // the end bound empties both lists and ends here too.
    if (measurements.empty() && (entries.empty() || !bloodPressure)) {
        trackGenerated(*days, bloodPressure, false);
        return std::nullopt;
    }
    std::optional<VitaluneUser> user;
    if (userService)
        if (const auto stored = userService->storedUserObject()) user = VitaluneUser(*stored);
    const auto url =
        heartHealthExportService
            ? heartHealthExportService->exportReport(settings, user, measurements, entries)
            : std::nullopt;
    // Sent once the service has answered, so that a file that could not be written is no success.
    trackGenerated(*days, bloodPressure, url.has_value());
    return url;
}
