/*
 * Sizes the marker to the selected point's distance from the top and lifts it by the same amount,
 * so at yPx 80 the line is 80 points tall.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/BarSolidLineMarkerView.hpp"

BarSolidLineMarkerView::BarSolidLineMarkerView() {
    setBackgroundColor(UIColor::named("primary_medium_black"));
}

void BarSolidLineMarkerView::refreshContent(const ChartDataEntry& entry, const Highlight& highlight) {
    (void)entry;
    auto f = frame();
    f.size.width = 1;
    setFrame(f);
    f.size.height = highlight.yPx;
    setFrame(f);
    offset = {-f.size.width * 0.5, -highlight.yPx};
}
