#pragma once
// Internal: an observer wrapper that delivers events one at a time, in the order they arrived,
// whichever threads send them. Operators that merge several inputs (or a timer and a source) send
// through it. It holds elements by their untyped side (a copy made by the element type's
// CopyElement), so it is compiled once, in the Rx library.

#include "Rx/Observer.hpp"
#include "Rx/detail/SerialExecutor.hpp"

namespace Rx::detail {

class SerializedObserver final : public ObserverCore {
public:
    SerializedObserver(std::shared_ptr<ObserverCore> downstream, CopyElement copy)
        : downstream_(std::move(downstream)), copy_(copy) {}

    void onNextElement(const void* element) override;
    void onError(std::exception_ptr error) override;
    void onCompleted() override;

private:
    const std::shared_ptr<ObserverCore> downstream_;
    const CopyElement copy_;
    SerialExecutor executor_;
};

[[nodiscard]] std::shared_ptr<ObserverCore> serialized(std::shared_ptr<ObserverCore> downstream,
                                                       CopyElement copy);

template <class T> AnyObserver<T> serialized(const AnyObserver<T>& downstream) {
    return AnyObserver<T>(UntypedTag(), serialized(downstream.untyped(), &copyElement<T>));
}

} // namespace Rx::detail
