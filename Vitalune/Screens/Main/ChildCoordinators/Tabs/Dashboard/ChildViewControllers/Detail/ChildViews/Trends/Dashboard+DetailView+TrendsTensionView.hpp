#pragma once
// The trends page's tension card: from two periods on, a chart of one point per period at the
// mean tension of its measurements (coloured by the tension's interpretation); with fewer, the
// no-measurement block, the earlier chart left hidden. A later configuration replaces the chart.
// Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Cards.hpp"

#include <vector>

namespace DashboardView::DetailView {

class TrendsTensionView : public TrendsValueView {
public:
    TrendsTensionView() : TrendsValueView(TrendHelpType::tension) {}
    using TrendsValueView::configure;
    // The card for `groups`; tension needs no interpreter.
    void configure(const std::vector<TrendPeriodGroup>& groups) { configure(groups, {}); }
};

} // namespace DashboardView::DetailView
