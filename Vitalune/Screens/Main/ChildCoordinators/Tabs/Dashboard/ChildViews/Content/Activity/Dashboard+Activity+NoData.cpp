#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+NoData.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"

namespace DashboardView {

using NoData = ActivityView::NoDataView;

NoData::NoDataView() : NoDataView(CGRect::zero()) {}

NoData::NoDataView(const CGRect& frame) : AppSubView(frame) {}

void NoData::styleCard(UIView& card, UIImageView& image) {
    card.setBackgroundColor(UIColor::make("#DBE1E9"));
    card.layer()->setCornerRadius(12);
    card.setClipsToBounds(true);
    image.setContentMode(UIViewContentMode::scaleAspectFill);
    image.setImage(UIImage::named("Dashboard/Activity/img_activity_empty_icons"));
}

void NoData::setupViews() {
    styleCard(*this, *imageView);
    titleLabel->setText("No data for today");
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 17)) titleLabel->setFont(*font);
    titleLabel->setTextColor(*UIColor::make("#597086"));
    addSubview(imageView);
    addSubview(titleLabel);
}

void NoData::layoutPicture(const std::shared_ptr<UIImageView>& image,
                           const std::shared_ptr<UILabel>& title) {
    image->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(15);
        make.centerX().equalToSuperview();
    });
    title->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(image->bottomAnchor()).offset(5);
        make.centerX().equalToSuperview();
    });
}

void NoData::setup() {
    AppSubView::setup();
    layoutPicture(imageView, titleLabel);
    makeConstraints([&](ConstraintMaker& make) { make.bottom().equalTo(titleLabel->bottomAnchor()).offset(15); });
}

} // namespace DashboardView
