#pragma once
// observeOn and subscribeOn: moving delivery or subscription onto a scheduler.

#include "Rx/Observable.hpp"

#include <atomic>
#include <deque>
#include <mutex>

namespace Rx {

namespace detail {

// observeOn over a scheduler that may run work concurrently: events wait in a queue, and one
// scheduled drain at a time delivers them in order.
template <class T> struct ObserveOnQueue {
    struct Event {
        std::optional<T> element;
        std::exception_ptr error;
    };
    std::mutex mutex; // guards events and draining
    std::deque<Event> events;
    bool draining = false;
    std::atomic<bool> disposed{false};
};

template <class T>
Disposable observeOnConcurrent(const Observable<T>& source, const SchedulerPtr& scheduler,
                               const AnyObserver<T>& observer) {
    using Queue = ObserveOnQueue<T>;
    auto queue = std::make_shared<Queue>();
    auto drain = [queue, observer] {
        for (;;) {
            typename Queue::Event event;
            {
                std::lock_guard lock(queue->mutex);
                if (queue->events.empty() || queue->disposed) {
                    queue->draining = false;
                    return;
                }
                event = std::move(queue->events.front());
                queue->events.pop_front();
            }
            if (event.element) {
                observer.onNext(*event.element);
            } else if (event.error) {
                observer.onError(event.error);
            } else {
                observer.onCompleted();
            }
        }
    };
    auto push = [queue, scheduler, drain](typename Queue::Event event) {
        {
            std::lock_guard lock(queue->mutex);
            queue->events.push_back(std::move(event));
            if (queue->draining) return;
            queue->draining = true;
        }
        scheduler->schedule(drain);
    };
    auto subscription = source.subscribe(AnyObserver<T>(
        [push](const T& x) {
            push({x, nullptr});
        },
        [push](std::exception_ptr error) {
            push({std::nullopt, error});
        },
        [push] {
            push({std::nullopt, nullptr});
        }));
    return Disposable([subscription, queue] {
        queue->disposed = true;
        subscription.dispose();
    });
}

// observeOn over a serial scheduler: each event is its own piece of work, so it lands in the
// scheduler's order among all other work (on the main queue: a later turn for each event).
template <class T>
Disposable observeOnSerial(const Observable<T>& source, const SchedulerPtr& scheduler,
                           const AnyObserver<T>& observer) {
    auto disposed = std::make_shared<std::atomic<bool>>(false);
    auto send = [scheduler, disposed](std::function<void()> deliver) {
        scheduler->schedule([disposed, deliver = std::move(deliver)] {
            if (!*disposed) deliver();
        });
    };
    auto subscription = source.subscribe(AnyObserver<T>(
        [send, observer](const T& x) { send([observer, x] { observer.onNext(x); }); },
        [send, observer](std::exception_ptr error) {
            send([observer, error] { observer.onError(error); });
        },
        [send, observer] { send([observer] { observer.onCompleted(); }); }));
    return Disposable([subscription, disposed] {
        *disposed = true;
        subscription.dispose();
    });
}

} // namespace detail

template <class T> Observable<T> Observable<T>::observeOn(SchedulerPtr scheduler) const {
    return create([source = *this, scheduler](const AnyObserver<T>& observer) {
        if (scheduler->isSerial()) return detail::observeOnSerial(source, scheduler, observer);
        return detail::observeOnConcurrent(source, scheduler, observer);
    });
}

template <class T> Observable<T> Observable<T>::subscribeOn(SchedulerPtr scheduler) const {
    return create([source = *this, scheduler](const AnyObserver<T>& observer) {
        CompositeDisposable group;
        group.add(scheduler->schedule(
            [group, source, observer] { group.add(source.subscribe(observer)); }));
        return group.asDisposable();
    });
}

} // namespace Rx
