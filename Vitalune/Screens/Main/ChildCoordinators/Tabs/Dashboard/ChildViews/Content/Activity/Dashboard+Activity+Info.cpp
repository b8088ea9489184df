/*
 * Creates the two cards and stacks them; the order in which they are added is their order from top
 * to bottom. No record passes through here, as the cards are filled directly.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"

namespace DashboardView {

using ActivityInfo = ActivityView::InfoView;

ActivityInfo::InfoView() : InfoView(CGRect::zero()) {}

// The flag given to each card sets its icon and tint: false for sleep, true for the workout.
ActivityInfo::InfoView(const CGRect& frame)
    : AppSubView(frame), sleepView(make<ItemView>(false)), workoutView(make<ItemView>(true)) {}

void ActivityInfo::setupViews() {
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    // Shares the height in proportion to the cards' intrinsic sizes.
    stackView->setDistribution(UIStackView::Distribution::fillProportionally);
    stackView->setSpacing(10);
    addSubview(stackView);
    stackView->addArrangedSubview(sleepView);
    stackView->addArrangedSubview(workoutView);
}

void ActivityInfo::setup() {
    AppSubView::setup();
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.size().equalToSuperview();
    });
}

} // namespace DashboardView
