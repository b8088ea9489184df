/*
 * Lays out the marker's line, label and dot around the selected point, which is the origin of
 * their frames; the plot's top is therefore at -yPx. The owner sets `labelText` beforehand, and
 * the dot's colour and radius come from the chart's first data set.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/LabelMarker.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"

#include "Charts/BarLineChartViewBase.hpp"
#include "QuartzCore/CALayer.hpp"

#include <cmath>

LabelMarker::LabelMarker() {
    label->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    label->setFont(UIFont::make("SFProDisplay-Semibold", 20).value_or(UIFont::systemFont(20)));
    lineIndicatorView->setBackgroundColor(UIColor::named("primary_medium_black"));
}

void LabelMarker::didConstruct() {
    addSubview(label);
    addSubview(lineIndicatorView);
    addSubview(circleView);
}

void LabelMarker::refreshContent(const ChartDataEntry& entry, const Highlight& highlight) {
    (void)entry;
    // Without a chart, data or a line data set the marker keeps its previous layout.
    if (!chartView || !chartView->data()) return;
    const auto set = std::dynamic_pointer_cast<LineChartDataSet>(chartView->data()->dataSet(0));
    if (!set) return;
    const auto plot = chartView->contentRect();

    lineIndicatorView->setFrame({-lineIndicatorWidth * 0.5, -highlight.yPx, lineIndicatorWidth,
                                 plot.size.height + chartView->extraTopOffset});

    label->setText(labelText);
    // The size must be known before x is chosen, since a label on the left is moved by its own
    // width. In a plot 300 wide, a 40-wide label at xPx 200 starts at -48; at exactly 150 it stays
    // on the right, at 8.
    label->sizeToFit();
    const auto size = label->frame().size;
    const CGFloat x = highlight.xPx > plot.size.width / 2 ? -(labelSideSpacing + size.width)
                                                           : labelSideSpacing;
    label->setFrame({x, lineIndicatorView->frame().origin.y, size.width, size.height});

    if (std::isfinite(highlight.x)) {
        const auto i = truncatedInt(highlight.x);
        // The point's x doubles as its colour index; outside the list the dot keeps its last
        // colour.
        if (i >= 0 && i < static_cast<long long>(set->circleColors.size())) {
            circleView->setBackgroundColor(set->circleColors[static_cast<std::size_t>(i)]);
        }
    }
    const CGFloat r = set->circleRadius;
    circleView->layer()->setCornerRadius(r);
    circleView->setFrame({-r, -r, 2 * r, 2 * r});
}
