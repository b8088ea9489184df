#pragma once
// The sleep import: observes sleep analysis, announces a new latest sample once, fetches today's
// and the last days' windows, turns the samples into nights with their heart rate, stores what
// is new in "ActivitySleep" and "ActivitySleepHeartRate" and publishes the nights that end today.
// Owned by HKActivityService for the process. Health answers arrive on the HealthKit queue; every
// fetch result is moved onto the service's own serial queue before it is emitted, so the stream
// handlers, `totalTodays` and the id lists change one at a time there. Never writes health data.

#include "Vitalune/Services/HealthKit/HKActivityService.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"
#include "Vitalune/Services/HealthKit/HKSleepStores.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/ObservationToken.hpp"
#include "Foundation/UserDefaults.hpp"
#include "HealthKit/HKHealthStore.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class HKActivityService::SleepService : public std::enable_shared_from_this<SleepService> {
    struct Passkey {};

public:
    using Nights = std::vector<std::shared_ptr<HKSleepHeartRate>>;
    // The nights that end today, ascending by end, and whether there is something to show.
    using TodayValue = std::pair<Nights, bool>;

    static constexpr const char* onceFetchedLastDaysKey = "onceSleepFetchedLastDays";
    static constexpr const char* initSyncedKey = "sleepInitSynced";
    static constexpr const char* idsKey = "sleepIds";
    static constexpr const char* deletedIdsKey = "sleepDeletedIds";

    // Subscribed and ready; `todaySubject` already holds a value.
    [[nodiscard]] static std::shared_ptr<SleepService> make(std::shared_ptr<HKHealthStore> store);
    SleepService(Passkey, std::shared_ptr<HKHealthStore> store);
    SleepService(const SleepService&) = delete;
    SleepService& operator=(const SleepService&) = delete;

    const Rx::ReplaySubject<TodayValue> todaySubject{1};
    const Rx::PublishSubject<Nights> fetchedLast6Subject;
    const Rx::PublishSubject<Nights> fetchedTodaySubject;
    const Rx::ReplaySubject<TodayValue> todaySleepRangeSubject{1};
    const std::shared_ptr<HKHealthStore> store;

    // Starts an observer of sleep analysis (with background delivery) that announces the latest
    // sample of every change.
    void observe();
    // From the start of yesterday to now.
    void fetchToday();
    // The six days up to yesterday noon, until one such fetch found a night.
    void fetchLastDays();
    // The stored nights with their stored heart rates, ascending by night.
    [[nodiscard]] Nights storedSleeps() const;
    // Remembers the night's samples as deleted and republishes today's nights from the stores.
    void deleteSleep(const HKSleepHeartRate& sleep);

    // Health data available, sleep analysis formable and its prompt shown.
    [[nodiscard]] bool isAsked() const;
    // The serial queue the stream handlers run on.
    [[nodiscard]] const Foundation::DispatchQueue& queue() const { return queue_; }

private:
    void bind();
    void fetchSleeps(Foundation::Date from, Foundation::Date to, Rx::PublishSubject<Nights> subject);
    void convert(const std::vector<HKSample>& samples, const Rx::PublishSubject<Nights>& subject);
    void finishNight(const HKSleepRange& night,
                     const std::function<void(std::optional<std::shared_ptr<HKSleepHeartRate>>)>& done);
    void heartRates(Foundation::Date from, Foundation::Date to,
                    std::function<void(std::vector<double>)> completion) const;
    void emit(const Rx::PublishSubject<Nights>& subject, Nights nights) const;
    void announceLatestSample(const HKSample& sample);

    void handleLastDays(const Nights& nights);
    void handleFetched(const Nights& current);
    void handleTodayRange(const TodayValue& value);
    void saveNewSleeps(const Nights& nights);
    void saveSleepItems(const std::vector<HKSleep>& items);
    void saveHeartRates(const std::vector<HKHeartRateRange>& heartRates);
    void publishToday(bool flag);

    HKSleepStores storageService;
    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
    const Foundation::DispatchQueue queue_;
    std::optional<Nights> previous_; // the last fetched list, on queue_
    Nights totalTodays;              // on queue_
    Foundation::ObservationToken activation_;
    Rx::DisposeBag disposeBag;
};
