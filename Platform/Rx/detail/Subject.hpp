#pragma once
// Internal to Rx: what every subject shares — a stream over one SubjectCore that the owner feeds by
// hand. The kinds differ only in how their core replays (see PublishSubject, BehaviorSubject,
// ReplaySubject).

#include "Rx/Observable.hpp"
#include "Rx/detail/SubjectCore.hpp"

namespace Rx::detail {

template <class T> class Subject : public Observable<T> {
public:
    void onNext(const T& element) const { core_->onNext(element); }
    // The element moved into the subject rather than copied (a large list handed over).
    void onNext(T&& element) const { core_->onNext(std::move(element)); }
    void onError(std::exception_ptr error) const { core_->onError(std::move(error)); }
    void onCompleted() const { core_->onCompleted(); }

    [[nodiscard]] AnyObserver<T> asObserver() const {
        auto core = core_;
        return AnyObserver<T>([core](const T& x) { core->onNext(x); }, errorsTo(core),
                              completionTo(core));
    }
    [[nodiscard]] bool hasObservers() const { return core_->hasObservers(); }

protected:
    explicit Subject(std::shared_ptr<SubjectCore<T>> core)
        : Observable<T>(Observable<T>::create(
              [core](const AnyObserver<T>& observer) { return core->subscribe(observer); })),
          core_(std::move(core)) {}

    std::shared_ptr<SubjectCore<T>> core_;
};

} // namespace Rx::detail
