#pragma once
// The activity import as far as the heartbeat import reaches it: its own store, whether sleep
// and workouts were asked for before, and start(), which asks for heart rate, sleep analysis and
// workouts once. The sleep and workout imports and `activityItems` come with the activity issue.

#include "HealthKit/HKHealthStore.hpp"
#include "Rx/ReplaySubject.hpp"

#include <atomic>
#include <memory>

class HKActivityService : public std::enable_shared_from_this<HKActivityService> {
public:
    HKActivityService();

    const std::shared_ptr<HKHealthStore> store;
    const std::shared_ptr<Rx::ReplaySubject<bool>> isAuthoredBeforeSubject =
        std::make_shared<Rx::ReplaySubject<bool>>(1);

    // Does nothing once an earlier start succeeded; else, with health data available, asks for
    // read access and, on a successful answer, marks itself started and publishes true.
    void start();
    [[nodiscard]] int startCalls() const { return startCalls_.load(); }
    [[nodiscard]] bool isStarted() const { return started_->load(); }

private:
    std::atomic<int> startCalls_{0};
    const std::shared_ptr<std::atomic<bool>> started_ = std::make_shared<std::atomic<bool>>(false);
};
