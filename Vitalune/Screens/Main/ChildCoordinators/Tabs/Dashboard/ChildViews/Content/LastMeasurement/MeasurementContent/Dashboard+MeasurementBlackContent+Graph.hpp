#pragma once
// The beat-to-beat graph of the dark measurement card: the result screen's summary graph over the
// card's own grid picture, its line in "secondary_red", taking no touches. Made with
// make<GraphView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+Graph.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent.hpp"

class DashboardView::MeasurementBlackContentView::GraphView
    : public HRVResult::SummaryView::GraphView {
protected:
    void setupViews() override;
};
