/*
 * Builds streams by giving create a closure that takes an observer and returns the Disposable for
 * that subscription. The simple sources send everything before the closure returns and hand back
 * an empty Disposable, as nothing is left to cancel. merge subscribes to its sources in one loop
 * and counts completions, while concat keeps a ConcatState that moves on as each source completes.
 * interval and timer leave the sending to a scheduler. Counters and progress are created inside
 * the closures, so subscriptions do not share them.
 */
#pragma once
// Creation of streams: single values, lists, nothing, errors, deferred streams, merge and concat
// of lists, and the timer streams.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "Rx/SerialDisposable.hpp"
#include "Rx/detail/Serialized.hpp"

#include <atomic>
#include <type_traits>

namespace Rx {

template <class T> Observable<T> Observable<T>::just(T element) {
    return create([element = std::move(element)](const AnyObserver<T>& observer) {
        observer.onNext(element);
        observer.onCompleted();
        return Disposable();
    });
}

template <class T> Observable<T> Observable<T>::empty() {
    return create([](const AnyObserver<T>& observer) {
        observer.onCompleted();
        return Disposable();
    });
}

template <class T> Observable<T> Observable<T>::never() {
    return create([](const AnyObserver<T>&) { return Disposable(); });
}

template <class T> Observable<T> Observable<T>::error(std::exception_ptr error) {
    // Every subscriber gets a copy of the same exception_ptr, and so the same exception object.
    return create([error](const AnyObserver<T>& observer) {
        observer.onError(error);
        return Disposable();
    });
}

template <class T> Observable<T> Observable<T>::deferred(std::function<Observable()> factory) {
    // The factory runs again for each subscription, so each subscriber can get a different stream.
    return create([factory = std::move(factory)](const AnyObserver<T>& observer) {
        return factory().subscribe(observer);
    });
}

template <class T> Observable<T> Observable<T>::from(std::vector<T> elements) {
    return create([elements = std::move(elements)](const AnyObserver<T>& observer) {
        // An empty vector sends completion alone, as empty() does.
        for (const auto& element : elements)
            observer.onNext(element);
        observer.onCompleted();
        return Disposable();
    });
}

template <class T> Observable<T> Observable<T>::merge(std::vector<Observable> sources) {
    return create([sources = std::move(sources)](const AnyObserver<T>& downstream) {
        auto observer = detail::serialized(downstream);
        // Starts at the full count before any subscription. Counting up as sources were added
        // would let a first source that completes at once bring it back to zero and end the merge
        // early.
        auto remaining = Foundation::makeShared<std::atomic<std::size_t>>(sources.size());
        // Without sources no completion callback would ever run, so completion is sent here and
        // the loop below does nothing.
        if (sources.empty()) observer.onCompleted();
        CompositeDisposable group;
        for (const auto& source : sources) {
            group.add(source.subscribe(
                AnyObserver<T>([observer](const T& element) { observer.onNext(element); },
                               detail::errorsTo(observer),
                               [observer, remaining] {
                                   if (--*remaining == 0) observer.onCompleted();
                               })));
        }
        return group.asDisposable();
    });
}

namespace detail {

// One concat subscription: subscribes to each source in turn. A source that completes while it is
// being subscribed to is followed by a loop here rather than by recursion.
template <class T> struct ConcatState : std::enable_shared_from_this<ConcatState<T>> {
    std::vector<Observable<T>> sources;
    AnyObserver<T> downstream;
    SerialDisposable current;
    // Index of the source to subscribe to next. Only the call that has set subscribing touches it,
    // so it need not be atomic.
    std::size_t next = 0;
    std::atomic<bool> subscribing{false};
    std::atomic<bool> advanceAgain{false};

    // For {just(1), just(2)}, the first subscribe sends 1 and completes inside the loop. That
    // nested advance() finds subscribing set, leaves advanceAgain and returns; the loop goes
    // round, sends 2 the same way, then finds next equal to 2 and completes downstream. The stack
    // stays flat however long the list is.
    void advance() {
        if (subscribing.exchange(true)) {
            advanceAgain = true;
            return;
        }
        do {
            // Cleared before subscribing, not after, or a completion during the subscribe would be
            // lost and the stream would stall.
            advanceAgain = false;
            if (next == sources.size()) {
                downstream.onCompleted();
                break;
            }
            const auto& source = sources[next++];
            // Held weakly because the state owns current, the subscription that may in turn own
            // this callback; a strong pointer could form a cycle.
            std::weak_ptr<ConcatState> weak = this->shared_from_this();
            current.set(source.subscribe(AnyObserver<T>(
                [observer = downstream](const T& element) { observer.onNext(element); },
                detail::errorsTo(downstream),
                [weak] {
                    if (auto self = weak.lock()) self->advance();
                })));
        } while (advanceAgain.load());
        subscribing = false;
        // A completion that arrived between the loop's last check and the reset above.
        if (advanceAgain.exchange(false)) advance();
    }
};

} // namespace detail

template <class T> Observable<T> Observable<T>::concat(std::vector<Observable> sources) {
    return create([sources = std::move(sources)](const AnyObserver<T>& observer) {
        auto state = Foundation::makeShared<detail::ConcatState<T>>();
        state->sources = sources;
        state->downstream = observer;
        state->advance();
        // This capture keeps the state alive after the closure returns. Without it, a later
        // completion would find the weak pointer expired and the next source would never start.
        return Disposable([state] { state->current.dispose(); });
    });
}

template <class T>
Observable<T> Observable<T>::interval(TimeInterval period, SchedulerPtr scheduler)
requires detail::Counter<T>
{
    return create([period, scheduler](const AnyObserver<T>& observer) {
        // Each subscription counts from 0. The post-increment sends the value before the step: 0,
        // 1, 2. The counter is a plain T, so ticks of one subscription must not overlap.
        auto count = Foundation::makeShared<T>(0);
        return schedulePeriodic(scheduler, period,
                                [observer, count] { observer.onNext((*count)++); });
    });
}

template <class T>
Observable<T> Observable<T>::timer(TimeInterval dueTime, SchedulerPtr scheduler)
requires detail::Counter<T>
{
    return create([dueTime, scheduler](const AnyObserver<T>& observer) {
        return scheduler->scheduleAfter(dueTime, [observer] {
            observer.onNext(0);
            observer.onCompleted();
        });
    });
}

// Every element of every source; completes when all have completed.
template <class T, class... Rest>
[[nodiscard]] Observable<T> merge(const Observable<T>& first, const Rest&... rest) {
    // Converting each further argument to Observable<T> gives the list a single element type.
    return Observable<T>::merge({first, Observable<T>(rest)...});
}

} // namespace Rx
