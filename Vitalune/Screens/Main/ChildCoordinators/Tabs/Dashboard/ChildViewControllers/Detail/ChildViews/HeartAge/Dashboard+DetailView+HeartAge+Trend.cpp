/*
 * Builds the trend card and the line chart inside it. TrendView stacks three views under its
 * header: an empty-state panel, a holder for the chart and the progress view. Its configure shows
 * either the panel or the other two, works out the latest change in score and puts a new ChartView
 * in the holder. The chart turns the points into a coloured data set on a fixed axis and acts as
 * its own delegate, so selecting a point writes the marker's text. It is made first and given its
 * points afterwards, because building the data set needs a shared pointer to it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Trend.hpp"

#include "Charts/ChartData.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/AxisValueFormatters.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView::DetailView {

using PanelText::localized;
using PanelText::namedColor;
using TrendView = HeartScoreView::TrendView;

// The range check comes first, so the tests after it need only an upper bound: 60 is orange, 61
// falls to the next band, and 81 to 100 reach the last return. Both -1 and 101 are grey.
UIColor TrendView::ChartView::pointColor(int heartScore) {
    if (heartScore < 0 || heartScore > 100) return namedColor("primary_gray");
    if (heartScore <= 40) return namedColor("secondary_red");
    if (heartScore <= 60) return namedColor("secondary_orange");
    if (heartScore <= 80) return UIColor::make("#94BD3B").value_or(UIColor::clearColor());
    return namedColor("secondary_green");
}

TrendView::ChartView::ChartView() : labelMarker(make<LabelMarker>()) {
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 10))
        labelMarker->label->setFont(*font);
    setupChart();
}

void TrendView::ChartView::setupChart() {
    setBackgroundColor(UIColor::clearColor());
    dragEnabled = false;
    setScaleEnabled(true);
    pinchZoomEnabled = false;
    doubleTapToZoomEnabled = false;
    xAxis.labelPosition = XAxis::LabelPosition::bottom;
    xAxis.gridLineDashLengths = {2};
    xAxis.gridLineDashPhase = 2;
    xAxis.drawAxisLineEnabled = false;
    xAxis.labelTextColor = UIColor::make("#A7B0B8").value_or(UIColor::grayColor());
    if (const auto font = UIFont::make("SFProDisplay-Regular", 10)) xAxis.labelFont = *font;
    // This axis is not drawn but still scales the line. With fixed limits, a rise from 70 to 75
    // takes the same twentieth of the plot height whatever the other scores are.
    leftAxis.setAxisMinimum(0);
    leftAxis.setAxisMaximum(100);
    leftAxis.enabled = false;
    leftAxis.drawGridLinesEnabled = false;
    rightAxis.enabled = false;
    legend.enabled = false;
    extraTopOffset = 28;
    extraLeftOffset = extraOffset;
    extraRightOffset = extraOffset;
    // These two work together: the chart shows labelMarker at the selected point, and
    // chartValueSelected, called through the delegate, gives it its text.
    setMarker(labelMarker);
    setDelegate(this);
}

std::shared_ptr<LineChartDataSet>
TrendView::ChartView::makeDataSet(const std::vector<HeartAgePoint>& points,
                                  const std::vector<UIColor>& colors) {
    ChartDataSet::Entries entries;
    for (const auto& point : points)
        entries.push_back(Foundation::makeShared<ChartDataEntry>(static_cast<double>(point.index),
                                                                 point.heartScore));
    auto set = Foundation::makeShared<LineChartDataSet>(std::move(entries), "");
    set->setColor(UIColor{0, 0, 0, 0.2});
    set->drawValuesEnabled = false;
    set->drawIconsEnabled = false;
    set->drawCirclesEnabled = true;
    set->drawCircleHoleEnabled = false;
    set->circleRadius = 7;
    // One colour for each entry, in the same order, so that a dot gets the band colour of its own
    // score. configure fills both lists in one loop.
    set->circleColors = colors;
    set->drawVerticalHighlightIndicatorEnabled = false;
    set->drawHorizontalHighlightIndicatorEnabled = false;
    set->highlightColor = namedColor("primary_medium_black");
    set->mode = LineChartDataSet::Mode::horizontalBezier;
    set->lineWidth = 2;
    set->drawFilledEnabled = true;
    set->fillColor = UIColor::clearColor();
    set->fillAlpha = 1;
    // The chart holds its data, the data holds this set and the set holds the closure, so a strong
    // pointer here would form a cycle and keep the chart alive. shared_from_this needs a chart
    // already owned by a shared pointer, which rules out calling this from the constructor.
    const auto weak = std::weak_ptr(std::static_pointer_cast<ChartView>(shared_from_this()));
    set->fillLine = [weak] {
        const auto chart = weak.lock();
        return chart ? chart->leftAxis.axisMaximum() : 0.0;
    };
    return set;
}

// Call this once for each chart: indexedItems is appended to and not cleared here, so points from
// an earlier call would stay in the line.
void TrendView::ChartView::configure(const std::vector<HeartAgePoint>& points) {
    std::vector<UIColor> colors;
    std::vector<Foundation::Date> dates;
    for (std::size_t i = 0; i < points.size(); ++i) {
        colors.push_back(pointColor(points[i].heartScore));
        dates.push_back(points[i].date);
        auto point = points[i];
        // The position replaces whatever index the point came with, so x runs 0, 1, 2 without gaps
        // and lines up with the order of `dates`.
        point.index = static_cast<int>(i);
        indexedItems.push_back(point);
    }
    xAxis.valueFormatter =
        Foundation::makeShared<DateAxisValueFormatter>(std::move(dates), "d MMM", true);
    auto data = Foundation::makeShared<LineChartData>(makeDataSet(indexedItems, colors));
    data->setDrawValues(false);
    // Forcing the count to the number of points puts the labels one unit apart: five points span x
    // from 0 to 4, which five labels split into four steps of 1. A single point would leave no
    // span to divide.
    xAxis.setLabelCount(static_cast<int>(points.size()), true);
    setData(std::move(data));
}

void TrendView::ChartView::chartValueSelected(BarLineChartViewBase&,
                                              const std::shared_ptr<ChartDataEntry>& entry,
                                              const Highlight&) {
    if (!entry) return;
    // The entry's y is a floating-point number; rounding it to an integer first makes the text end
    // in "72" rather than "72.000000".
    labelMarker->labelText = PanelText::uppercased(localized("heart_score_heart_score")) + ": " +
                             std::to_string(roundedInt(entry->y));
}

TrendView::TrendView() : TrendView(CGRect::zero()) {}

TrendView::TrendView(const CGRect& frame)
    : AppSubView(frame), noMeasurementView(make<TitleDescriptionView>()),
      progressView(make<DashboardView::HeartScoreView::ProgressView>()) {}

void TrendView::setupViews() {
    iconImageView->setImage(UIImage::named("Dashboard/Trends/ico_point_trends"));
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setTextColor(namedColor("primary_gray"));
    PanelText::setStyledText(*titleLabel, PanelText::uppercased(localized("heart_score_trend")),
                             TextStyle::semibold14);
    separateLine->setBackgroundColor(namedColor("secondary_light_gray"));
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(10);
    chartInfoStackView->setAxis(UILayoutConstraintAxis::vertical);
    chartInfoStackView->setSpacing(16);

    auto& empty = *noMeasurementView;
    empty.layer()->setCornerRadius(6);
    empty.setClipsToBounds(true);
    // The alpha is on the colour and not on the view, so the panel's background is translucent
    // while its text stays opaque.
    empty.setBackgroundColor(namedColor("secondary_light_orange").withAlphaComponent(0.75));
    empty.setContentInsets({26, 16, 24, 16});
    empty.setTitleLocation(TitleDescriptionView::TitleLocation::top);
    empty.setStackAlignment(UIStackView::Alignment::center);
    empty.stackView->setSpacing(6);
    empty.titleLabel->setText("\U00100175");
    empty.titleLabel->setTextColor(namedColor("secondary_orange"));
    empty.titleLabel->setFont(
        UIFont::make("SFProDisplay-Semibold", 20).value_or(UIFont::boldSystemFont(20)));
    empty.titleLabel->setTextAlignment(NSTextAlignment::center);
    empty.descriptionLabel->setTextColor(namedColor("primary_medium_black"));
    empty.descriptionLabel->setNumberOfLines(0);
    empty.descriptionLabel->setTextAlignment(NSTextAlignment::center);
    PanelText::setStyledText(*empty.descriptionLabel, localized("heart_score_chart_empty_state"),
                             TextStyle::medium13);

    addSubview(contentView);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{iconImageView, titleLabel,
                                                                 separateLine, chartInfoStackView})
        contentView->addSubview(view);
    // A stack view gives hidden arranged subviews no space, so all three can stay in it and
    // configure switches between them with setHidden alone.
    chartInfoStackView->addArrangedSubview(noMeasurementView);
    chartInfoStackView->addArrangedSubview(graphView);
    chartInfoStackView->addArrangedSubview(progressView);
}

void TrendView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(16);
        make.height().equalTo(24);
        make.width().equalTo(24);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        make.left().equalTo(iconImageView->rightAnchor()).offset(8);
    });
    separateLine->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(iconImageView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
        make.height().equalTo(1);
    });
    // Pinning the bottom as well lets the content set the card's height. With the chart showing,
    // the stack is 122 + 16 + 48 = 186 points, and the card is 16 + 24 + 16 + 1 + 16 + 186 + 16 =
    // 275.
    chartInfoStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separateLine->bottomAnchor()).offset(16);
        make.left().right().bottom().equalToSuperview().inset(16);
    });
    graphView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(122); });
    progressView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(48); });
    // Until configure is called, the card shows the empty state.
    graphView->setHidden(true);
    progressView->setHidden(true);
}

void TrendView::configure(const std::vector<HeartAgePoint>& points) {
    // The early return also protects the index arithmetic below, where size() - 2 would wrap
    // around for fewer than two points. A chart from an earlier call stays in the hidden holder
    // until the next one replaces it.
    if (points.size() < 2) {
        noMeasurementView->setHidden(false);
        graphView->setHidden(true);
        progressView->setHidden(true);
        return;
    }
    noMeasurementView->setHidden(true);
    graphView->setHidden(false);
    progressView->setHidden(false);
    // Latest minus previous, so the sign gives the direction: 70 followed by 64 passes -6.
    progressView->configure(points.back().heartScore - points[points.size() - 2].heartScore);
    auto chart = make<ChartView>();
    // The holder has no subview on the first call, and back() must not be called on an empty list.
    if (!graphView->subviews().empty()) graphView->subviews().back()->removeFromSuperview();
    graphView->addSubview(chart);
    chart->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    chart->configure(points);
}

} // namespace DashboardView::DetailView
