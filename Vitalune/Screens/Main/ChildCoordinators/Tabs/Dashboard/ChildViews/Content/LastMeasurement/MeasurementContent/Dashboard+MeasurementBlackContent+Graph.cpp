/*
 * Restyles the summary graph for the dark measurement card.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+Graph.hpp"

#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

void MeasurementBlackContentView::GraphView::setupViews() {
    // The base runs first so that its own setup cannot overwrite the settings below.
    HRVResult::SummaryView::GraphView::setupViews();
    chartGridImageView->setImage(UIImage::named("Dashboard/LastMeasurement/img_chart_grid"));
    chartView->lineColor = PanelText::namedColor("secondary_red");
    // Touches pass through to the view behind the graph.
    setUserInteractionEnabled(false);
}

} // namespace DashboardView
