/*
 * Turns closures into cancellable entries on dispatch queues. Both schedulers pass their work to
 * detail::enqueue, which wraps it in a QueuedWork shared by the queue's closure and the returned
 * Disposable. Whichever of run() and dispose() takes the closure first decides whether the work
 * happens.
 */
#include "Rx/DispatchQueueScheduler.hpp"

#include "Foundation/Shared.hpp"

#include <cassert>
#include <mutex>

namespace Rx {
namespace {

// One queued piece of work. Cancelling drops the work (and what it captured) at once; the queue
// entry stays until its deadline and then finds nothing to run.
class QueuedWork final : public Disposable::Interface,
                         public std::enable_shared_from_this<QueuedWork> {
public:
    explicit QueuedWork(std::function<void()> work) : work_(std::move(work)) {}

    // Swaps the closure out under the lock and calls it unlocked, so the work may dispose its own
    // handle without deadlock. Once it has been taken, dispose() can no longer stop it.
    void run() {
        std::function<void()> work;
        {
            std::lock_guard lock(mutex_);
            work.swap(work_);
        }
        if (work) work();
    }

    void dispose() noexcept override {
        // Declared before the lock, so it is destroyed after the unlock: destructors of captured
        // objects may then call back into this object.
        std::function<void()> dropped;
        std::lock_guard lock(mutex_);
        disposed_ = true;
        dropped.swap(work_);
    }
    bool isDisposed() const noexcept override {
        std::lock_guard lock(mutex_);
        // Also true once run() has taken the work, even while it is still running, as nothing is
        // left to cancel.
        return disposed_ || !work_;
    }

private:
    mutable std::mutex mutex_; // guards work_ and disposed_
    std::function<void()> work_;
    bool disposed_ = false;
};

} // namespace

namespace detail {

Disposable enqueue(const Foundation::DispatchQueue& queue, TimeInterval deadline,
                   std::function<void()> work) {
    auto queued = Foundation::makeShared<QueuedWork>(std::move(work));
    auto run = [queued] { queued->run(); };
    // The sign picks the path: schedule() passes -1 and gets a plain async, while a deadline of 0
    // or more goes through asyncAfter.
    if (deadline < 0) {
        queue.async(std::move(run));
    } else {
        queue.asyncAfter(Foundation::DispatchTime{deadline}, std::move(run));
    }
    // Dropping this handle cancels nothing, because the queued closure holds its own reference.
    return Disposable(queued);
}

} // namespace detail

SerialDispatchQueueScheduler::SerialDispatchQueueScheduler(Foundation::DispatchQueue queue)
    : queue_(std::move(queue)) {
    assert(queue_.isSerial() && "a serial scheduler needs a serial queue");
}

SerialDispatchQueueScheduler::SerialDispatchQueueScheduler(std::string internalSerialQueueName,
                                                           Foundation::QualityOfService qos)
    : queue_(std::move(internalSerialQueueName), qos) {}

Disposable SerialDispatchQueueScheduler::schedule(std::function<void()> work) {
    return detail::enqueue(queue_, -1, std::move(work));
}

Disposable SerialDispatchQueueScheduler::scheduleAt(TimeInterval deadline,
                                                    std::function<void()> work) {
    return detail::enqueue(queue_, deadline, std::move(work));
}

ConcurrentDispatchQueueScheduler::ConcurrentDispatchQueueScheduler(Foundation::QualityOfService qos)
    : queue_(Foundation::DispatchQueue::global(qos)) {}

Disposable ConcurrentDispatchQueueScheduler::schedule(std::function<void()> work) {
    return detail::enqueue(queue_, -1, std::move(work));
}

Disposable ConcurrentDispatchQueueScheduler::scheduleAt(TimeInterval deadline,
                                                        std::function<void()> work) {
    return detail::enqueue(queue_, deadline, std::move(work));
}

} // namespace Rx
