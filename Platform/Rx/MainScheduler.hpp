#pragma once
// Schedulers on the main queue, one set per process (they die with it).
//
// MainScheduler::instance(): work always runs in a later turn of the main queue, even when it is
// scheduled from main-queue work, so observeOn(MainScheduler::instance()) never delivers inside
// the call that sent the event. MainScheduler::asyncInstance(): the same, as a plain serial
// scheduler over the main queue. ConcurrentMainScheduler::instance(): runs work at once when the
// caller is already on the main thread, and queues it on the main queue otherwise.

#include "Rx/DispatchQueueScheduler.hpp"

namespace Rx {

class MainScheduler final : public SchedulerType {
public:
    MainScheduler();

    [[nodiscard]] static std::shared_ptr<MainScheduler> instance();
    [[nodiscard]] static std::shared_ptr<SerialDispatchQueueScheduler> asyncInstance();

    Disposable schedule(std::function<void()> work) override;
    Disposable scheduleAt(TimeInterval deadline, std::function<void()> work) override;
    [[nodiscard]] bool isSerial() const override { return true; }
};

class ConcurrentMainScheduler final : public SchedulerType {
public:
    ConcurrentMainScheduler();

    [[nodiscard]] static std::shared_ptr<ConcurrentMainScheduler> instance();

    Disposable schedule(std::function<void()> work) override;
    Disposable scheduleAt(TimeInterval deadline, std::function<void()> work) override;
    [[nodiscard]] bool isSerial() const override { return true; }
};

} // namespace Rx
