#pragma once
// PublishSubject: a stream that the owner feeds by hand; subscribers get what is sent after they
// subscribed. A cheap handle: copies name the same subject. Safe to feed from several threads
// (see detail/SubjectCore.hpp); after a terminal event it sends only that event to newcomers.

#include "Rx/Observable.hpp"
#include "Rx/detail/SubjectCore.hpp"

namespace Rx {

template <class T> class PublishSubject : public Observable<T> {
public:
    PublishSubject() : PublishSubject(std::make_shared<detail::SubjectCore<T>>(0, false)) {}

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
    explicit PublishSubject(std::shared_ptr<detail::SubjectCore<T>> core)
        : Observable<T>(Observable<T>::create(
              [core](const AnyObserver<T>& observer) { return core->subscribe(observer); })),
          core_(std::move(core)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace Rx
