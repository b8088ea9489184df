/*
 * Admits a pan only if it starts near a chosen edge and first heads away from it. touchesBegan
 * records the start point and edge or fails the gesture; touchesMoved checks the direction while
 * the state is still possible and otherwise hands the touches to the ordinary pan. reset clears
 * the record for the next touch.
 */
#include "UIKit/UIScreenEdgePanGestureRecognizer.hpp"

#include "UIKit/UITouch.hpp"
#include "UIKit/UIWindow.hpp"

#include <cmath>

namespace {

// The edge of `edges` that `point` lies within the zone of, in a window of `bounds`; 0 for none.
unsigned edgeAt(CGPoint point, const CGRect& bounds, UIRectEdge edges) {
    constexpr CGFloat zone = UIScreenEdgePanGestureRecognizer::edgeZone;
    // Edges are tried in a fixed order, so a touch in the top left corner counts as left when both
    // are chosen.
    if (edges.contains(UIRectEdge::left) && point.x - bounds.minX() <= zone) return UIRectEdge::left;
    // With maxX at 400, an x of 380 is inside the zone and 379 is not.
    if (edges.contains(UIRectEdge::right) && bounds.maxX() - point.x <= zone)
        return UIRectEdge::right;
    if (edges.contains(UIRectEdge::top) && point.y - bounds.minY() <= zone) return UIRectEdge::top;
    if (edges.contains(UIRectEdge::bottom) && bounds.maxY() - point.y <= zone)
        return UIRectEdge::bottom;
    return 0;
}

} // namespace

void UIScreenEdgePanGestureRecognizer::touchesBegan(
    const std::vector<std::shared_ptr<UITouch>>& touches, const UIEvent& event) {
    // Read before the base class call, which may change both the state and the touch count.
    const bool first = state() == State::possible && numberOfTouches() == 0;
    UIPanGestureRecognizer::touchesBegan(touches, event);
    if (!first || touches.empty() || state() != State::possible) return;
    const auto& touch = touches.front();
    const auto window = touch->window();
    start_ = touch->locationInWindow();
    // A touch without a window gets no edge, and so fails below.
    startEdge_ = window ? edgeAt(start_, window->bounds(), edges_) : 0;
    if (startEdge_ == 0) setState(State::failed);
}

void UIScreenEdgePanGestureRecognizer::touchesMoved(
    const std::vector<std::shared_ptr<UITouch>>& touches, const UIEvent& event) {
    if (state() == State::possible && !touches.empty()) {
        const auto at = touches.front()->locationInWindow();
        const CGPoint moved{at.x - start_.x, at.y - start_.y};
        if (std::hypot(moved.x, moved.y) >= threshold && !leavesEdge(moved)) {
            // This skips the pan's own move handling, so the pan cannot begin on a move that is
            // about to fail.
            UIGestureRecognizer::touchesMoved(touches, event);
            setState(State::failed);
            return;
        }
    }
    UIPanGestureRecognizer::touchesMoved(touches, event);
}

bool UIScreenEdgePanGestureRecognizer::leavesEdge(CGPoint moved) const {
    switch (startEdge_) {
    // From the left edge, a move of (12, 5) leaves it; (5, 12), (-12, 0) and the exact diagonal
    // (10, 10) do not.
    case UIRectEdge::left: return moved.x > std::abs(moved.y);
    case UIRectEdge::right: return -moved.x > std::abs(moved.y);
    case UIRectEdge::top: return moved.y > std::abs(moved.x);
    case UIRectEdge::bottom: return -moved.y > std::abs(moved.x);
    default: return false;
    }
}

void UIScreenEdgePanGestureRecognizer::reset() {
    UIPanGestureRecognizer::reset();
    startEdge_ = 0;
    start_ = {};
}
