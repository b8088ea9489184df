#pragma once
// The header of the sleep part: the dark cards' header titled with the sleep title; the dashboard
// writes the night's date line. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout+Header.hpp"

class DashboardView::ActivityBlackView::SleepView::HeaderView
    : public DashboardView::ActivityBlackView::WorkoutView::HeaderView {
public:
    HeaderView() : WorkoutView::HeaderView("new_dashboard_cards.activity.sleep_title") {}
};
