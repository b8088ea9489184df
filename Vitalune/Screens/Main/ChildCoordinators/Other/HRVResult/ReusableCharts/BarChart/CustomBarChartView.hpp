#pragma once
// One stacked bar per measurement, its segments shares of a whole, over dates or given labels. A
// tap on a bar of fewer than three segments shows its first share as a percentage above it; a tap
// on one of three or more reports the bar's index. With exactly one measurement the chart
// reserves room for five more and shows the do-new-measurement-later prompt. The base class has
// no colours: the app shows its subclasses. Main queue only.

#include "Charts/BarLineChartViewBase.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/DoNewMeasurementLaterView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/TimelineChartItem.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CustomBarChartView : public BarChartView, public ChartViewDelegate {
public:
    CustomBarChartView();
    [[nodiscard]] std::string className() const override { return "CustomBarChartView"; }

    Rx::PublishSubject<int> selectedIndexSubject;
    double yAxisMinimum = 0;
    double yAxisMaximum = 1;
    int maxVisibleItemsCount = 7;
    int defaultVisibleItemsCount = 6;
    double barWidth = 0.33;
    CGFloat gridLineTopOffset = 10;
    std::vector<TimelineChartItem> indexedItems;
    std::shared_ptr<UILabel> percentageLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<DoNewMeasurementLaterView> doNewMeasurementLaterView =
        make<DoNewMeasurementLaterView>();
    std::vector<std::string> stackLabels;

    // The segment colours, in segment order.
    [[nodiscard]] virtual std::vector<UIColor> barColors() const { return {}; }
    virtual void setupChart();
    virtual void setupPercentageLabel();
    // Replaces the data with one bar per item. One item then more: the one-bar settings (axis end,
    // grid, prompt) are undone.
    virtual void configure(const std::vector<TimelineChartItem>& items);
    [[nodiscard]] virtual std::shared_ptr<BarChartDataSet>
    buildDataSet(const std::vector<TimelineChartItem>& items, const std::optional<std::string>& label) const;

    void chartValueSelected(BarLineChartViewBase& chartView, const std::shared_ptr<ChartDataEntry>& entry,
                            const Highlight& highlight) override;
    void chartValueNothingSelected(BarLineChartViewBase& chartView) override;
    void draw(const CGRect& rect) override;

protected:
    // Adds the label and the prompt, applies the (subclass's) look, styles and places the label.
    void didConstruct() override;
    // The look shared by the subclasses: a legend of the stack labels under the bars.
    void setupLegendLook();
};

// Two segments, rest and stress.
class BalanceChartView : public CustomBarChartView {
public:
    [[nodiscard]] std::string className() const override { return "BalanceChartView"; }
    [[nodiscard]] std::vector<UIColor> barColors() const override;
    void setupChart() override;
};

// Three segments: VLF, HF and LF.
class SystemsInteractionChartView : public CustomBarChartView {
public:
    [[nodiscard]] std::string className() const override { return "SystemsInteractionChartView"; }
    [[nodiscard]] std::vector<UIColor> barColors() const override;
    void setupChart() override;
};
