#pragma once
// The older and current last-measurement panels' invitation to take a first measurement: the
// old card's empty view under the panels' own name, with the same content and look.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+Empty.hpp"

class DashboardView::LastMeasurementView::EmptyView
    : public DashboardView::OldLastMeasurementView::EmptyView {
public:
    using OldLastMeasurementView::EmptyView::EmptyView;
};
