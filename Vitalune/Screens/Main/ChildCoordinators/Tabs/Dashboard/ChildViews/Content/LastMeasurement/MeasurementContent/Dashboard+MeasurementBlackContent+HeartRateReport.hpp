#pragma once
// The line under the dark measurement card's graph: the result screen's heart-rate report (a
// heart, the lowest and highest rate as a range, the average with a grey caption) with the card's
// heart, always drawn in "secondary_red". Made with make<HeartRateReportView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+ParameterStack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent.hpp"

class DashboardView::MeasurementBlackContentView::HeartRateReportView
    : public HRVResult::SummaryView::HeartRateReportView {
protected:
    void setupViews() override;
};
