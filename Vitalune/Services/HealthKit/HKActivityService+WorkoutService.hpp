#pragma once
// The workout import: observes workouts, announces a new latest workout once, fetches today's and
// the last days' windows with each workout's heart rate, stores what is new in "ActivityWorkout"
// and publishes the workouts that end today. Owned by HKActivityService for the process. Health
// answers arrive on the HealthKit queue; every fetch result is moved onto the service's own serial
// queue before it is emitted, so the stream handlers, `totalTodays` and the id lists change one at
// a time there. Never writes health data.

#include "Vitalune/Services/HealthKit/HKActivityService.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutStore.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/ObservationToken.hpp"
#include "Foundation/UserDefaults.hpp"
#include "HealthKit/HKHealthStore.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class HKActivityService::WorkoutService : public std::enable_shared_from_this<WorkoutService> {
    struct Passkey {};

public:
    using Workouts = std::vector<HKWorkoutItem>;
    // The workouts that end today, ascending by end, and whether there is something to show.
    using TodayValue = std::pair<Workouts, bool>;

    static constexpr const char* onceFetchedLastDaysKey = "onceWorkoutFetchedLastDays";
    static constexpr const char* initSyncedKey = "workoutInitSynced";
    static constexpr const char* idsKey = "workoutIds";
    static constexpr const char* deletedIdsKey = "workoutDeletedIds";

    // Subscribed and ready; `todaySubject` already holds a value.
    [[nodiscard]] static std::shared_ptr<WorkoutService> make(std::shared_ptr<HKHealthStore> store);
    WorkoutService(Passkey, std::shared_ptr<HKHealthStore> store);
    WorkoutService(const WorkoutService&) = delete;
    WorkoutService& operator=(const WorkoutService&) = delete;

    const Rx::ReplaySubject<TodayValue> todaySubject{1};
    const Rx::PublishSubject<Workouts> fetchedLast6Subject;
    const Rx::PublishSubject<Workouts> fetchedTodaySubject;
    const Rx::ReplaySubject<TodayValue> todayWorkoutSubject{1};
    const std::shared_ptr<HKHealthStore> store;

    // Starts an observer of workouts (with background delivery) that announces the latest workout
    // of every change.
    void observe();
    // From the start of yesterday to now.
    void fetchToday();
    // The six days up to yesterday noon, until one such fetch found a workout.
    void fetchLastDays();
    // The stored workouts in the store's order, less the deleted ones.
    [[nodiscard]] Workouts storedWorkouts() const;
    // Remembers the workout as deleted and republishes today's workouts from the store.
    void deleteWorkout(const HKWorkoutItem& workout);

    // Health data available and the workout prompt shown.
    [[nodiscard]] bool isAsked() const;
    // The serial queue the stream handlers run on.
    [[nodiscard]] const Foundation::DispatchQueue& queue() const { return queue_; }

private:
    void bind();
    void fetchWorkouts(Foundation::Date from, Foundation::Date to,
                       Rx::PublishSubject<Workouts> subject);
    void attachHeartRates(const std::vector<HKSample>& workouts,
                          const Rx::PublishSubject<Workouts>& subject);
    void emit(const Rx::PublishSubject<Workouts>& subject, Workouts workouts) const;
    void announceLatestWorkout(const HKSample& workout);

    void handleLastDays(const Workouts& workouts);
    void handleFetched(const Workouts& current);
    void handleTodayWorkouts(const TodayValue& value);
    void saveNewWorkouts(const Workouts& workouts);
    void saveWorkoutItems(const Workouts& workouts);
    void publishToday(bool flag);

    HKWorkoutStore storageService;
    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
    const Foundation::DispatchQueue queue_;
    std::optional<Workouts> previous_; // the last fetched list, on queue_
    Workouts totalTodays;              // on queue_
    Foundation::ObservationToken activation_;
    Rx::DisposeBag disposeBag;
};
