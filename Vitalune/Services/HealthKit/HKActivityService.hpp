#pragma once
// Owner of the activity import: one health store shared by the sleep and the workout import, the
// read request for heart rate, sleep analysis and workouts, the observers whose changes make the
// imports fetch, whether the user was asked before, and the activity history. Made once by the
// HealthKit service and kept for the process; created and read on the main thread, answered on
// the HealthKit queue (the two flags are atomic).

#include "Vitalune/Services/HealthKit/HKActivityItem.hpp"

#include "HealthKit/HKHealthStore.hpp"
#include "Rx/ReplaySubject.hpp"

#include <atomic>
#include <memory>
#include <vector>

class HKActivityService : public std::enable_shared_from_this<HKActivityService> {
    struct Passkey {};

public:
    class SleepService;
    class WorkoutService;

    // Both imports subscribed, whether asked before published, and when it holds the request made.
    [[nodiscard]] static std::shared_ptr<HKActivityService> make();
    explicit HKActivityService(Passkey);
    HKActivityService(const HKActivityService&) = delete;
    HKActivityService& operator=(const HKActivityService&) = delete;

    const std::shared_ptr<HKHealthStore> store;
    std::shared_ptr<SleepService> sleepService;
    std::shared_ptr<WorkoutService> workoutService;
    const Rx::ReplaySubject<bool> _isAuthoredBeforeSubject{1};

    // Health data available and both sleep analysis and workouts past their prompt.
    [[nodiscard]] bool isAuthoredBefore() const;
    // Nothing once a request succeeded or without health data; else asks for read access, and a
    // successful answer publishes true and starts the observers and both imports' observation.
    void requestAuthorization();
    // Once: an observer of sleep analysis and one of workouts, each change making that import
    // fetch today and the last days.
    void setUpObservers();
    // Every stored night, then every stored workout, as the imports list them.
    [[nodiscard]] std::vector<HKActivityItem> activityItems() const;

    [[nodiscard]] int requestAuthorizationCalls() const { return requestCalls_.load(); }
    [[nodiscard]] bool isAuthorized() const { return success_.load(); }

private:
    std::atomic<int> requestCalls_{0};
    std::atomic<bool> didOnce_{false};
    std::atomic<bool> success_{false};
};
