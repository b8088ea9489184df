#pragma once
// One way for the stress-test steps to reach their delegates: a handler that calls `call` with
// the step's delegate (and the event's arguments when `call` takes them), doing nothing once
// the step or its delegate has gone.

#include <memory>
#include <type_traits>
#include <utility>

namespace StressTestDelegate {
// `call(delegate)`, with the event's arguments in the call so that it is only compiled for a
// `call` that does not take them.
template <class Call, class Delegate, class... Ignored>
void callWithoutArguments(const Call& call, Delegate& delegate, const Ignored&...) {
    call(delegate);
}
} // namespace StressTestDelegate

template <class Controller, class Call>
[[nodiscard]] auto callDelegate(std::weak_ptr<Controller> weak, Call call) {
    return [weak = std::move(weak), call = std::move(call)](const auto&... arguments) {
        const auto self = weak.lock();
        if (!self) return;
        const auto delegate = self->delegate.lock();
        if (!delegate) return;
        if constexpr (std::is_invocable_v<const Call&, decltype(*delegate), decltype(arguments)...>)
            call(*delegate, arguments...);
        else
            StressTestDelegate::callWithoutArguments(call, *delegate, arguments...);
    };
}
