#pragma once
// The header of the dark last-measurement card: the dark cards' header titled "result_heart_rate",
// its rule starting 15 pt under the title. The card writes the date line each time it shows a
// measurement; the header takes no input of its own and sends nothing. The card names it
// `MeasurementBlackContentView::HeaderView`. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout+Header.hpp"

namespace DashboardView {

class MeasurementBlackContentHeaderView : public ActivityBlackView::WorkoutView::HeaderView {
public:
    MeasurementBlackContentHeaderView() : HeaderView("result_heart_rate", RuleEdge::top) {}
};

} // namespace DashboardView
