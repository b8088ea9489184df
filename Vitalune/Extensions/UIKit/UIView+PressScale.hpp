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

// Starts the press animation of `view`: to 95 % (0.15 s, ease out) when pressed, back to its
// normal size (0.15 s, ease in) when not.
void animatePressScale(UIView& view, bool pressed);

class UIGestureRecognizerDelegate;
// A recogniser delegate that lets its recogniser work beside every other one.
[[nodiscard]] std::shared_ptr<UIGestureRecognizerDelegate> makeAlongsideEveryoneDelegate();

class UICollectionViewCell;

// The same feedback for a collection cell, driven by its highlighted state: after every call of
// the cell's highlighted setter its content view shrinks (highlighted) or returns (not). One empty
// value per animation; the cell is held weakly. Keep the subscription in the cell's dispose bag.
[[nodiscard]] Rx::Observable<std::monostate>
addHighlightScaleAnimation(const std::shared_ptr<UICollectionViewCell>& cell);
