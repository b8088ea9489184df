/*
 * Draws a gradient band with a thin line along its bottom edge and takes no touches itself.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+ScrollHeader.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Reusable/GradientView.hpp"

namespace ActivitySleepView {

// The header only forward-declares GradientView, so it is made here, where the type is complete.
ScrollHeaderView::ScrollHeaderView()
    : AppSubView(CGRect::zero()), gradientView(make<GradientView>()) {}

void ScrollHeaderView::setup() {
    AppSubView::setup();
    setUserInteractionEnabled(false);
    gradientView->setColors({UIColor::make("#0A0C34"), UIColor::make("#4A1681")});
    gradientView->setLocations(std::vector<float>{0, 1});
    lineView->setBackgroundColor(UIColor::whiteColor().withAlphaComponent(0.1));
    // The gradient goes in first; added after the line, it would cover it.
    addSubview(gradientView);
    addSubview(lineView);
    gradientView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    lineView->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(1);
    });
}

} // namespace ActivitySleepView
