#pragma once
// Recovering from errors: catchError, catchAndReturn and retry.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "Rx/SerialDisposable.hpp"

#include <atomic>

namespace Rx {

template <class T>
Observable<T>
Observable<T>::catchError(std::function<Observable(std::exception_ptr)> handler) const {
    return create([source = *this, handler](const AnyObserver<T>& observer) {
        // Two slots, so a source that fails while it is being subscribed to cannot have its
        // replacement disposed by the assignment of its own subscription.
        CompositeDisposable group;
        group.add(source.subscribe(AnyObserver<T>(
            [observer](const T& x) { observer.onNext(x); },
            [observer, handler, group](std::exception_ptr error) {
                std::optional<Observable> next;
                if (!detail::runOrFail(observer, [&] { next.emplace(handler(error)); })) return;
                group.add(next->subscribe(observer));
            },
            detail::completionTo(observer))));
        return group.asDisposable();
    });
}

template <class T> Observable<T> Observable<T>::catchAndReturn(T element) const {
    return catchError([element](std::exception_ptr) { return Observable::just(element); });
}

namespace detail {

// One retry subscription. `remaining` counts the resubscriptions left (negative: no limit). An
// error that arrives while the source is being subscribed to is retried by the loop in attempt(),
// not by recursion.
template <class T> struct RetryState : std::enable_shared_from_this<RetryState<T>> {
    Observable<T> source;
    AnyObserver<T> downstream;
    std::atomic<int> remaining{-1};
    SerialDisposable current;
    std::atomic<bool> subscribing{false};
    std::atomic<bool> again{false};

    void failed(std::exception_ptr error) {
        if (remaining.load() == 0) {
            downstream.onError(error);
            return;
        }
        if (remaining.load() > 0) --remaining;
        attempt();
    }

    void attempt() {
        if (subscribing.exchange(true)) {
            again = true;
            return;
        }
        do {
            again = false;
            std::weak_ptr<RetryState> weak = this->shared_from_this();
            current.set(source.subscribe(
                AnyObserver<T>([observer = downstream](const T& x) { observer.onNext(x); },
                               [weak](std::exception_ptr error) {
                                   if (auto self = weak.lock()) self->failed(error);
                               },
                               detail::completionTo(downstream))));
        } while (again.load());
        subscribing = false;
        if (again.exchange(false)) attempt();
    }
};

template <class T> Observable<T> retrying(const Observable<T>& source, int resubscriptions) {
    return Observable<T>::create([source, resubscriptions](const AnyObserver<T>& observer) {
        auto state = Foundation::makeShared<RetryState<T>>();
        state->source = source;
        state->downstream = observer;
        state->remaining = resubscriptions;
        state->attempt();
        return Disposable([state] { state->current.dispose(); });
    });
}

} // namespace detail

template <class T> Observable<T> Observable<T>::retry() const {
    return detail::retrying(*this, -1);
}

template <class T> Observable<T> Observable<T>::retry(int maxAttemptCount) const {
    return detail::retrying(*this, maxAttemptCount > 0 ? maxAttemptCount - 1 : 0);
}

} // namespace Rx
