/*
 * Holds per-subscription state in a shared block that the source's handlers and the timer
 * callbacks both capture. A SerialDisposable keeps at most one current timer, as setting a new one
 * disposes the old. In debounce and throttle, decisions are made under the state's mutex while
 * observer and scheduler calls happen after it is released, since those calls may lead back into
 * code that takes the same lock. Disposing the result ends the source subscription first and then
 * the timer.
 */
#pragma once
// Operators on the clock: debounce, throttle, delay and timeout. Their timers run on the given
// scheduler; elements and timers reach the observer one at a time, in order.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "Rx/SerialDisposable.hpp"
#include "Rx/detail/Delay.hpp"
#include "Rx/detail/Serialized.hpp"

#include <cstdint>
#include <deque>
#include <mutex>

namespace Rx {

namespace detail {

// The element waiting in debounce; `generation` tells a stale timer from the current one.
template <class T> struct DebounceState {
    std::mutex mutex; // guards pending and generation
    std::optional<T> pending;
    // Goes up with each element and at completion; a timer carries the value it was scheduled
    // with.
    std::uint64_t generation = 0;
    SerialDisposable timer;
};

} // namespace detail

// Each element replaces the waiting one and restarts the timer. With a dueTime of 0.5, elements at
// 0, 0.3 and 1.0 send the second at 0.8 and the third at 1.5; the first is never sent.
template <class T>
Observable<T> Observable<T>::debounce(TimeInterval dueTime, SchedulerPtr scheduler) const {
    return create([source = *this, dueTime, scheduler](const AnyObserver<T>& downstream) {
        auto observer = detail::serialized(downstream);
        auto state = Foundation::makeShared<detail::DebounceState<T>>();
        auto fire = [state, observer](std::uint64_t generation) {
            std::optional<T> element;
            {
                std::lock_guard lock(state->mutex);
                // Disposing a timer may come too late for a callback that has already started.
                // Such a callback holds an older generation and leaves without touching the newer
                // pending element.
                if (generation != state->generation) return;
                // Swapping empties pending under the lock, so either the timer or completion takes
                // the element, never both.
                element.swap(state->pending);
            }
            if (element) observer.onNext(*element);
        };
        auto subscription = source.subscribe(AnyObserver<T>(
            [state, scheduler, dueTime, fire](const T& x) {
                std::uint64_t generation = 0;
                {
                    std::lock_guard lock(state->mutex);
                    state->pending = x;
                    generation = ++state->generation;
                }
                state->timer.set(
                    scheduler->scheduleAfter(dueTime, [fire, generation] { fire(generation); }));
            },
            [state, observer](std::exception_ptr error) {
                // An error does not flush: the pending element is not sent ahead of it, unlike at
                // completion.
                state->timer.dispose();
                observer.onError(error);
            },
            [state, observer] {
                state->timer.dispose();
                std::optional<T> element;
                {
                    std::lock_guard lock(state->mutex);
                    // Makes a timer callback that is already under way stale; the waiting element
                    // is then sent from here, directly before completion.
                    ++state->generation;
                    element.swap(state->pending);
                }
                if (element) observer.onNext(*element);
                observer.onCompleted();
            }));
        return Disposable([subscription, state] {
            subscription.dispose();
            state->timer.dispose();
        });
    });
}

namespace detail {

// Throttle's window: when the last element went out, the newest one held back, and whether the
// window's timer is pending. A completion that arrives while an element is held back waits for it.
template <class T> struct ThrottleState {
    std::mutex mutex; // guards everything but timer
    std::optional<TimeInterval> lastSent;
    std::optional<T> pending;
    // True from the moment an element opens a wait until fire runs; with latest false no timer is
    // ever started and this stays false.
    bool timerPending = false;
    bool completed = false;
    SerialDisposable timer;
};

} // namespace detail

// The first element goes out at once and starts a window of dueTime. With dueTime 1 and latest
// true, elements at 0, 0.3 and 0.6 send the first at 0 and the third at 1.0. With latest false,
// the elements inside the window are dropped.
template <class T>
Observable<T> Observable<T>::throttle(TimeInterval dueTime, SchedulerPtr scheduler,
                                      bool latest) const {
    return create([source = *this, dueTime, scheduler, latest](const AnyObserver<T>& downstream) {
        auto observer = detail::serialized(downstream);
        auto state = Foundation::makeShared<detail::ThrottleState<T>>();
        auto fire = [state, observer, scheduler] {
            std::optional<T> element;
            bool complete = false;
            {
                std::lock_guard lock(state->mutex);
                state->timerPending = false;
                element.swap(state->pending);
                // Sending a held element starts a new window, so after a send at 1.0 an element at
                // 1.4 waits until 2.0 when dueTime is 1.
                if (element) state->lastSent = scheduler->now();
                complete = state->completed;
            }
            if (element) observer.onNext(*element);
            if (complete) observer.onCompleted();
        };
        auto onNext = [state, observer, scheduler, dueTime, latest, fire](const T& x) {
            const auto now = scheduler->now();
            bool sendNow = false;
            std::optional<TimeInterval> scheduleIn;
            {
                std::lock_guard lock(state->mutex);
                // The running timer already marks the end of the window, so a newer element only
                // replaces the held one and no second timer is set.
                if (state->timerPending) {
                    if (latest) state->pending = x;
                    return;
                }
                // The slack keeps a window that ends exactly now (up to rounding) from holding the
                // element back for a zero-length timer.
                if (!state->lastSent || now - *state->lastSent >= dueTime - 1e-9) {
                    state->lastSent = now;
                    sendNow = true;
                } else if (latest) {
                    state->pending = x;
                    state->timerPending = true;
                    // Only the rest of the window is waited for: with dueTime 1, last send at 0
                    // and now at 0.3, the timer gets 0.7.
                    scheduleIn = dueTime - (now - *state->lastSent);
                }
            }
            if (sendNow) observer.onNext(x);
            if (scheduleIn) state->timer.set(scheduler->scheduleAfter(*scheduleIn, fire));
        };
        auto subscription = source.subscribe(AnyObserver<T>(
            onNext,
            [state, observer](std::exception_ptr error) {
                state->timer.dispose();
                observer.onError(error);
            },
            [state, observer] {
                {
                    std::lock_guard lock(state->mutex);
                    if (state->pending) {
                        // The timer must stay alive here, as fire delivers the held element and
                        // then sees this flag and completes.
                        state->completed = true;
                        return;
                    }
                }
                state->timer.dispose();
                observer.onCompleted();
            }));
        return Disposable([subscription, state] {
            subscription.dispose();
            state->timer.dispose();
        });
    });
}

template <class T>
Observable<T> Observable<T>::delay(TimeInterval dueTime, SchedulerPtr scheduler) const {
    return create([source = *this, dueTime, scheduler](const AnyObserver<T>& observer) {
        // The element type is left behind at this call: the helper gets an untyped observer and
        // source along with the time and scheduler.
        return detail::delay(dueTime, scheduler, observer.untyped(), detail::untypedSource(source));
    });
}

namespace detail {

// The number of the newest deadline and its timer. The number is atomic because no mutex is used
// here and a timer callback may read it while the source's handlers raise it.
template <class T> struct TimeoutState {
    std::atomic<std::uint64_t> generation{0};
    SerialDisposable timer;
};

} // namespace detail

template <class T>
Observable<T> Observable<T>::timeout(TimeInterval dueTime, SchedulerPtr scheduler) const {
    return create([source = *this, dueTime, scheduler](const AnyObserver<T>& downstream) {
        auto observer = detail::serialized(downstream);
        auto state = Foundation::makeShared<detail::TimeoutState<T>>();
        // Starts a new deadline and makes earlier ones stale: raising the generation turns away a
        // callback already under way, and set disposes the timer it replaces.
        auto arm = [state, observer, scheduler, dueTime] {
            const auto generation = ++state->generation;
            state->timer.set(scheduler->scheduleAfter(dueTime, [state, observer, generation] {
                if (state->generation.load() != generation) return;
                observer.onError(std::make_exception_ptr(TimeoutError()));
            }));
        };
        // Armed before subscribing, so the wait for the first element is limited too, and an
        // element sent during the subscribe call replaces this deadline in the right order.
        arm();
        auto subscription = source.subscribe(AnyObserver<T>(
            [observer, arm](const T& x) {
                // The next deadline counts from the arrival of the element, so time spent in the
                // observer's onNext is part of it.
                arm();
                observer.onNext(x);
            },
            [state, observer](std::exception_ptr error) {
                // Both steps are needed at a terminal event: the new generation stops a callback
                // that has already started, and disposing the timer cancels one that has not.
                ++state->generation;
                state->timer.dispose();
                observer.onError(error);
            },
            [state, observer] {
                ++state->generation;
                state->timer.dispose();
                observer.onCompleted();
            }));
        return Disposable([subscription, state] {
            subscription.dispose();
            state->timer.dispose();
        });
    });
}

} // namespace Rx
