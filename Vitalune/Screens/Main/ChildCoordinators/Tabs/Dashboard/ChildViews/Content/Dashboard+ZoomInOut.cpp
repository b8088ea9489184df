/*
 * Shrinks the card while a touch is down and restores it on release, cancel or drag. setup()
 * installs a zero-delay long press and a pan, whose events are reduced to one merged stream of
 * booleans: true for down, false for up or drag. Each value goes to animatePress, which acts only
 * when the effect is enabled and the latest hit test did not land on a button.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UILongPressGestureRecognizer.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"

namespace DashboardView {

ZoomInOutView::ZoomInOutView() : ZoomInOutView(CGRect::zero()) {}

ZoomInOutView::ZoomInOutView(const CGRect& frame) : AppSubView(frame) {}

ZoomInOutView::~ZoomInOutView() = default;

void ZoomInOutView::setup() {
    AppSubView::setup();
    bindPressAnimation();
}

std::shared_ptr<UIView> ZoomInOutView::hitTest(const CGPoint& point, const UIEvent* event) {
    auto hit = AppSubView::hitTest(point, event);
    // Hit testing comes before the recognisers see the touch, so the flag is already set when the
    // press begins. A null hit also fails the cast and counts as no button.
    scaledAvail = std::dynamic_pointer_cast<UIButton>(hit) == nullptr;
    return hit;
}

void ZoomInOutView::bindPressAnimation() {
    // A second call would add another pair of recognisers and animate twice.
    if (pressRecognizer_) return;
    using State = UIGestureRecognizer::State;
    pressRecognizer_ = Foundation::makeShared<UILongPressGestureRecognizer>();
    pressRecognizer_->setMinimumPressDuration(0);
    pressRecognizer_->setCancelsTouchesInView(false);
    pressDelegate_ = makeAlongsideEveryoneDelegate();
    pressRecognizer_->setDelegate(pressDelegate_);
    addGestureRecognizer(pressRecognizer_);
    panRecognizer_ = Foundation::makeShared<UIPanGestureRecognizer>();
    // Recognises together with the scroll view's pan, which would otherwise lose the drag.
    panRecognizer_->setDelegate(pressDelegate_);
    addGestureRecognizer(panRecognizer_);

    auto presses =
        gestureEvents(pressRecognizer_)
            .filter([](const std::shared_ptr<UILongPressGestureRecognizer>& r) {
                const auto s = r->state();
                // The changed state is left out: a zero-delay press also reports finger movement,
                // which the drags stream handles.
                return s == State::began || s == State::ended || s == State::failed ||
                       s == State::cancelled;
            })
            .map([](const std::shared_ptr<UILongPressGestureRecognizer>& r) {
                return r->state() == State::began;
            });
    auto drags = gestureEvents(panRecognizer_)
                     .filter([](const std::shared_ptr<UIPanGestureRecognizer>& r) {
                         return r->state() == State::changed;
                     })
                     .map([](const std::shared_ptr<UIPanGestureRecognizer>&) { return false; });
    // shared_from_this needs a shared_ptr that already owns the view, so this cannot run from a
    // constructor. The weak pointer stops the subscription from keeping the view alive.
    std::weak_ptr<ZoomInOutView> weak = std::static_pointer_cast<ZoomInOutView>(shared_from_this());
    Rx::Observable<bool>::merge({presses, drags})
        .subscribe([weak](bool pressed) {
            const auto self = weak.lock();
            if (!self) return;
            self->animatePress(pressed);
        })
        .disposed(disposeBag);
}

void ZoomInOutView::animatePress(bool pressed) {
    if (!isScaleEffectEnabled || !scaledAvail) return;
    animatePressScale(*this, pressed);
}

} // namespace DashboardView
