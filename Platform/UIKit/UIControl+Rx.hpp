#pragma once
// Control events as streams: one empty value per event, on the main queue where the control sends
// it. The control is held weakly: the stream completes when the control is gone at subscription,
// and disposing the subscription removes its action.

#include "Rx/Observable.hpp"
#include "UIKit/UIControl.hpp"

#include <memory>
#include <variant>

[[nodiscard]] Rx::Observable<std::monostate> controlEvent(const std::shared_ptr<UIControl>& control,
                                                          UIControlEvents events);
// Touch up inside.
[[nodiscard]] inline Rx::Observable<std::monostate> tap(const std::shared_ptr<UIControl>& control) {
    return controlEvent(control, UIControlEvents::touchUpInside);
}
