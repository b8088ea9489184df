/*
 * Animates the questionnaire's blocks and page content and turns a pan recogniser's state changes
 * into a back navigation. addBackSwipeRecognizer() installs the recogniser, whose action is
 * expected to hand each state change to followBackSwipe(), the one place that moves the content
 * with the finger. Nothing is kept here between calls: each decision is made from the recogniser's
 * current state, translation and velocity.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Motion.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIScrollView.hpp"

namespace OnboardingQuestionnaireView {

namespace {
constexpr CGFloat entranceDrop = 40;
constexpr double passingVelocity = 800;
} // namespace

// With step 0.2 and total 0.8, four views get a quarter of the animation each, and view 2 starts
// at 0.5. The alpha is raised here but not lowered first, so the caller must hand over views that
// are already transparent.
void addSlideUpKeyframes(const std::vector<std::shared_ptr<UIView>>& views, double step,
                         double total) {
    // A page without rows gives a total of 0, which would divide by zero below.
    if (total <= 0) return;
    for (std::size_t k = 0; k < views.size(); ++k) {
        const auto view = views[k];
        view->setTransform(CGAffineTransform::translation(0, entranceDrop));
        UIView::addKeyframe(step / total * static_cast<double>(k), step / total, [view] {
            view->setAlpha(1);
            view->setTransform(CGAffineTransform::identity());
        });
    }
}

void addPushTransition(UIView& view, bool forward) {
    auto push = Foundation::makeShared<CATransition>();
    push->setType(CATransition::push);
    push->setSubtype(forward ? CATransition::fromRight : CATransition::fromLeft);
    push->setDuration(0.33);
    push->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    view.layer()->add(push, "pushTransition");
}

// The start is tested against the scroll view's frame, which is in its superview's coordinates, so
// `host` has to be that superview.
void followBackSwipe(UIPanGestureRecognizer& pan, UIView& host, UIScrollView& scrollView,
                     const std::function<void()>& goBack) {
    using State = UIGestureRecognizer::State;
    const auto translation = pan.translation(&scrollView).x;
    const auto velocity = pan.velocity(&scrollView).x;
    const auto location = pan.location(&host);
    const auto screenWidth = UIScreen::mainScreen()->bounds().width();
    // A cancelled swipe (cancelled here, or by the system) leaves the content where it belongs;
    // moving it by the translation would leave the page shifted with nothing to bring it back.
    if (pan.state() == State::cancelled) {
        scrollView.layer()->setTransform(CATransform3D::identity());
        return;
    }
    // The state set here falls into the branch above when it is reported, so the gesture is not
    // cancelled twice.
    if (translation < 0 || (pan.state() == State::began && !scrollView.frame().contains(location))) {
        scrollView.layer()->setTransform(CATransform3D::identity());
        pan.setState(State::cancelled);
        return;
    }
    scrollView.layer()->setTransform(CATransform3D::makeTranslation(translation, 0, 0));
    // On a screen 390 points wide a slow drag passes at 130 points; a flick at 900 points a second
    // passes after any distance to the right.
    const bool passed = velocity > passingVelocity || translation >= screenWidth / 3;
    if (pan.state() == State::ended) {
        if (passed) {
            // The page changes first, then the content returns to its place without animation, so
            // the new page does not start out shifted.
            goBack();
            scrollView.layer()->setTransform(CATransform3D::identity());
        } else {
            const std::weak_ptr<CALayer> layer = scrollView.layer();
            UIView::animate(0.2, [layer] {
                if (const auto strong = layer.lock()) strong->setTransform(CATransform3D::identity());
            });
        }
        return;
    }
    if (passed) pan.setState(State::ended);
}

std::shared_ptr<UIPanGestureRecognizer>
addBackSwipeRecognizer(UIView& host, std::function<void(UIPanGestureRecognizer&)> action) {
    auto pan = Foundation::makeShared<UIPanGestureRecognizer>();
    // The host keeps the recogniser and the recogniser keeps `action`, so an action that held the
    // host strongly would keep both alive.
    pan->addTarget([action = std::move(action)](UIGestureRecognizer& recognizer) {
        if (auto* swipe = dynamic_cast<UIPanGestureRecognizer*>(&recognizer)) action(*swipe);
    });
    host.addGestureRecognizer(pan);
    return pan;
}

} // namespace OnboardingQuestionnaireView
