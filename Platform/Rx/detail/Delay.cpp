/*
 * Holds elements and completion in a queue and sends them from a timer, while an error skips the
 * queue. Each queued event is stamped with its due time; the one that finds the queue empty sets
 * the timer, and drain() sets it again for the next entry not yet due. Source and timer may use
 * different threads, so a mutex guards the queue and the downstream is wrapped by serialized().
 */
#include "Rx/detail/Delay.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/SerialDisposable.hpp"
#include "Rx/detail/Serialized.hpp"

#include <deque>
#include <mutex>
#include <optional>

namespace Rx::detail {

namespace {

// Each event with the time it is due; an entry without an element stands for completion.
class DelayQueue final : public ObserverCore, public std::enable_shared_from_this<DelayQueue> {
public:
    DelayQueue(TimeInterval dueTime, SchedulerPtr scheduler, std::shared_ptr<ObserverCore> observer,
               CopyElement copy)
        : dueTime_(dueTime), scheduler_(std::move(scheduler)), observer_(std::move(observer)),
          copy_(copy) {}

    void onNextElement(const void* element) override { enqueue(copy_(element)); }
    void onError(std::exception_ptr error) override {
        // The timer goes first, so that a pending wake-up does not send queued entries after the
        // error.
        timer_.dispose();
        observer_->onError(std::move(error));
    }
    void onCompleted() override { enqueue(nullptr); }

    void dispose() { timer_.dispose(); }

private:
    struct Entry {
        TimeInterval due = 0;
        SharedElement element;
    };

    void enqueue(SharedElement element) {
        const auto due = scheduler_->now() + dueTime_;
        bool first = false;
        {
            std::lock_guard lock(mutex_);
            // Only an entry that finds the queue empty needs a timer. With dueTime_ 2, arrivals at
            // 10 and 11 are due at 12 and 13: the first sets the timer for 12, the second just
            // waits, and a drain at 12 sends the first and sets the timer for 13.
            first = queue_.empty();
            queue_.push_back({due, std::move(element)});
        }
        if (first) wakeAt(due);
    }

    void wakeAt(TimeInterval due) {
        // The callback shares ownership of the queue, so the queue is still there when the timer
        // fires. shared_from_this() needs an object already held by a shared_ptr, as it is in
        // delay().
        timer_.set(scheduler_->scheduleAt(due, [queue = shared_from_this()] { queue->drain(); }));
    }

    // Sends everything that is due, then waits for the next entry (if any).
    void drain() {
        for (;;) {
            std::optional<Entry> entry;
            std::optional<TimeInterval> nextDue;
            {
                std::lock_guard lock(mutex_);
                if (queue_.empty()) return;
                // dueTime_ is the same for every entry, so while the clock does not go back the
                // front entry is due first.
                if (queue_.front().due > scheduler_->now()) {
                    nextDue = queue_.front().due;
                } else {
                    entry = std::move(queue_.front());
                    queue_.pop_front();
                }
            }
            if (nextDue) {
                wakeAt(*nextDue);
                return;
            }
            if (!entry->element) {
                observer_->onCompleted();
                return;
            }
            observer_->onNextElement(entry->element.get());
        }
    }

    const TimeInterval dueTime_;
    const SchedulerPtr scheduler_;
    const std::shared_ptr<ObserverCore> observer_;
    const CopyElement copy_;
    std::mutex mutex_; // guards queue_
    std::deque<Entry> queue_;
    SerialDisposable timer_;
};

} // namespace

Disposable delay(TimeInterval dueTime, const SchedulerPtr& scheduler,
                 std::shared_ptr<ObserverCore> observer, const UntypedSource& source) {
    auto queue = Foundation::makeShared<DelayQueue>(
        dueTime, scheduler, serialized(std::move(observer), source.copy), source.copy);
    auto subscription = source.subscribeWith(queue);
    return Disposable([subscription, queue] {
        subscription.dispose();
        queue->dispose();
    });
}

} // namespace Rx::detail
