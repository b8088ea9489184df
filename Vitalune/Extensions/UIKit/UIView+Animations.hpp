#pragma once
// One-call view animations: shake, hop, pop in and out, fade in and out, fade of the background
// colour, and slide or bounce in and out from an edge of the superview. Each starts a view
// animation at once and returns the view, so calls chain. Sizes and the off-screen offset are read
// when the call is made. Main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/TimeInterval.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIView.hpp"

enum class SimpleAnimationEdge { none, top, bottom, left, right };

// How far the view must move to leave its superview past `edge`: (0, 0) for none or without a
// superview; top −maxY, bottom superview height − minY, left −maxX, right superview width − minX.
[[nodiscard]] CGPoint offscreenOffset(const UIView& view, SimpleAnimationEdge edge);

// Eight cubic keyframes of 1/8 each: translations starting at `amount` of the view's size toward
// the edge (downwards for none), each reversed and damped by 0.85 (with none, also turned a
// quarter on every other step), then back to identity.
UIView& shake(UIView& view, SimpleAnimationEdge toward, CGFloat amount,
              Foundation::TimeInterval duration, Foundation::TimeInterval delay,
              UIView::Completion completion = {});
// Linear keyframes: a move of `amount` of the view's size toward the edge (a growth by
// amount / 2 for none), back, half of it, back.
UIView& hop(UIView& view, SimpleAnimationEdge toward, CGFloat amount,
            Foundation::TimeInterval duration, Foundation::TimeInterval delay,
            UIView::Completion completion = {});
// Shown, transparent and at `fromScale`, then a spring (damping 0.55, velocity 3) to full size
// and opacity.
UIView& popIn(UIView& view, CGFloat fromScale, Foundation::TimeInterval duration,
              Foundation::TimeInterval delay, UIView::Completion completion = {});
// Cubic keyframes: up to 1.1, held, then down to `toScale` while fading out.
UIView& popOut(UIView& view, CGFloat toScale, Foundation::TimeInterval duration,
               Foundation::TimeInterval delay, UIView::Completion completion = {});
// Shown at alpha 0, then to 1 (ease in-out).
UIView& fadeIn(UIView& view, Foundation::TimeInterval duration, Foundation::TimeInterval delay,
               UIView::Completion completion = {});
// To alpha 0 (ease out); the view stays shown.
UIView& fadeOut(UIView& view, Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                UIView::Completion completion = {});
// The background colour to `toColor` (ease in).
UIView& fadeColor(UIView& view, const UIColor& toColor, Foundation::TimeInterval duration,
                  Foundation::TimeInterval delay, UIView::Completion completion = {});
// From off-screen past the edge (plus x, y) to its place: a spring without overshoot
// (damping 1, velocity 2).
UIView& slideIn(UIView& view, SimpleAnimationEdge from, CGFloat x, CGFloat y,
                Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                UIView::Completion completion = {});
// Off-screen past the edge (plus x, y), ease out.
UIView& slideOut(UIView& view, SimpleAnimationEdge to, CGFloat x, CGFloat y,
                 Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                 UIView::Completion completion = {});
// As slideIn, with a bouncing spring (damping 0.58, velocity 3).
UIView& bounceIn(UIView& view, SimpleAnimationEdge from, CGFloat x, CGFloat y,
                 Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                 UIView::Completion completion = {});
// Cubic keyframes: a fifth of the way back, held, then off-screen past the edge (plus x, y).
UIView& bounceOut(UIView& view, SimpleAnimationEdge to, CGFloat x, CGFloat y,
                  Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                  UIView::Completion completion = {});
