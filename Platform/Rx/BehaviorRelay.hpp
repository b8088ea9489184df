#pragma once
// BehaviorRelay: a current value that subscribers get first and then every new one; it cannot fail
// or complete. A cheap handle: copies name the same relay. Binding a stream into a relay forwards
// its elements and drops its terminal event.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "Rx/detail/SubjectCore.hpp"

namespace Rx {

template <class T> class BehaviorRelay : public Observable<T> {
public:
    explicit BehaviorRelay(T value)
        : BehaviorRelay(Foundation::makeShared<detail::SubjectCore<T>>(1, false)) {
        core_->seed(std::move(value));
    }

    void accept(const T& element) const { core_->onNext(element); }
    // The current value.
    [[nodiscard]] T value() const { return *core_->latest(); }

    [[nodiscard]] AnyObserver<T> asObserver() const {
        auto core = core_;
        return AnyObserver<T>([core](const T& x) { core->onNext(x); });
    }
    [[nodiscard]] bool hasObservers() const { return core_->hasObservers(); }

private:
    explicit BehaviorRelay(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>(Observable<T>::create(
              [core](const AnyObserver<T>& observer) { return core->subscribe(observer); })),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace Rx
