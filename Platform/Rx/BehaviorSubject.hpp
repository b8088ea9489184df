#pragma once
// BehaviorSubject: a subject that holds a current value; each subscriber gets it first, then what
// is sent later. A cheap handle: copies name the same subject. Safe to feed from several threads
// (see detail/SubjectCore.hpp); after a terminal event it sends only that event to newcomers.

#include "Rx/Observable.hpp"
#include "Rx/detail/SubjectCore.hpp"

namespace Rx {

template <class T> class BehaviorSubject : public Observable<T> {
public:
    explicit BehaviorSubject(T value)
        : BehaviorSubject(std::make_shared<detail::SubjectCore<T>>(1, false)) {
        core_->seed(std::move(value));
    }

    // The current value.
    [[nodiscard]] T value() const { return *core_->latest(); }

    void onNext(const T& element) const { core_->onNext(element); }
    void onError(std::exception_ptr error) const { core_->onError(std::move(error)); }
    void onCompleted() const { core_->onCompleted(); }

    [[nodiscard]] AnyObserver<T> asObserver() const {
        auto core = core_;
        return AnyObserver<T>([core](const T& x) { core->onNext(x); },
                              [core](std::exception_ptr error) { core->onError(error); },
                              [core] { core->onCompleted(); });
    }
    [[nodiscard]] bool hasObservers() const { return core_->hasObservers(); }

private:
    explicit BehaviorSubject(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>(Observable<T>::create(
              [core](const AnyObserver<T>& observer) { return core->subscribe(observer); })),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace Rx
