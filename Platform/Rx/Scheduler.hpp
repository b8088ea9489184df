#pragma once
// SchedulerType: where and when Rx runs work. Every scheduler reads time from the process clock and
// runs its work on Foundation dispatch queues, so in simulated mode all of it happens on the
// driving thread in deadline order and timing operators are exact. Schedulers are reference types,
// held as SchedulerPtr; their work can be cancelled through the returned Disposable.

#include "Foundation/TimeInterval.hpp"
#include "Rx/Disposable.hpp"

#include <functional>
#include <memory>

namespace Rx {

using Foundation::TimeInterval;

class SchedulerType {
public:
    SchedulerType() = default;
    SchedulerType(const SchedulerType&) = delete;
    SchedulerType& operator=(const SchedulerType&) = delete;
    virtual ~SchedulerType() = default;

    // Media time in seconds, from the process clock.
    [[nodiscard]] virtual TimeInterval now() const;

    // Runs `work` as soon as this scheduler allows (see each scheduler for whether that can be at
    // once, inside the call).
    virtual Disposable schedule(std::function<void()> work) = 0;
    // Runs `work` at media time `deadline`; a deadline already passed means "as soon as possible,
    // later". Work with equal deadlines runs in the order it was scheduled.
    virtual Disposable scheduleAt(TimeInterval deadline, std::function<void()> work) = 0;
    Disposable scheduleAfter(TimeInterval delay, std::function<void()> work);

    // Whether work runs one piece at a time, in the order it was scheduled.
    [[nodiscard]] virtual bool isSerial() const = 0;
};

using SchedulerPtr = std::shared_ptr<SchedulerType>;

// Runs `work` on `scheduler` every `period` seconds, first one period from now, until the returned
// Disposable is disposed. Deadlines are counted from the start, so late runs do not drift.
Disposable schedulePeriodic(SchedulerPtr scheduler, TimeInterval period,
                            std::function<void()> work);

} // namespace Rx
