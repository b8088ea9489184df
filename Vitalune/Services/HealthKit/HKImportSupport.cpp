/*
 * Implements the steps the sleep and the workout import share: the fetch windows, the observer
 * that passes on the newest sample, and the user-defaults bookkeeping that keeps announcements and
 * first-sync events from repeating. An observer call leads to a one-sample query, whose result
 * goes to the caller's handler together with the completion. The defaults keys come from the
 * caller, so announceOnce and trackFirstSync share their first-sync state only when given the same
 * key.
 */
#include "Vitalune/Services/HealthKit/HKImportSupport.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Date+Noon.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"

#include <algorithm>

namespace HKImport {

namespace {

using Foundation::Calendar;
using Foundation::Date;

constexpr double sixDays = 518400;

void track(const AnalyticsHealthKitActivityEvent& event) {
    AnalyticsService::shared()->track(AnalyticsEvent::healthKitActivity(event));
}

} // namespace

// On Wednesday at 15:00 this runs from Tuesday 00:00 to Wednesday 15:00, so a night that began
// yesterday evening is inside. If the calendar gives no yesterday, the start of today is used.
Window todayWindow() {
    const auto calendar = Calendar::current();
    const Date now = Date::now();
    const Date start =
        calendar.startOfDay(calendar.date(Calendar::Component::day, -1, now).value_or(now));
    return {std::min(start, now), std::max(start, now)};
}

// On the 10th this runs from noon on the 3rd to noon on the 9th. It overlaps todayWindow by
// yesterday's first half, so a sample from those hours can turn up in both fetches. The day back
// follows the calendar, the six days are a fixed length.
Window lastDaysWindow() {
    const auto noon = atNoon(Date::now());
    const Date to = Calendar::current().date(Calendar::Component::day, -1, noon).value_or(noon);
    return {to.addingTimeInterval(-sixDays), to};
}

void observeLatestSamples(const std::shared_ptr<HKHealthStore>& store, const HKObjectType& type,
                          std::string_view logName,
                          std::function<void(const HKSample&, std::function<void()>)> onLatest) {
    // The observer lives in the store's database; it holds the store weakly.
    const std::weak_ptr<HKHealthStore> weakStore = store;
    // An observer query only signals that something changed and carries no samples, hence the
    // second query inside it.
    const auto query = Foundation::makeShared<HKObserverQuery>(
        type,
        HKQuery::predicateForSamples(std::nullopt, std::nullopt, HKQueryOptionStrictStartDate),
        [weakStore, type, onLatest = std::move(onLatest)](const std::function<void()>& completion,
                                                          const std::optional<HKError>&) {
            const auto store = weakStore.lock();
            if (!store) return completion();
            store->execute(Foundation::makeShared<HKSampleQuery>(
                type, std::nullopt, 1,
                std::vector<HKSortDescriptor>{{HKSampleSortIdentifierEndDate, false}},
                [onLatest, completion](const std::optional<std::vector<HKSample>>& samples,
                                       const std::optional<HKError>&) {
                    // A failed query has no samples either and ends here, so the completion is
                    // still called.
                    if (!samples || samples->empty()) return completion();
                    onLatest(samples->front(), completion);
                }));
        });
    // Background delivery only wakes the app; the observer query executed below is what receives
    // the change. A refusal is not logged.
    store->enableBackgroundDelivery(
        type, HKUpdateFrequency::immediate,
        [line = "Enable background delivery for ." + std::string(logName) + " error nil"](
            bool success, const std::optional<HKError>&) {
            if (success) Foundation::Console::shared().print(line);
        });
    store->execute(query);
}

void announceOnce(Foundation::UserDefaults& defaults, const std::string& id, const char* idsKey,
                  const char* initSyncedKey, LocalNotificationService::NotificationType notification,
                  const AnalyticsHealthKitActivityEvent& synced,
                  const AnalyticsHealthKitActivityEvent& initSynced) {
    // An empty result means the id was already listed. The first new id sends the notification and
    // the first-sync event, a second new id the notification and the synced event, a repeated id
    // nothing.
    if (defaults.appendNewStrings({id}, idsKey).empty()) return;
    LocalNotificationService::shared()->schedule(notification);
    if (defaults.optionalBool(initSyncedKey).value_or(false)) return track(synced);
    defaults.set(true, initSyncedKey);
    track(initSynced);
}

void trackFirstSync(Foundation::UserDefaults& defaults, const char* initSyncedKey,
                    const AnalyticsHealthKitActivityEvent& initSynced) {
    if (defaults.optionalBool(initSyncedKey).value_or(false)) return;
    defaults.set(true, initSyncedKey);
    track(initSynced);
}

std::string deviceText(const HKSample& sample) {
    const auto& productType = sample.sourceRevision.productType;
    if (!productType) return "unknown";
    return std::string(rawValue(sampleDeviceType(*productType)));
}

// There is no sender filter. The overload for a weak owner puts its lifetime check into the
// handler it passes here.
Foundation::ObservationToken onActivation(std::function<void()> handler) {
    return Foundation::NotificationCenter::defaultCenter()->addObserver(
        UIApplicationLifecycle::didBecomeActiveNotification, std::nullopt,
        [handler = std::move(handler)](const Foundation::Notification&) { handler(); });
}

// A missing key counts as false, so the first call returns false and later ones true until the key
// is cleared.
bool setOnce(Foundation::UserDefaults& defaults, const char* key) {
    const bool before = defaults.optionalBool(key).value_or(false);
    defaults.set(true, key);
    return before;
}

} // namespace HKImport
