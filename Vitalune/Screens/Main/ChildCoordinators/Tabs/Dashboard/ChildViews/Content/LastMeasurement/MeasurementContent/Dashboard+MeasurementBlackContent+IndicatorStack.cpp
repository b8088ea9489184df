/*
 * Runs the result screen's row setup, then recolours the rules of two columns to white at 10 %
 * opacity.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+IndicatorStack.hpp"

namespace DashboardView {

void MeasurementBlackContentView::IndicatorStackView::setupViews() {
    HRVResult::SummaryView::IndicatorStackView::setupViews();
    const auto rule = UIColor::whiteColor().withAlphaComponent(0.1);
    // Coming after the base setup, these colours win over any set there.
    hrvView->lineImageView->setBackgroundColor(rule);
    readinessView->lineImageView->setBackgroundColor(rule);
}

} // namespace DashboardView
