/*
 * Gives a scroll view the insets, hidden indicators and bounce of the dashboard's column.
 */
#include "Vitalune/Screens/Shared/Dashboard+ScrollViewStyle.hpp"

#include "UIKit/UIScrollView.hpp"
#include "Vitalune/Core/Device/Device.hpp"

namespace DashboardView {

void dashboardScrollViewStyle(UIScrollView& scrollView) {
    scrollView.setLayoutMargins(UIEdgeInsets::zero());
    // With automatic adjustment off, the system adds no safe-area inset, so the bottom inset below
    // is the whole of it.
    scrollView.setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView.setContentInset({0, 0, Device::hasNotch() ? 30.0 : 15.0, 0});
    scrollView.setShowsVerticalScrollIndicator(false);
    scrollView.setShowsHorizontalScrollIndicator(false);
    // Lets the column bounce even when its content is shorter than the view.
    scrollView.setAlwaysBounceVertical(true);
}

} // namespace DashboardView
