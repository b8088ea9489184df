/*
 * Ties two separate guards to a scroll view by Rx subscriptions: one switches a stack's user
 * interaction with the scroll events, the other mirrors a pan's progress into a shared flag. They
 * share no state, and each stops when the bag it was given is disposed.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+ScrollGuards.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIScrollView+Rx.hpp"

namespace DashboardView::DetailView {

namespace {

// Lets the page's pan run beside the scroll view's own.
class SimultaneousPan : public UIGestureRecognizerDelegate {
public:
    bool shouldRecognizeSimultaneously(UIGestureRecognizer&, UIGestureRecognizer&) override {
        return true;
    }
};

} // namespace

void guardTouchesWhileScrolling(const std::shared_ptr<UIScrollView>& scrollView,
                                const std::shared_ptr<UIView>& stack, int skipped,
                                Rx::DisposeBag& bag) {
    // The stack is captured weakly, so the subscriptions do not keep it alive; once it is gone the
    // events do nothing.
    const auto touches = [weak = std::weak_ptr(stack)](bool enabled) {
        if (const auto view = weak.lock()) view->setUserInteractionEnabled(enabled);
    };
    // With `skipped` = 1 the first scroll event leaves touches on and the second turns them off.
    didScroll(scrollView)
        .skip(skipped)
        .subscribe([touches](std::monostate) { touches(false); })
        .disposed(bag);
    // Touches return even if the content goes on gliding; the next scroll event turns them off
    // again until the deceleration ends.
    didEndDragging(scrollView).subscribe([touches](bool) { touches(true); }).disposed(bag);
    Rx::Observable<std::monostate>::merge(
        {didEndDecelerating(scrollView), didEndScrollingAnimation(scrollView)})
        .subscribe([touches](std::monostate) { touches(true); })
        .disposed(bag);
}

void trackPanning(const std::shared_ptr<UIScrollView>& scrollView,
                  const std::shared_ptr<bool>& flag, Rx::DisposeBag& bag) {
    const auto pan = Foundation::makeShared<UIPanGestureRecognizer>();
    // UIKit does not retain a recognizer's delegate, so the static keeps it alive; having no
    // state, one object serves every pan.
    static const auto together = Foundation::makeShared<SimultaneousPan>();
    pan->setDelegate(together);
    // Otherwise a recognised pan would cancel the touches already delivered to the views below.
    pan->setCancelsTouchesInView(false);
    scrollView->addGestureRecognizer(pan);
    using State = UIGestureRecognizer::State;
    const auto events = gestureEvents(pan);
    events
        .filter([](const std::shared_ptr<UIPanGestureRecognizer>& p) {
            return p->state() == State::changed;
        })
        .subscribe([flag](const auto&) { *flag = true; })
        .disposed(bag);
    events
        .filter([](const std::shared_ptr<UIPanGestureRecognizer>& p) {
            return p->state() == State::ended || p->state() == State::cancelled ||
                   p->state() == State::failed;
        })
        .delay(0.1, Rx::MainScheduler::instance())
        .subscribe([flag](const auto&) { *flag = false; })
        .disposed(bag);
}

} // namespace DashboardView::DetailView
