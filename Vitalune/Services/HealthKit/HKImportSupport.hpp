#pragma once
// Steps the sleep and the workout import share: the fetch windows, the latest-sample observer,
// the announcement of a new latest sample, the first-sync event, the collector that gathers the
// answers of one fetch's parallel queries and hands the list on exactly once, the merge of the
// previous and the current fetched list, and the calendar-day test of today's lists. Any thread.

#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Services/Analytics/AnalyticsMeasurementEvents.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Foundation/ObservationToken.hpp"
#include "HealthKit/HKHealthStore.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace HKImport {

struct Window {
    Foundation::Date from;
    Foundation::Date to;
};
// From the start of yesterday to now.
[[nodiscard]] Window todayWindow();
// The six days (of 86,400 s) up to yesterday at noon.
[[nodiscard]] Window lastDaysWindow();

// Observes `type` with background delivery (logging "Enable background delivery for .<logName>"
// on success). Every change runs a query for the latest sample by end date and hands it to
// `onLatest` with the observer's completion, which `onLatest` calls once; without a sample the
// completion is called at once.
void observeLatestSamples(const std::shared_ptr<HKHealthStore>& store, const HKObjectType& type,
                          std::string_view logName,
                          std::function<void(const HKSample&, std::function<void()>)> onLatest);

// The announcement of a latest sample: nothing when `id` is in the `idsKey` list already (the
// check and the append are one step); otherwise the notification, then `synced`, or the
// first-sync event while `initSyncedKey` is not true (which it then becomes).
void announceOnce(Foundation::UserDefaults& defaults, const std::string& id, const char* idsKey,
                  const char* initSyncedKey, LocalNotificationService::NotificationType notification,
                  const AnalyticsHealthKitActivityEvent& synced,
                  const AnalyticsHealthKitActivityEvent& initSynced);
// After new ids were recorded: the first-sync event, once.
void trackFirstSync(Foundation::UserDefaults& defaults, const char* initSyncedKey,
                    const AnalyticsHealthKitActivityEvent& initSynced);
// The family text of a sample's device ("AppleWatch", "iPhone", ...), "unknown" without one.
[[nodiscard]] std::string deviceText(const HKSample& sample);
// Whether `key` held true before; it holds true afterwards.
bool setOnce(Foundation::UserDefaults& defaults, const char* key);

// Every element of `source` goes to `handler` of `owner` while it lives.
template <class T, class Owner>
void forward(const Rx::Observable<T>& source, const std::weak_ptr<Owner>& owner,
             void (Owner::*handler)(const T&), Rx::DisposeBag& bag) {
    source
        .subscribe([owner, handler](const T& value) {
            if (const auto self = owner.lock()) ((*self).*handler)(value);
        })
        .disposed(bag);
}

// Every app activation calls `handler` of `owner` while it lives.
template <class Owner>
[[nodiscard]] Foundation::ObservationToken onActivation(const std::weak_ptr<Owner>& owner,
                                                        void (Owner::*handler)()) {
    return onActivation([owner, handler] {
        if (const auto self = owner.lock()) ((*self).*handler)();
    });
}
[[nodiscard]] Foundation::ObservationToken onActivation(std::function<void()> handler);

// Runs the store write that `write` makes of `owner` on the background queue, kept in the
// owner's bag, while the owner lives. A failed write is logged by the store and ends its stream;
// the next fetch finds the ids new and retries.
template <class Owner, class Write>
void writeInBackground(const std::weak_ptr<Owner>& owner, Rx::DisposeBag Owner::*bag, Write write) {
    Async::runInBackground([owner, bag, write] {
        const auto self = owner.lock();
        if (!self) return;
        write(*self)
            .subscribe([](const StorageService::Done&) {}, [](std::exception_ptr) {})
            .disposed((*self).*bag);
    });
}

} // namespace HKImport

// Counts the answers of one fetch; every answer may bring a record or none. When the last
// expected answer arrives, the records (in order of arrival) go to `done`, once and outside the
// lock. Shared by the answer handlers, which may run at the same time.
template <class T> class HKFetchCollector {
public:
    HKFetchCollector(std::size_t expected, std::function<void(std::vector<T>)> done)
        : expected_(expected), done_(std::move(done)) {}

    void finish(std::optional<T> record) {
        std::vector<T> complete;
        {
            std::lock_guard lock(mutex_);
            if (record) records_.push_back(std::move(*record));
            if (++answered_ != expected_) return;
            complete = std::move(records_);
        }
        done_(std::move(complete));
    }

private:
    const std::size_t expected_;
    const std::function<void(std::vector<T>)> done_;
    std::mutex mutex_; // guards the two below
    std::size_t answered_ = 0;
    std::vector<T> records_;
};

// `previous` followed by the records of `current` whose id `previous` does not hold; just
// `current` without a previous list.
template <class T, class IdOf>
[[nodiscard]] std::vector<T> mergedWithPrevious(const std::optional<std::vector<T>>& previous,
                                                const std::vector<T>& current, IdOf idOf) {
    if (!previous) return current;
    std::unordered_set<std::string> known;
    for (const auto& record : *previous) known.insert(idOf(record));
    std::vector<T> merged = *previous;
    for (const auto& record : current)
        if (!known.contains(idOf(record))) merged.push_back(record);
    return merged;
}

// Whether `date` falls on the current calendar day of the current calendar.
[[nodiscard]] inline bool isOnToday(Foundation::Date date) {
    return Foundation::Calendar::current().isDateInToday(date);
}
