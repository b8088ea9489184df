#pragma once
// PublishRelay: a publish subject that only ever sends elements; it cannot fail or complete, so
// its subscribers stay subscribed until they leave. A cheap handle: copies name the same relay.
// Binding a stream into a relay forwards its elements and drops its terminal event.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "Rx/detail/SubjectCore.hpp"

namespace Rx {

template <class T> class PublishRelay : public Observable<T> {
public:
    PublishRelay() : PublishRelay(Foundation::makeShared<detail::SubjectCore<T>>(0, false)) {}

    void accept(const T& element) const { core_->onNext(element); }

    [[nodiscard]] AnyObserver<T> asObserver() const {
        auto core = core_;
        return AnyObserver<T>([core](const T& x) { core->onNext(x); });
    }
    [[nodiscard]] bool hasObservers() const { return core_->hasObservers(); }

private:
    explicit PublishRelay(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>(Observable<T>::create(
              [core](const AnyObserver<T>& observer) { return core->subscribe(observer); })),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace Rx
