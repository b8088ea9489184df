/*
 * Fills the tile with a label on the left and an arrow on the right, both centred vertically and
 * 15 points from their edge. It handles no taps itself.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends+ViewAll.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

TrendsView::ViewAll::ViewAll() : ViewAll(CGRect::zero()) {}

TrendsView::ViewAll::ViewAll(const CGRect& frame) : AppSubView(frame) {}

void TrendsView::ViewAll::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    layer()->setCornerRadius(10);
    titleLabel->setText(PanelText::localized("dashboard_view_all_trends"));
    titleLabel->setTextColor(PanelText::namedColor("primary_button_blue"));
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 16)) titleLabel->setFont(*font);
    // The arrow is set as a template image, so its colour comes from the hex value given here and
    // not from the asset's own pixels.
    PanelText::setTemplateImage(*arrowImageView, "Dashboard/ico_view_all_arrow", "#9BAAB8");
    addSubview(titleLabel);
    addSubview(arrowImageView);
}

void TrendsView::ViewAll::setup() {
    AppSubView::setup();
    // The tile fixes its own height, so whoever places it has to supply only position and width.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(56); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
    });
    arrowImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
    });
}

} // namespace DashboardView
