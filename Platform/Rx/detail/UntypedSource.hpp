#pragma once
// Internal: a stream seen by code that is compiled once for every element type (observeOn, delay):
// how to subscribe an untyped observer to it, and how to copy one of its elements.

#include "Rx/Disposable.hpp"
#include "Rx/Observer.hpp"

namespace Rx::detail {

struct UntypedSource {
    // The stream (an Observable of the element type), for the length of the subscribe call.
    const void* source = nullptr;
    Disposable (*subscribe)(const void* source, std::shared_ptr<ObserverCore> observer) = nullptr;
    CopyElement copy = nullptr;

    // `observer` receives elements of the stream's element type.
    [[nodiscard]] Disposable subscribeWith(std::shared_ptr<ObserverCore> observer) const {
        return subscribe(source, std::move(observer));
    }
};

} // namespace Rx::detail
