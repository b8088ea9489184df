#pragma once
// The trends page of the detail screen: a header with the segmented control (latest, days,
// weeks, months) over the card stack. updateTrends() cuts the measurements into the periods of
// the selected segment (the current calendar and locale, read afresh) and configures the stack.
// A segment the user picks rebuilds the cards, then sends "Trend_switcher_tapped" with its name;
// an index set in code sends nothing and leaves `selectedSegment`. Made with make<TrendsView>();
// main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Cards.hpp"

#include "UIKit/UISegmentedControl.hpp"

#include <memory>
#include <vector>

namespace DashboardView::DetailView {

class TrendsView : public AppSubView {
public:
    using ContentView = TrendsContentView;

    TrendsView();
    explicit TrendsView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TrendsView"; }

    std::vector<HealthVariability> healthVariabilities;
    TrendInterpreter interpreter;
    TrendSegmentType selectedSegment = TrendSegmentType::latest;
    const std::shared_ptr<UIView> headerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UISegmentedControl> segmentedControl =
        Foundation::makeShared<UISegmentedControl>();
    const std::shared_ptr<ContentView> unlockView;

    void updateTrends();
    void segmentChanged(int index);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView::DetailView
