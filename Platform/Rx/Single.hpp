#pragma once
// Single<T>: a stream that ends with exactly one element (success) or an error (failure). A cheap
// handle over an Observable<T> that keeps that promise; asObservable() leaves the promise behind
// for the general operators.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"

namespace Rx {

template <class T> class Single {
public:
    using Element = T;

    // The receiving end: one of the two calls, once.
    class Observer {
    public:
        explicit Observer(AnyObserver<T> observer) : observer_(std::move(observer)) {}
        void onSuccess(const T& element) const {
            observer_.onNext(element);
            observer_.onCompleted();
        }
        void onFailure(std::exception_ptr error) const { observer_.onError(std::move(error)); }

    private:
        AnyObserver<T> observer_;
    };

    [[nodiscard]] static Single create(std::function<Disposable(const Observer&)> subscribe) {
        return Single(Observable<T>::create(
            [subscribe = std::move(subscribe)](const AnyObserver<T>& observer) {
                return subscribe(Observer(observer));
            }));
    }
    [[nodiscard]] static Single just(T element) {
        return Single(Observable<T>::just(std::move(element)));
    }
    [[nodiscard]] static Single error(std::exception_ptr error) {
        return Single(Observable<T>::error(std::move(error)));
    }

    [[nodiscard]] Disposable
    subscribe(std::function<void(const T&)> onSuccess,
              std::function<void(std::exception_ptr)> onFailure = {}) const {
        return source_.subscribe(std::move(onSuccess), std::move(onFailure));
    }
    template <class F> [[nodiscard]] Single<detail::ResultOf<F, T>> map(F transform) const {
        return Single<detail::ResultOf<F, T>>::fromChecked(source_.map(std::move(transform)));
    }
    [[nodiscard]] Observable<T> asObservable() const { return source_; }

    // Wraps a stream known to keep the promise (one element, or an error).
    [[nodiscard]] static Single fromChecked(Observable<T> source) {
        return Single(std::move(source));
    }

private:
    explicit Single(Observable<T> source) : source_(std::move(source)) {}

    Observable<T> source_;
};

template <class T> Single<T> Observable<T>::asSingle() const {
    return Single<T>::fromChecked(create([source = *this](const AnyObserver<T>& observer) {
        auto element = Foundation::makeShared<std::optional<T>>();
        return source.subscribe(AnyObserver<T>(
            [observer, element](const T& x) {
                if (*element) {
                    observer.onError(std::make_exception_ptr(
                        SingleError("Sequence contains more than one element.")));
                    return;
                }
                *element = x;
            },
            detail::errorsTo(observer),
            [observer, element] {
                if (!*element) {
                    observer.onError(std::make_exception_ptr(
                        SingleError("Sequence doesn't contain any elements.")));
                    return;
                }
                observer.onNext(**element);
                observer.onCompleted();
            }));
    }));
}

} // namespace Rx
