#pragma once
// The look of the detail pages' segmented controls: "secondary_bg_gray" behind, titles in
// "primary_medium_black", regular 15 and semibold 15 when highlighted or selected, white tint,
// always light. Main queue only.

class UISegmentedControl;

namespace DashboardView::DetailView {

void styleSegmentedControl(UISegmentedControl& control);

} // namespace DashboardView::DetailView
