#pragma once
// The timeline of one result parameter: a coloured dot per measurement on a soft curve. A tap on a
// dot shows the marker line with the dot's value (a percentage, or the bare number for heart
// rate). With one measurement a dashed line runs to a grey placeholder point and the
// do-new-measurement-later prompt shows. Main queue only.

#include "Charts/BarLineChartViewBase.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/DoNewMeasurementLaterView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/LabelMarker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/TimelineChartItem.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ClickableResultsChartView : public LineChartView, public ChartViewDelegate {
public:
    ClickableResultsChartView();
    [[nodiscard]] std::string className() const override { return "ClickableResultsChartView"; }

    int defaultVisibleItemsCount = 6;
    CGFloat extraOffset = 20;
    std::shared_ptr<DoNewMeasurementLaterView> doNewMeasurementLaterView =
        make<DoNewMeasurementLaterView>();
    std::shared_ptr<LabelMarker> labelMarker = make<LabelMarker>();
    std::vector<TimelineChartItem> indexedItems;

    void setupChart();
    // Replaces the data. One item then more: the one-item settings (axis end, prompt) are undone
    // and the grey style follows the current first item.
    void configure(const std::vector<TimelineChartItem>& items);
    [[nodiscard]] std::shared_ptr<LineChartDataSet> buildDataSet(const std::vector<TimelineChartItem>& items,
                                                                 std::vector<UIColor> colors,
                                                                 const std::optional<std::string>& label);

    void chartValueSelected(BarLineChartViewBase& chartView, const std::shared_ptr<ChartDataEntry>& entry,
                            const Highlight& highlight) override;
    void draw(const CGRect& rect) override;

    // The placeholder point's grey.
    static UIColor placeholderColor() { return {0.803, 0.82, 0.842, 1}; }

protected:
    void didConstruct() override;
};
