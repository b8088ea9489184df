#pragma once
// Internal: an observer wrapper that delivers events one at a time, in the order they arrived,
// whichever threads send them. Operators that merge several inputs (or a timer and a source) send
// through it.

#include "Rx/Observer.hpp"
#include "Rx/detail/SerialExecutor.hpp"

namespace Rx::detail {

template <class T> class SerializedObserver final : public ObserverBase<T> {
public:
    explicit SerializedObserver(AnyObserver<T> downstream) : downstream_(std::move(downstream)) {}

    void onNext(const T& element) override {
        executor_.run([downstream = downstream_, element] { downstream.onNext(element); });
    }
    void onError(std::exception_ptr error) override {
        executor_.run([downstream = downstream_, error] { downstream.onError(error); });
    }
    void onCompleted() override {
        executor_.run([downstream = downstream_] { downstream.onCompleted(); });
    }

private:
    AnyObserver<T> downstream_;
    SerialExecutor executor_;
};

template <class T> AnyObserver<T> serialized(const AnyObserver<T>& downstream) {
    return AnyObserver<T>(std::make_shared<SerializedObserver<T>>(downstream));
}

} // namespace Rx::detail
