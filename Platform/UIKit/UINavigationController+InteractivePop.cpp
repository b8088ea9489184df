// The navigation controller's edge swipe back: the finger moves the top view, the release pops
// or slides it back (see UINavigationController.hpp).

#include "UIKit/UINavigationController.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIEventDispatcher.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"

#include <algorithm>
#include <utility>

namespace {

// How far the view below stands to the left of its place, as a share of the width, while the
// top view covers it all.
constexpr CGFloat belowViewLag = 0.3;
// The shade's alpha over the view below while the top view covers it all.
constexpr CGFloat shadeAlpha = 0.1;
// Points per second to the right past which a release pops whatever the distance, and to the
// left past which it slides back.
constexpr CGFloat flickSpeed = 500;

} // namespace

struct UINavigationController::EdgePan {
    std::shared_ptr<UIView> top;
    std::shared_ptr<UIView> below;
    std::shared_ptr<UIView> shade;
    std::shared_ptr<UINavigationBar> bar;
    // What the two views' transforms were before the swipe moved them.
    CGAffineTransform topTransform;
    CGAffineTransform belowTransform;
    CGFloat width = 0;
    // The top view's distance from its place, 0...width.
    CGFloat offset = 0;
    // While the finger drives the swipe: it lets touches through, as an interactive transition.
    std::shared_ptr<void> transition;
    bool released = false;

    void place(CGFloat x) const {
        const CGFloat progress = width > 0 ? x / width : 1;
        top->setTransform(CGAffineTransform::translation(x, 0));
        below->setTransform(CGAffineTransform::translation(-belowViewLag * width * (1 - progress), 0));
        shade->setAlpha(shadeAlpha * (1 - progress));
        bar->setInteractivePopProgress(progress);
    }
    void restore() const {
        top->setTransform(topTransform);
        below->setTransform(belowTransform);
        shade->removeFromSuperview();
        bar->endInteractivePop();
    }
};

bool UINavigationController::canSwipeBack() const {
    if (stack_.size() < 2 || transitioning_ || edgePan_ || presentedViewController()) return false;
    const auto& container = viewIfLoaded();
    const auto& top = stack_.back()->viewIfLoaded();
    return container && top && top->superviewPointer() == container.get() &&
           appearanceState() == AppearanceState::appeared;
}

void UINavigationController::edgePanChanged(UIGestureRecognizer& recognizer) {
    using State = UIGestureRecognizer::State;
    const auto& pan = static_cast<UIPanGestureRecognizer&>(recognizer);
    switch (recognizer.state()) {
    case State::began:
        beginEdgePan(recognizer);
        if (edgePan_) moveEdgePan(pan.translation(nullptr).x);
        break;
    case State::changed: moveEdgePan(pan.translation(nullptr).x); break;
    case State::ended: {
        if (!edgePan_ || edgePan_->released) return;
        moveEdgePan(pan.translation(nullptr).x);
        const CGFloat speed = pan.velocity(nullptr).x;
        const bool pastHalf = edgePan_->offset > edgePan_->width / 2;
        endEdgePan(speed > flickSpeed || (pastHalf && speed > -flickSpeed));
        break;
    }
    case State::cancelled:
        if (edgePan_ && !edgePan_->released) endEdgePan(false);
        break;
    case State::possible:
    case State::failed: break;
    }
}

void UINavigationController::beginEdgePan(UIGestureRecognizer& recognizer) {
    if (!canSwipeBack()) {
        recognizer.setState(UIGestureRecognizer::State::cancelled);
        return;
    }
    const auto& container = viewIfLoaded();
    auto pan = Foundation::makeShared<EdgePan>();
    pan->top = stack_.back()->viewIfLoaded();
    pan->below = stack_[stack_.size() - 2]->view();
    pan->width = container->bounds().width();
    pan->topTransform = pan->top->transform();
    pan->belowTransform = pan->below->transform();
    pan->shade = Foundation::makeShared<UIView>(container->bounds());
    pan->shade->setBackgroundColor(UIColor::blackColor());
    pan->shade->setUserInteractionEnabled(false);
    container->insertSubviewBelow(pan->below, pan->top);
    container->insertSubviewBelow(pan->shade, pan->top);
    pan->bar = navigationBar();
    pan->bar->beginInteractivePop();
    pan->transition = UIEventDispatcher::shared()->holdTransition(true);
    transitioning_ = true;
    edgePan_ = std::move(pan);
    layoutContent();
    edgePan_->place(0);
}

void UINavigationController::moveEdgePan(CGFloat translation) {
    if (!edgePan_ || edgePan_->released) return;
    edgePan_->offset = std::clamp<CGFloat>(translation, 0, edgePan_->width);
    edgePan_->place(edgePan_->offset);
}

void UINavigationController::endEdgePan(bool pops) {
    const auto pan = edgePan_;
    pan->released = true;
    pan->transition.reset();
    const CGFloat progress = pan->width > 0 ? pan->offset / pan->width : 1;
    std::weak_ptr<UINavigationController> weak =
        std::static_pointer_cast<UINavigationController>(shared_from_this());
    if (!pops) {
        UIView::animate(defaultTransitionDuration * progress, 0, UIViewAnimationOptions::curveEaseOut,
                        [pan] { pan->place(0); },
                        [weak](bool) {
                            if (const auto navigation = weak.lock()) navigation->settleEdgePan();
                        });
        return;
    }
    // The pop runs the rest of the slide as its transition, and ends with it.
    pendingMotion_ = [weak, pan, progress](std::function<void()> finish) {
        UIView::animate(defaultTransitionDuration * (1 - progress), 0,
                        UIViewAnimationOptions::curveEaseOut, [pan] { pan->place(pan->width); },
                        [weak, pan, finish = std::move(finish)](bool) {
                            // The leaving view goes first, so it never shows back in its place.
                            finish();
                            pan->restore();
                            if (const auto navigation = weak.lock();
                                navigation && navigation->edgePan_ == pan)
                                navigation->edgePan_.reset();
                        });
    };
    transitioning_ = false;
    popViewController(true);
    // A pop that did not take the motion (the stack changed under the swipe) leaves the views to
    // their places at once.
    if (std::exchange(pendingMotion_, nullptr)) settleEdgePan();
}

void UINavigationController::settleEdgePan() {
    const auto pan = std::exchange(edgePan_, nullptr);
    if (!pan) return;
    pan->restore();
    // The view below goes back off screen unless it has become the top one.
    const auto& container = viewIfLoaded();
    const auto top = topViewController();
    if (container && pan->below->superviewPointer() == container.get() &&
        !(top && top->viewIfLoaded() == pan->below))
        pan->below->removeFromSuperview();
    transitioning_ = false;
    auto queued = std::exchange(queued_, {});
    for (const auto& work : queued)
        work();
}
