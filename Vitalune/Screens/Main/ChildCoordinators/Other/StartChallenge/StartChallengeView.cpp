/*
 * Stacks the backdrop, the page container and the close button, and swaps the container's start
 * page for the chart page when the continue button is tapped. The chart's own animation is held
 * back until the push has had time to end. Both pages exist from the beginning, but the chart page
 * joins the view tree only in showPage().
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/ChildViews/ChallengeScreenLook.hpp"

namespace {

// Used both for the push and for the delay before the chart starts, which keeps the two in step.
constexpr Foundation::TimeInterval pageSwitchDuration = 0.4;

} // namespace

StartChallengeView::StartChallengeView() : StartChallengeView(CGRect{}) {}

StartChallengeView::StartChallengeView(const CGRect& frame) : AppView(frame) {
    styleChallengeBackdrop(*gradientView, *closeButton);
    closeButton->setAccessibilityIdentifier("startChallenge.close");
}

void StartChallengeView::setup() {
    AppView::setup();
    // Later subviews lie in front, so the close button must come after the container, whose pages
    // fill the whole screen.
    addSubview(gradientView);
    addSubview(pageContainerView);
    addSubview(closeButton);
    pageContainerView->addSubview(startPageView);
    layoutParts();
    bindActions();
    setBackgroundColor(UIColor::named("secondary_white"));
}

void StartChallengeView::layoutParts() {
    gradientView->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(367);
        make.top().left().right().equalToSuperview();
    });
    pageContainerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    startPageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.width().height().equalTo(56);
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.right().equalToSuperview().offset(-14);
    });
}

void StartChallengeView::bindActions() {
    const auto weak = std::weak_ptr<StartChallengeView>(
        std::static_pointer_cast<StartChallengeView>(shared_from_this()));
    tap(startPageView->continueButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            self->showPage(self->chartPageView, pageSwitchDuration);
            // Starting earlier would play part of the chart while the page is still sliding in.
            // The delayed block holds the view weakly, so a screen closed within those 0.4 seconds
            // is not kept alive and nothing plays.
            Async::main(pageSwitchDuration, [weak] {
                if (const auto view = weak.lock()) view->chartPageView->startAnimation();
            });
        })
        .disposed(disposeBag);
}

void StartChallengeView::showPage(const std::shared_ptr<UIView>& page, Foundation::TimeInterval duration) {
    startPageView->removeFromSuperview();
    pageContainerView->addSubview(page);
    page->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The transition is put on the container's layer and animates the exchange of pages made just
    // above. The backdrop and the close button are siblings of the container, so they stay still.
    auto push = Foundation::makeShared<CATransition>();
    push->setType(CATransition::push);
    push->setSubtype(CATransition::fromRight);
    push->setDuration(duration);
    push->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    pageContainerView->layer()->add(push, CATransition::push);
}
