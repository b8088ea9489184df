#pragma once
// The detail page of bpm, stress, energy, tension, healthBalance, harmony, brainBodySynthesis and
// hrv: the value with the trend against the earlier measurements, the band and norm, the
// interpretation, the parameter's graph, the comparison with the users of the age group and the
// explanation with its marked terms. Built once; afterwards only the harmony bars' selection
// changes the page. The comparison reads its table on every build. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/HRVResult+DetailView+Content.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/ComparisonBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/TimelineChartItem.hpp"

#include <optional>
#include <string>

namespace HRVResult {

// How the page shows a parameter.
struct RegularLook {
    enum class Graph { none, pulseRhythm, resultPoints, balanceBars, harmonyBars };
    Graph graph = Graph::none;
    CGFloat graphHeight = 0;
    bool hasComparison = false;
    bool showsNorm = true;  // the norm and the lines around the graph
    bool showsDescription = true;
    bool hasTrend = false;
    bool riseIsGood = false;
};
[[nodiscard]] RegularLook regularLook(HealthMonitor::InterpretationType type);
// The parameter's value in the measurement (0 for a parameter outside the page's eight).
[[nodiscard]] double regularValue(HealthMonitor::InterpretationType type,
                                  const HealthVariability& item);
// The big value text: the whole value, " " and the unit; for hrv the interpretation, " (", the
// value to one decimal, the unit and ")"; empty for any other parameter.
[[nodiscard]] std::string regularValueText(HealthMonitor::InterpretationType type,
                                           const HealthVariability& item,
                                           const Interpretation& record);
// The explanation without its angle brackets, in the page's regular font; for healthBalance and
// harmony the last occurrence of the i-th marked term set semibold in the i-th colour of the
// parameter's list (terms beyond the list stay plain).
[[nodiscard]] std::shared_ptr<NSAttributedString>
markedTermsText(const std::string& description, HealthMonitor::InterpretationType type);

class DetailView::RegularView : public DetailView::ContentView {
public:
    using ContentView::ContentView;

    [[nodiscard]] std::string className() const override { return "DetailView.RegularView"; }

    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> trendDirectionImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> trendDeltaLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> stateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> normaLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> topSeparateLineImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> graphView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> bottomSeparateLineImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> comparisonContainerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> comparisonTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> comparisonPercentageLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ComparisonBarChartView> comparisonGraphView =
        Foundation::makeShared<ComparisonBarChartView>();
    const std::shared_ptr<UIView> comparisonSeparator = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> paramDescriptionLabel = Foundation::makeShared<UILabel>();

    // The legend every comparison chart shows: the other users in light grey, the user in black.
    static void configureComparisonLegend(ComparisonBarChartView& chart);

    // The graph's items, in the order handed to the chart (empty for the histogram and none).
    std::vector<TimelineChartItem> graphItems;

protected:
    void fill() override;
    void layoutContent() override;

private:
    void styleViews();
    void configureSections();
    void configureTrend();
    void configurePulseGraph();
    void configureTimelineGraph(RegularLook::Graph graph);
    void configureHarmonyGraph();
    void configureComparison();
    [[nodiscard]] std::optional<TimelineChartItem> timelineItem(const HealthVariability& measurement) const;
    [[nodiscard]] std::optional<TimelineChartItem> harmonyItem(const HealthVariability& measurement) const;
    // The earlier measurements, newest first, then the shown one.
    [[nodiscard]] std::vector<HealthVariability> measurementList() const;
    void layoutComparison();

    // The measurements behind the harmony bars, in bar order.
    std::vector<HealthVariability> harmonyMeasurements_;
};

} // namespace HRVResult
