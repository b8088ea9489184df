/*
 * Lets the result screen's report set itself up first, then replaces its heart icon with the
 * card's own picture, tinted red.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+HeartRateReport.hpp"

#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

void MeasurementBlackContentView::HeartRateReportView::setupViews() {
    HRVResult::SummaryView::HeartRateReportView::setupViews();
    const auto image = UIImage::named("Dashboard/LastMeasurement/ico_heart");
    // With no picture found, the icon view gets a null image and shows no heart.
    iconImageView->setImage(image ? image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal)
                                        ->withTintColor(PanelText::namedColor("secondary_red"))
                                  : nullptr);
}

} // namespace DashboardView
