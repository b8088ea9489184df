#include "Rx/Scheduler.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/SerialDisposable.hpp"

namespace Rx {
namespace {

// State of one periodic series; the k-th run is due at start + k * period.
struct Periodic : std::enable_shared_from_this<Periodic> {
    SchedulerPtr scheduler;
    TimeInterval start = 0;
    TimeInterval period = 0;
    long long count = 0;
    std::function<void()> work;
    SerialDisposable pending;

    void scheduleNext() {
        const auto deadline = start + period * static_cast<TimeInterval>(++count);
        // The series keeps itself alive through its pending run; disposing `pending` ends it.
        pending.set(scheduler->scheduleAt(deadline, [self = shared_from_this()] {
            self->work();
            if (!self->pending.isDisposed()) self->scheduleNext();
        }));
    }
};

} // namespace

TimeInterval SchedulerType::now() const {
    return Foundation::currentMediaTime();
}

Disposable SchedulerType::scheduleAfter(TimeInterval delay, std::function<void()> work) {
    return scheduleAt(now() + delay, std::move(work));
}

Disposable schedulePeriodic(SchedulerPtr scheduler, TimeInterval period,
                            std::function<void()> work) {
    auto series = Foundation::makeShared<Periodic>();
    series->start = scheduler->now();
    series->scheduler = std::move(scheduler);
    series->period = period;
    series->work = std::move(work);
    series->scheduleNext();
    return series->pending.asDisposable();
}

} // namespace Rx
