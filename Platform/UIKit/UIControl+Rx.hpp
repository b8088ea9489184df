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

// The value of each call of the control's selected (highlighted) setter, repeats included, after
// the current value at subscription; the caller drops repeats where they do not matter.
[[nodiscard]] Rx::Observable<bool> isSelectedValue(const std::shared_ptr<UIControl>& control);
[[nodiscard]] Rx::Observable<bool> isHighlightedValue(const std::shared_ptr<UIControl>& control);

class UISwitch;
// The switch's value after each change a person makes (valueChanged); the value it has at
// subscription, and values set in code, are not sent.
[[nodiscard]] Rx::Observable<bool> isOnChanges(const std::shared_ptr<UISwitch>& control);
