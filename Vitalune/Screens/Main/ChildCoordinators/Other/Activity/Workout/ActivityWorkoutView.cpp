/*
 * Assembles the workout page. The summary block and the zones card stand on it from the start,
 * while the other two cards are built early but join the stack only in configure, when the workout
 * has figures for them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutView.hpp"

#include "UIKit/UIStackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+HRZones.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+HeartRate.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Other.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

namespace ActivityWorkoutView {

RootView::RootView() : RootView(CGRect::zero()) {}

RootView::RootView(const CGRect& frame)
    : ActivityPageView(frame, *UIColor::make("#222222"), *UIColor::make("#111111"), 0.05),
      zonesView(make<HRZonesView>()), heartRateView(make<HeartRateView>()),
      otherView(make<OtherView>()) {}

RootView::~RootView() = default;

const std::shared_ptr<MainView::View>& RootView::mainView() {
    // Made on first request and then kept, so initialBlocks, didDraw and configure all work on the
    // same block, whichever asks first.
    if (!mainView_) mainView_ = make<MainView::View>(scrollView);
    return mainView_;
}

std::vector<std::shared_ptr<UIView>> RootView::initialBlocks() { return {mainView(), zonesView}; }

void RootView::didDraw() { mainView()->configureGradientIfNeeded(); }

void RootView::configure(const HKWorkoutItem& item) {
    mainView()->configure(item);
    zonesView->configure(item);
    // A missing mean and a mean of 0 both leave the card out. The order of the two tests here is
    // the order of the cards on the page.
    if (const auto average = item.averageHeartRate(); average && *average > 0) {
        stackView()->addArrangedSubview(heartRateView);
        heartRateView->configure(item);
    }
    // One figure above 0 is enough: 200 kcal without a distance still brings the card, with "0.0
    // m" in its second row.
    if (item.totalDistance > 0 || item.totalEnergyBurned > 0) {
        stackView()->addArrangedSubview(otherView);
        otherView->configure(item);
    }
}

} // namespace ActivityWorkoutView
