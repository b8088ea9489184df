#pragma once
// Schedulers over Foundation dispatch queues: a serial queue (given, or made from a label), and the
// global concurrent queue of a quality of service. Work is always queued, never run inside the
// call.

#include "Foundation/DispatchQueue.hpp"
#include "Rx/Scheduler.hpp"

#include <string>

namespace Rx {

class SerialDispatchQueueScheduler : public SchedulerType {
public:
    // Schedules onto `queue`, which must be serial (the main queue counts).
    explicit SerialDispatchQueueScheduler(Foundation::DispatchQueue queue);
    // Schedules onto a new serial queue named `internalSerialQueueName`.
    explicit SerialDispatchQueueScheduler(
        std::string internalSerialQueueName,
        Foundation::QualityOfService qos = Foundation::QualityOfService::default_);

    Disposable schedule(std::function<void()> work) override;
    Disposable scheduleAt(TimeInterval deadline, std::function<void()> work) override;
    [[nodiscard]] bool isSerial() const override { return true; }
    [[nodiscard]] const Foundation::DispatchQueue& queue() const { return queue_; }

private:
    Foundation::DispatchQueue queue_;
};

class ConcurrentDispatchQueueScheduler : public SchedulerType {
public:
    explicit ConcurrentDispatchQueueScheduler(
        Foundation::QualityOfService qos = Foundation::QualityOfService::default_);

    Disposable schedule(std::function<void()> work) override;
    Disposable scheduleAt(TimeInterval deadline, std::function<void()> work) override;
    [[nodiscard]] bool isSerial() const override { return false; }

private:
    Foundation::DispatchQueue queue_;
};

namespace detail {
// Queues `work` on `queue` for `deadline` (negative: now) and returns a Disposable that cancels it
// and releases what it captured.
Disposable enqueue(const Foundation::DispatchQueue& queue, TimeInterval deadline,
                   std::function<void()> work);
} // namespace detail

} // namespace Rx
