#pragma once
// ReplaySubject: a subject that keeps its last `bufferSize` elements and sends them to each new
// subscriber first, even after completion. A cheap handle: copies name the same subject. Safe to
// feed from several threads (see detail/SubjectCore.hpp).

#include "Rx/Observable.hpp"
#include "Rx/detail/SubjectCore.hpp"

namespace Rx {

template <class T> class ReplaySubject : public Observable<T> {
public:
    explicit ReplaySubject(std::size_t bufferSize = 1)
        : ReplaySubject(std::make_shared<detail::SubjectCore<T>>(bufferSize, true)) {}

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
    explicit ReplaySubject(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>(Observable<T>::create(
              [core](const AnyObserver<T>& observer) { return core->subscribe(observer); })),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace Rx
