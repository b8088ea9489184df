/*
 * Assembles the sleep page from its blocks and passes the same night to each of them. The summary,
 * stages and rating blocks are on the page from the start, while the heart-rate card is created
 * with them but stays off the stack until configure finds enough samples.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepView.hpp"

#include "UIKit/UIStackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+EfficiencyRecovery.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+HeartRate.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Stages.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

namespace ActivitySleepView {

RootView::RootView() : RootView(CGRect::zero()) {}

RootView::RootView(const CGRect& frame)
    : ActivityPageView(frame, *UIColor::make("#0A0C34"), *UIColor::make("#4A1681"), 0.1),
      stagesView(make<StagesView>()), efficiencyRecoveryView(make<EfficiencyRecoveryView>()),
      heartRateView(make<HeartRateView>()) {}

RootView::~RootView() = default;

// Whichever of initialBlocks, didDraw or configure comes first creates the block around the page's
// scrollView; later calls return that same view.
const std::shared_ptr<MainView::View>& RootView::mainView() {
    if (!mainView_) mainView_ = make<MainView::View>(scrollView);
    return mainView_;
}

std::vector<std::shared_ptr<UIView>> RootView::initialBlocks() {
    return {mainView(), stagesView, efficiencyRecoveryView};
}

void RootView::didDraw() { mainView()->configureGradientIfNeeded(); }

void RootView::configure(const HKSleepHeartRate& item) {
    mainView()->configure(item);
    stagesView->configure(item);
    efficiencyRecoveryView->configure(item);
    // The record is tested before its samples are read. Three samples leave the card off the page
    // and unfilled; four add it below the other blocks.
    if (item.heartRateRange && item.heartRateRange->hr.size() >= 4) {
        stackView()->addArrangedSubview(heartRateView);
        heartRateView->configure(item);
    }
}

} // namespace ActivitySleepView
