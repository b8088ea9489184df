#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepView.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+EfficiencyRecovery.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+HeartRate.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+ScrollHeader.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Stages.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

namespace ActivitySleepView {

RootView::RootView() : RootView(CGRect::zero()) {}

RootView::RootView(const CGRect& frame)
    : AppView(frame), scrollHeaderView(make<ScrollHeaderView>()), stagesView(make<StagesView>()),
      efficiencyRecoveryView(make<EfficiencyRecoveryView>()), heartRateView(make<HeartRateView>()) {
    scrollHeaderView->setAlpha(0);
}

RootView::~RootView() = default;

const std::shared_ptr<UIStackView>& RootView::stackView() {
    if (!stackView_) {
        stackView_ = std::make_shared<UIStackView>(std::vector<std::shared_ptr<UIView>>{
            mainView(), stagesView, efficiencyRecoveryView});
        stackView_->setAxis(UILayoutConstraintAxis::vertical);
        stackView_->setSpacing(16);
    }
    return stackView_;
}

const std::shared_ptr<MainView::View>& RootView::mainView() {
    if (!mainView_) mainView_ = make<MainView::View>(scrollView);
    return mainView_;
}

void RootView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::make("#ECF1F4").value_or(UIColor::whiteColor()));
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::always);
    scrollView->setContentInset({0, 0, Device::hasNotch() ? 70.0 : 20.0, 0});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
    addSubview(scrollView);
    addSubview(scrollHeaderView);
    scrollView->addSubview(stackView());
    scrollHeaderView->makeConstraints([this](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.bottom().equalTo(safeAreaLayoutGuide()->topAnchor());
    });
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    stackView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(scrollView);
    });
    layoutIfNeeded();
    bindScrollHeader();
}

void RootView::layoutSubviews() {
    AppView::layoutSubviews();
    scrollView->setContentSize({scrollView->bounds().width(), stackView()->frame().height()});
    // The page first rests at the top of its adjusted insets, under the bars.
    if (!restsAtTop_ && scrollView->bounds().width() > 0 && window()) {
        restsAtTop_ = true;
        scrollView->setContentOffset({0, -scrollView->adjustedContentInset().top});
    }
}

void RootView::draw(const CGRect& rect) {
    AppView::draw(rect);
    mainView()->configureGradientIfNeeded();
}

void RootView::configure(const HKSleepHeartRate& item) {
    mainView()->configure(item);
    stagesView->configure(item);
    efficiencyRecoveryView->configure(item);
    if (item.heartRateRange && item.heartRateRange->hr.size() >= 4) {
        stackView()->addArrangedSubview(heartRateView);
        heartRateView->configure(item);
    }
}

void RootView::bindScrollHeader() {
    const std::weak_ptr<RootView> weak = std::static_pointer_cast<RootView>(shared_from_this());
    const auto offsets =
        contentOffset(scrollView).map([](const CGPoint& offset) { return offset.y; }).share(1);
    const auto resting = std::make_shared<CGFloat>(0);
    offsets.skip(1).take(1)
        .subscribe([resting](const CGFloat& y) { *resting = y; })
        .disposed(disposeBag);
    offsets.skip(2)
        .subscribe([weak, resting](const CGFloat& y) {
            if (const auto self = weak.lock()) self->setScrollHeaderShown(*resting < y);
        })
        .disposed(disposeBag);
}

void RootView::setScrollHeaderShown(bool show) {
    if (scrollHeaderShow_ == show) return;
    scrollHeaderShow_ = show;
    if (scrollHeaderAnimator_) {
        scrollHeaderAnimator_->stopAnimation(true);
        scrollHeaderAnimator_.reset();
    }
    const std::weak_ptr<RootView> weak = std::static_pointer_cast<RootView>(shared_from_this());
    scrollHeaderAnimator_ = std::make_shared<UIViewPropertyAnimator>(
        show ? 0.2 : 0.1, UIViewAnimationCurve::easeInOut, [weak, show] {
            if (const auto self = weak.lock()) self->scrollHeaderView->setAlpha(show ? 1 : 0);
        });
    scrollHeaderAnimator_->startAnimation();
}

} // namespace ActivitySleepView
