/*
 * Puts one tinted icon into a column of fixed width and constrains no height for the column
 * itself. The card hides only the icon, never the column: a stack view drops a hidden arranged
 * view, and the other columns would then move.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Source.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using Source = ActivityView::InfoView::ItemView::SourceView;

Source::SourceView() : SourceView(CGRect::zero()) {}

Source::SourceView(const CGRect& frame) : AppSubView(frame) {}

void Source::setupViews() {
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    PanelText::setTemplateImage(*imageView, "Dashboard/HealthKit/ico_healthkit_measurement", "#DBE1E9");
    addSubview(imageView);
}

void Source::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.width().equalTo(30); });
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.centerY().right().equalToSuperview();
        make.size().equalTo(24);
    });
}

} // namespace DashboardView
