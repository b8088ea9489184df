/*
 * Builds a fixed card from the card style and picture layout that the permission card uses as
 * well, adding only its own text and bottom edge.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+NoData.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"

namespace DashboardView {

using NoData = ActivityView::NoDataView;

NoData::NoDataView() : NoDataView(CGRect::zero()) {}

NoData::NoDataView(const CGRect& frame) : AppSubView(frame) {}

void NoData::setupViews() {
    styleCard(*this, *imageView);
    titleLabel->setText("No data for today");
    // Without this font the label keeps the one it has.
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 17)) titleLabel->setFont(*font);
    titleLabel->setTextColor(*UIColor::make("#597086"));
    addSubview(imageView);
    addSubview(titleLabel);
}

void NoData::setup() {
    AppSubView::setup();
    layoutPicture(imageView, titleLabel);
    // Ties the card's bottom to the title, so the content decides its height.
    makeConstraints([&](ConstraintMaker& make) { make.bottom().equalTo(titleLabel->bottomAnchor()).offset(15); });
}

} // namespace DashboardView
