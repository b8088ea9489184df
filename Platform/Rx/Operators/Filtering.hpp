/*
 * Builds each operator as a new stream whose create callback runs per subscriber, subscribes to
 * the source and hands on a chosen part of its elements. Counters, flags and remembered elements
 * are allocated inside that callback, so two subscribers to one result never share them. User
 * callbacks go through detail::runOrFail, and the element is dropped when that returns false. The
 * two operators that listen to a second stream wrap the observer with detail::serialized, because
 * both streams send to it.
 */
#pragma once
// Operators that pass some elements on: filter, take, takeUntil, skip, skipUntil and
// distinctUntilChanged.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "Rx/SerialDisposable.hpp"
#include "Rx/detail/Serialized.hpp"

#include <atomic>

namespace Rx {

template <class T>
Observable<T> Observable<T>::filter(std::function<bool(const T&)> predicate) const {
    return create([source = *this, predicate](const AnyObserver<T>& observer) {
        return source.subscribe(
            detail::forwardingTo<T>(observer, [observer, predicate](const T& x) {
                bool pass = false;
                // The predicate's answer is written through the captured pass; when runOrFail
                // returns false the handler leaves before reading it.
                if (!detail::runOrFail(observer, [&] { pass = predicate(x); })) return;
                if (pass) observer.onNext(x);
            }));
    });
}

template <class T> Observable<T> Observable<T>::take(int count) const {
    return create([source = *this, count](const AnyObserver<T>& observer) {
        // A count of zero or less completes at once and never subscribes to the source, so the
        // source's side effects do not run.
        if (count <= 0) {
            observer.onCompleted();
            return Disposable();
        }
        auto remaining = Foundation::makeShared<std::atomic<int>>(count);
        return source.subscribe(
            detail::forwardingTo<T>(observer, [observer, remaining](const T& x) {
                // The count drops before the element goes out, so an element arriving while onNext
                // runs already sees the lower number. With count 2 the calls read 2, 1, 0: the
                // first is passed on, the second is passed on and completes the stream, the third
                // is dropped.
                const int left = remaining->fetch_sub(1);
                if (left <= 0) return;
                observer.onNext(x);
                if (left == 1) observer.onCompleted();
            }));
    });
}

template <class T>
template <class U>
Observable<T> Observable<T>::takeUntil(const Observable<U>& other) const {
    return create([source = *this, other](const AnyObserver<T>& downstream) {
        auto observer = detail::serialized(downstream);
        CompositeDisposable group;
        // The other stream is subscribed first, so if it signals during the subscribe call,
        // completion is sent before the source is even subscribed. Its element values are ignored;
        // its errors go to the observer.
        group.add(other.subscribe(AnyObserver<U>([observer](const U&) { observer.onCompleted(); },
                                                 detail::errorsTo(observer))));
        group.add(source.subscribe(observer));
        return group.asDisposable();
    });
}

template <class T> Observable<T> Observable<T>::skip(int count) const {
    return create([source = *this, count](const AnyObserver<T>& observer) {
        auto toSkip = Foundation::makeShared<std::atomic<int>>(count);
        return source.subscribe(detail::forwardingTo<T>(observer, [observer, toSkip](const T& x) {
            // With count 2 the first two elements read 2 and 1 and are dropped; from then on the
            // load sees 0 and the counter is left alone instead of falling for each element. The
            // result of fetch_sub is tested again because two threads may both load 1: one gets 1
            // and drops its element, the other gets 0 and passes it.
            if (toSkip->load() > 0 && toSkip->fetch_sub(1) > 0) return;
            observer.onNext(x);
        }));
    });
}

template <class T>
template <class U>
Observable<T> Observable<T>::skipUntil(const Observable<U>& other) const {
    return create([source = *this, other](const AnyObserver<T>& downstream) {
        auto observer = detail::serialized(downstream);
        // Atomic because the other stream may set it on one thread while the source's handler
        // reads it on another.
        auto open = Foundation::makeShared<std::atomic<bool>>(false);
        CompositeDisposable group;
        auto gate = Foundation::makeShared<SerialDisposable>();
        gate->set(other.subscribe(AnyObserver<U>(
            [open, gate](const U&) {
                *open = true;
                // One signal is enough, so the subscription to the other stream ends here. If the
                // signal comes inside the subscribe call, the gate is disposed before set receives
                // the subscription, and set then disposes it at once.
                gate->dispose();
            },
            detail::errorsTo(observer))));
        group.add(gate->asDisposable());
        group.add(source.subscribe(detail::forwardingTo<T>(observer, [observer, open](const T& x) {
            if (*open) observer.onNext(x);
        })));
        return group.asDisposable();
    });
}

template <class T>
Observable<T>
Observable<T>::distinctUntilChanged(std::function<bool(const T&, const T&)> equal) const {
    return create([source = *this, equal](const AnyObserver<T>& observer) {
        auto last = Foundation::makeShared<std::optional<T>>();
        return source.subscribe(
            detail::forwardingTo<T>(observer, [observer, equal, last](const T& x) {
                bool same = false;
                // The first element has nothing to compare with and passes. Later ones are
                // compared with the last element let through, so 1, 1, 2, 1 gives 1, 2, 1.
                if (*last && !detail::runOrFail(observer, [&] { same = equal(**last, x); })) return;
                if (same) return;
                *last = x;
                observer.onNext(x);
            }));
    });
}

template <class T>
Observable<T> Observable<T>::distinctUntilChanged() const
requires std::equality_comparable<T>
{
    return distinctUntilChanged([](const T& a, const T& b) { return a == b; });
}

} // namespace Rx
