#pragma once
// Press feedback for any view: while a finger is on it the view shrinks to 95 % (0.15 s, ease
// out) and when the finger lifts or the touch is cancelled it returns (0.15 s, ease in). It rides
// on a long-press recogniser of duration 0 that recognises beside every other recogniser and
// cancels no touches, so buttons inside still get their taps and a scroll view under the finger
// still scrolls. Main queue only.

#include "Rx/Observable.hpp"

#include <memory>
#include <variant>

class UIView;

// Nothing happens until the stream is subscribed; the subscription adds the recogniser (and
// disposing it removes it). One empty value is sent each time the view starts shrinking or
// returning. The view is held weakly. Keep the subscription in the view's dispose bag.
[[nodiscard]] Rx::Observable<std::monostate>
addPressScaleAnimation(const std::shared_ptr<UIView>& view);
