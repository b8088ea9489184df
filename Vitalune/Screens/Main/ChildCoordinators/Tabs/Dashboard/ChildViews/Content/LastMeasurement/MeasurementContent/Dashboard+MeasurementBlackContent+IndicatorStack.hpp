#pragma once
// The row of three indicators on the dark measurement card: the result screen's summary row
// (mean heart rate, HRV score, health balance in per cent, each a large white value over a small
// grey caption, in three equal columns) with a space before each unit and faint white column
// rules. Made with make<IndicatorStackView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+IndicatorStack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent.hpp"

class DashboardView::MeasurementBlackContentView::IndicatorStackView
    : public HRVResult::SummaryView::IndicatorStackView {
protected:
    void setupViews() override;
};
