/*
 * Turns each source element into at most one result as it arrives, with no timers or threads of
 * its own. User functions run inside a detail helper rather than being called bare, and the
 * handlers that use runOrFail send nothing further for an element when it returns false. Operators
 * that remember something allocate it inside the create callback, so every subscription starts
 * afresh.
 */
#pragma once
// Element-by-element operators: map, compactMap, scan, withPrevious, startWith and the
// side-effect operators doOnNext and doOn.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"

namespace Rx {

template <class T>
template <class F>
Observable<detail::ResultOf<F, T>> Observable<T>::map(F transform) const {
    using U = detail::ResultOf<F, T>;
    return Observable<U>::create([source = *this, transform](const AnyObserver<U>& observer) {
        return source.subscribe(
            detail::forwardingTo<T>(observer, [observer, transform](const T& x) {
                // The transform runs inside the lambda given to sendResult, not before the call,
                // so the helper is what invokes it.
                detail::sendResult(observer, [&] { return transform(x); });
            }));
    });
}

// The transform's result type must have a value_type and be assignable to an optional of it, as
// std::optional is. Empty results are skipped: a transform that keeps only even numbers turns 1,
// 2, 4 into 2, 4.
template <class T>
template <class F>
Observable<typename detail::ResultOf<F, T>::value_type>
Observable<T>::compactMap(F transform) const {
    using U = typename detail::ResultOf<F, T>::value_type;
    return Observable<U>::create([source = *this, transform](const AnyObserver<U>& observer) {
        return source.subscribe(
            detail::forwardingTo<T>(observer, [observer, transform](const T& x) {
                std::optional<U> result;
                if (!detail::runOrFail(observer, [&] { result = transform(x); })) return;
                if (result) observer.onNext(*result);
            }));
    });
}

// Sends the running result after each element but not the seed itself: with seed 0 and addition,
// 1, 2, 3 gives 1, 3, 6. A source without elements therefore yields no value.
template <class T>
template <class A, class F>
Observable<A> Observable<T>::scan(A seed, F accumulator) const {
    return Observable<A>::create(
        [source = *this, seed, accumulator](const AnyObserver<A>& observer) {
            // A copy of the seed for each subscription; sharing one would let a second subscriber
            // continue from the first one's total.
            auto state = Foundation::makeShared<A>(seed);
            return source.subscribe(
                detail::forwardingTo<T>(observer, [observer, accumulator, state](const T& x) {
                    // The state is assigned only after the accumulator returns, so if it throws no
                    // result is assigned.
                    if (!detail::runOrFail(observer, [&] { *state = accumulator(*state, x); }))
                        return;
                    observer.onNext(*state);
                }));
        });
}

template <class T> Observable<PreviousAndCurrent<T>> Observable<T>::withPrevious() const {
    using Pair = PreviousAndCurrent<T>;
    return Observable<Pair>::create([source = *this](const AnyObserver<Pair>& observer) {
        // The last value seen on this subscription; the pair's previous for the next one.
        auto last = Foundation::makeShared<std::optional<T>>();
        return source.subscribe(detail::forwardingTo<T>(observer, [observer, last](const T& x) {
            // The pair copies the old value before last is overwritten; swapping these steps would
            // make both halves equal. For 1, 2 the pairs are (empty, 1) and (1, 2).
            Pair pair{*last, x};
            *last = x;
            observer.onNext(pair);
        }));
    });
}

template <class T> Observable<T> Observable<T>::startWith(T element) const {
    return create([source = *this, element](const AnyObserver<T>& observer) {
        // Sent before the source is subscribed, so it comes ahead of anything the source sends
        // during its subscribe call. Each new subscriber gets it.
        observer.onNext(element);
        return source.subscribe(observer);
    });
}

// Each callback runs before its event is forwarded, so side effects are done by the time the
// observer hears of it. An empty function is skipped and the event just passes through.
template <class T>
Observable<T> Observable<T>::doOn(std::function<void(const T&)> onNext,
                                  std::function<void(std::exception_ptr)> onError,
                                  std::function<void()> onCompleted) const {
    return create([source = *this, onNext, onError, onCompleted](const AnyObserver<T>& observer) {
        return source.subscribe(AnyObserver<T>(
            [observer, onNext](const T& x) {
                if (onNext && !detail::runOrFail(observer, [&] { onNext(x); })) return;
                observer.onNext(x);
            },
            [observer, onError](std::exception_ptr error) {
                // When runOrFail returns false here, the source's own error is not forwarded, so
                // the observer does not get both.
                if (onError && !detail::runOrFail(observer, [&] { onError(error); })) return;
                observer.onError(error);
            },
            [observer, onCompleted] {
                if (onCompleted && !detail::runOrFail(observer, [&] { onCompleted(); })) return;
                observer.onCompleted();
            }));
    });
}

template <class T>
Observable<T> Observable<T>::doOnNext(std::function<void(const T&)> onNext) const {
    // Names only the element callback and leaves the error and completion callbacks to their
    // defaults.
    return doOn(std::move(onNext));
}

} // namespace Rx
