/*
 * Turns each call from a source into an Event and hands it to a scheduler, which delivers it to
 * the observer. Relay makes the Events and leaves the hand-over to take(), which either schedules
 * one piece of work for each event or fills a queue that a single drain empties. Errors and
 * completion take the same path as elements, so they do not overtake elements sent before them.
 * Disposal sets a flag that is checked before each delivery.
 */
#include "Rx/detail/ObserveOn.hpp"

#include "Foundation/Shared.hpp"

#include <atomic>
#include <deque>
#include <mutex>

namespace Rx::detail {

namespace {

// An event on its way: an element, else an error, else completion.
struct Event {
    SharedElement element;
    std::exception_ptr error;
};

void deliver(ObserverCore& observer, const Event& event) {
    if (event.element) {
        observer.onNextElement(event.element.get());
    } else if (event.error) {
        observer.onError(event.error);
    } else {
        observer.onCompleted();
    }
}

// What the source sends, as Events on their way to `observer_` through `scheduler_`.
class Relay : public ObserverCore {
public:
    Relay(SchedulerPtr scheduler, std::shared_ptr<ObserverCore> observer, CopyElement copy)
        : scheduler_(std::move(scheduler)), observer_(std::move(observer)), copy_(copy) {}

    void onNextElement(const void* element) final { take({copy_(element), nullptr}); }
    void onError(std::exception_ptr error) final { take({nullptr, std::move(error)}); }
    void onCompleted() final { take({nullptr, nullptr}); }

protected:
    virtual void take(Event event) = 0;

    const SchedulerPtr scheduler_;
    const std::shared_ptr<ObserverCore> observer_;

private:
    const CopyElement copy_;
};

// The queue between the source and a scheduler that may run work concurrently.
class ObserveOnQueue final : public Relay, public std::enable_shared_from_this<ObserveOnQueue> {
public:
    using Relay::Relay;

    void dispose() { disposed_ = true; }

private:
    void take(Event event) override {
        {
            std::lock_guard lock(mutex_);
            events_.push_back(std::move(event));
            // A drain already scheduled or running will reach this event too. If three events
            // arrive before the drain starts, the first schedules it and the other two only join
            // the queue.
            if (draining_) return;
            draining_ = true;
        }
        // Scheduled after the lock is released, since a scheduler that ran the work at once would
        // enter drain() and lock the same mutex again.
        scheduler_->schedule([queue = shared_from_this()] { queue->drain(); });
    }

    void drain() {
        for (;;) {
            Event event;
            {
                std::lock_guard lock(mutex_);
                if (events_.empty() || disposed_) {
                    // Cleared under the lock that found the queue empty. Otherwise an event could
                    // arrive in between, see draining_ still true and be left with no drain to
                    // deliver it.
                    draining_ = false;
                    return;
                }
                event = std::move(events_.front());
                events_.pop_front();
            }
            deliver(*observer_, event);
        }
    }

    std::mutex mutex_; // guards events_ and draining_
    std::deque<Event> events_;
    bool draining_ = false;
    std::atomic<bool> disposed_{false};
};

// Each event scheduled on a serial scheduler as a piece of work of its own.
class ObserveOnSerial final : public Relay {
public:
    using Relay::Relay;

    void dispose() { *disposed_ = true; }

private:
    void take(Event event) override {
        // The work holds the flag and the observer, not the relay, so it can outlive the relay and
        // still see a disposal that came after it was scheduled.
        scheduler_->schedule(
            [disposed = disposed_, observer = observer_, event = std::move(event)] {
                if (!*disposed) deliver(*observer, event);
            });
    }

    const std::shared_ptr<std::atomic<bool>> disposed_ =
        Foundation::makeShared<std::atomic<bool>>(false);
};

template <class Kind>
Disposable subscribeRelay(const SchedulerPtr& scheduler, std::shared_ptr<ObserverCore> observer,
                          const UntypedSource& source) {
    auto relay = Foundation::makeShared<Kind>(scheduler, std::move(observer), source.copy);
    auto subscription = source.subscribeWith(relay);
    return Disposable([subscription, relay] {
        // The flag is set before the source is cut off, so events already scheduled are held back
        // even while the subscription is being disposed.
        relay->dispose();
        subscription.dispose();
    });
}

} // namespace

Disposable observeOn(const SchedulerPtr& scheduler, std::shared_ptr<ObserverCore> observer,
                     const UntypedSource& source) {
    // A serial scheduler keeps the order of separate pieces of work; on another they could
    // overlap, so the queue has to keep it.
    if (scheduler->isSerial()) {
        return subscribeRelay<ObserveOnSerial>(scheduler, std::move(observer), source);
    }
    return subscribeRelay<ObserveOnQueue>(scheduler, std::move(observer), source);
}

} // namespace Rx::detail
