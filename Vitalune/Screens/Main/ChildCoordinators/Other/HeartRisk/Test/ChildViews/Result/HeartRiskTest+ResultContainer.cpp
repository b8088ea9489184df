/*
 * Builds the scrolling result page and keeps its header bar in step with the scroll position. The
 * constructor sets the insets that define the resting offset, setup adds the views and subscribes
 * to the scroll events, and configure fills the column with new panels for one result. Scroll
 * events flow to updateHeader and also switch touches on the panels off and on. The subscriptions
 * live in the view's own disposeBag and hold the view weakly, since a strong capture would keep it
 * alive through itself.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer+Lists.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer+Panels.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer+Rating.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRules.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIScrollView+Rx.hpp"

namespace HeartRiskTest {

namespace {

// The page's column: the scroll view that holds it scrolls over its whole size, whatever changes
// it (a configure, an advice unfolding).
class PageStackView : public UIStackView {
public:
    // The stack is pinned at the top and sides but not at the bottom, so the scroll view is told
    // its content size here. Each layout pass passes on the current frame; under any other kind of
    // superview the cast gives null and nothing happens.
    void layoutSubviews() override {
        UIStackView::layoutSubviews();
        if (const auto scroll = std::dynamic_pointer_cast<UIScrollView>(superview()))
            scroll->setContentSize(frame().size);
    }
};

} // namespace

HeaderView::HeaderView() {
    separateImageView->setBackgroundColor(UIColor(0, 0, 0, 0.04));
}

void HeaderView::setup() {
    AppSubView::setup();
    addSubview(separateImageView);
    makeConstraints([](ConstraintMaker& make) {
        // The bar is 6 taller than headerBaseHeight in both cases: 96 against 90, and 70 against
        // 64.
        make.height().equalTo(Device::hasNotch() ? 96 : 70);
    });
    separateImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(1);
    });
}

// Used for the top inset, for the resting offset in configure and for the threshold in
// updateHeader, so a change here moves all three together.
CGFloat ResultContainerView::headerBaseHeight() { return Device::hasNotch() ? 90 : 64; }

ResultContainerView::ResultContainerView()
    : scrollView(Foundation::makeShared<OneTouchScrollView>()),
      stackView(Foundation::makeShared<PageStackView>()), headerView(make<HeaderView>()) {
    scrollView->setLayoutMargins(UIEdgeInsets{});
    // Keeps the system from adding the safe area to the inset; the resting offset would otherwise
    // differ from the one configure computes.
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    // With a notch the top inset is 90 + 5 = 95, so the page rests at offset -95; without one it
    // is 64 + 5 = 69.
    scrollView->setContentInset(UIEdgeInsets{headerBaseHeight() + topGap, 0,
                                             Device::hasNotch() ? 100.0 : 85.0, 0});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    // Lets the page be dragged and spring back even when the panels are shorter than the screen.
    scrollView->setAlwaysBounceVertical(true);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    headerView->setBackgroundColor(UIColor::clearColor());
    headerView->separateImageView->setHidden(true);
}

void ResultContainerView::setup() {
    AppSubView::setup();
    setBackgroundColor(color("secondary_bg_gray"));
    addSubview(scrollView);
    // Added after the scroll view so that the bar lies above the panels passing under it.
    addSubview(headerView);
    scrollView->addSubview(stackView);
    headerView->makeConstraints([](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // Tying the width to the scroll view leaves nothing to scroll sideways.
        make.width().equalTo(scrollView);
    });
    // shared_from_this needs the view to be owned by a shared_ptr already, so this cannot move
    // into the constructor.
    const std::weak_ptr<ResultContainerView> weak =
        std::static_pointer_cast<ResultContainerView>(shared_from_this());
    didScroll(scrollView)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->updateHeader();
        })
        .disposed(disposeBag);
    // From the second scroll event on, movement switches off touches in the panels, so a button or
    // an advice does not react while the page moves.
    didScroll(scrollView)
        .skip(1)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->stackView->setUserInteractionEnabled(false);
        })
        .disposed(disposeBag);
    // The flag telling whether the page will glide on is dropped, so lifting the finger switches
    // touches on at once. If the page does glide, its next scroll event switches them off again
    // until didEndDecelerating; didEndScrollingAnimation covers animated jumps.
    Rx::Observable<std::monostate>::merge(
        {didEndDragging(scrollView).map([](const bool&) { return std::monostate{}; }),
         didEndDecelerating(scrollView), didEndScrollingAnimation(scrollView)})
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->stackView->setUserInteractionEnabled(true);
        })
        .disposed(disposeBag);
}

void ResultContainerView::updateHeader() {
    // With a notch, -95 (at rest) and -120 (pulled down) count as resting, as does -90 itself; at
    // -89 the bar turns white and shows its line. The page thus moves 5 points before the bar can
    // change.
    const bool resting = scrollView->contentOffset().y <= -headerBaseHeight();
    headerView->style = resting ? HeaderView::Style::default_ : HeaderView::Style::scroll;
    headerView->setBackgroundColor(resting ? UIColor::clearColor() : UIColor::whiteColor());
    headerView->separateImageView->setHidden(resting);
}

void ResultContainerView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    // Only the first draw records the offset; a later one may come while the page is scrolled and
    // would store a wrong resting position.
    if (didOnce_) return;
    didOnce_ = true;
    defaultOffset_ = scrollView->contentOffset().y;
}

// Panels appear in the order in which they are added to the stack, so the sequence of calls below
// is the page from top to bottom.
void ResultContainerView::configure(const VitaluneRisk::UserParameters& userParameters,
                                    const std::vector<HeartRiskFactor>& riskFactors,
                                    const std::vector<HeartRiskAdvice>& advice,
                                    int ignoredStepCount, Foundation::Date date,
                                    const VitaluneRisk::RiskParameters& riskParameters) {
    removeAllArrangedSubviewsAndConstraints(*stackView);
    // Before the first draw the page rests at the top of its scroll range.
    const CGFloat offset = didOnce_ ? defaultOffset_ : -(headerBaseHeight() + topGap);
    scrollView->setContentOffset({0, offset}, false);
    // The note takes the first place, above the rating, and is left out when resultNoteKey gives
    // no key for the skipped steps and the age.
    if (const auto key = resultNoteKey(ignoredStepCount, userParameters.age))
        stackView->addArrangedSubview(make<LowAccuracyView>(localized(*key)));
    const auto rating = make<RatingView>();
    const auto retake = make<RetakeView>();
    const auto disclaimer = make<DisclamerView>();
    stackView->addArrangedSubview(rating);
    // An empty list adds no card at all, which avoids a heading with nothing beneath it; the
    // advice below follows the same rule.
    if (!riskFactors.empty()) {
        const auto card = make<KeyRiskFactorView>();
        stackView->addArrangedSubview(card);
        removeAllArrangedSubviewsAndConstraints(*card->stackView);
        for (const auto& factor : riskFactors)
            card->stackView->addArrangedSubview(
                make<KeyRiskFactorView::ItemView>(factor.title, factor.body));
    }
    if (!advice.empty()) {
        const auto card = make<TakeActionView>();
        stackView->addArrangedSubview(card);
        removeAllArrangedSubviewsAndConstraints(*card->stackView);
        for (const auto& item : advice)
            card->stackView->addArrangedSubview(
                make<TakeActionView::ItemView>(item.title, item.body));
    }
    stackView->addArrangedSubview(retake);
    stackView->addArrangedSubview(disclaimer);
    rating->configure(date, riskParameters.userRiskPercentage, riskParameters.optimalRiskPercentage);
    const std::weak_ptr<ResultContainerView> weak =
        std::static_pointer_cast<ResultContainerView>(shared_from_this());
    // The retake button is new with each configure, so its tap is bound here and not in setup. It
    // is forwarded to the subject, which outlives the button.
    tap(retake->button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->retakeTestButtonTappedSubject.onNext({});
        })
        .disposed(disposeBag);
}

} // namespace HeartRiskTest
