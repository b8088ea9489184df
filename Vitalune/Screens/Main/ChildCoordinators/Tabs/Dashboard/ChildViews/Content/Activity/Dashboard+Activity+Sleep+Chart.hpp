#pragma once
// The holder of the sleep part's chart: the bar chart for a night without watch stages, the stage
// chart otherwise, made afresh for every night and as tall as the chart. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep.hpp"

#include <string>

class DashboardView::ActivityBlackView::SleepView::ChartView : public AppSubView {
public:
    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override { return "ChartView"; }

    // Removes the chart of the last night and shows a new one for `sleep`.
    void configure(const HKSleepHeartRate& sleep);
};
