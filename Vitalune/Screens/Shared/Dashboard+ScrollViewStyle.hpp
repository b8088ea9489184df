#pragma once
// The scroll view style of the dashboard's column, which the info sheets opened over it share.
// Main queue only.

class UIScrollView;

namespace DashboardView {

// Lays out `scrollView` as the dashboard's: no margins or inset adjustment, a bottom inset of 30
// points with a notch (else 15), no indicators, always bouncing vertically.
void dashboardScrollViewStyle(UIScrollView& scrollView);

} // namespace DashboardView
