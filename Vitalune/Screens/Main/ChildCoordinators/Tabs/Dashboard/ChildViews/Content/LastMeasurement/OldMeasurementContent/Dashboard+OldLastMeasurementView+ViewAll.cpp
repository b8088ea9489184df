/*
 * Builds the white row that leads to all measurements: setup styles it, then lays out the title
 * from the left edge and the arrow and HealthKit marker from the right.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+ViewAll.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

OldLastMeasurementView::ViewAll::ViewAll() : ZoomInOutView(CGRect::zero()) {}

void OldLastMeasurementView::ViewAll::setup() {
    ZoomInOutView::setup();
    setBackgroundColor(UIColor::whiteColor());
    layer()->setCornerRadius(12);
    bindPressAnimation();
    titleLabel->setText(PanelText::localized("dashboard_view_all_measurements"));
    titleLabel->setTextAlignment(NSTextAlignment::left);
    // The result of make is dereferenced at once, so the literal must stay a valid hex colour.
    titleLabel->setTextColor(*UIColor::make("#597086"));
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 17)) titleLabel->setFont(*font);
    PanelText::setTemplateImage(*arrowImageView, "Dashboard/ico_view_all_arrow", "#9BAAB8");
    healthKitMarkerImageView->setImage(UIImage::named("Dashboard/HealthKit/ico_healthkit_view_all"));
    addSubview(titleLabel);
    addSubview(healthKitMarkerImageView);
    addSubview(arrowImageView);
    // The row fixes its own height, so the stack that holds it needs no constraint for it.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(56); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(16);
    });
    arrowImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.centerY().equalToSuperview();
        make.right().equalToSuperview().offset(-16);
    });
    // Placed from the arrow, the marker ends 47 points in from the right edge (16 + 24 + 7). No
    // other view is constrained to it, so hiding it moves nothing and its gap stays.
    healthKitMarkerImageView->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.centerY().equalToSuperview();
        make.right().equalTo(arrowImageView->leftAnchor()).offset(-7);
    });
}

} // namespace DashboardView
