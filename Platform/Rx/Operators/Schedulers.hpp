/*
 * Wraps scheduler work around a subscription: observeOn hands the untyped observer and source to a
 * shared helper, while subscribeOn schedules the subscribe call itself.
 */
#pragma once
// observeOn and subscribeOn: moving delivery or subscription onto a scheduler.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "Rx/detail/ObserveOn.hpp"

namespace Rx {

template <class T> Observable<T> Observable<T>::observeOn(SchedulerPtr scheduler) const {
    return create([source = *this, scheduler](const AnyObserver<T>& observer) {
        return detail::observeOn(scheduler, observer.untyped(), detail::untypedSource(source));
    });
}

template <class T> Observable<T> Observable<T>::subscribeOn(SchedulerPtr scheduler) const {
    return create([source = *this, scheduler](const AnyObserver<T>& observer) {
        CompositeDisposable group;
        // The scheduled work and the subscription it later makes go into the same group, so the
        // returned disposable covers both stages: before the work has run and after it.
        group.add(scheduler->schedule(
            [group, source, observer] { group.add(source.subscribe(observer)); }));
        return group.asDisposable();
    });
}

} // namespace Rx
