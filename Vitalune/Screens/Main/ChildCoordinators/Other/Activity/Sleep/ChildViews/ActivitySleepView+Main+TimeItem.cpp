/*
 * Stacks an icon, a value and a title from the bottom edge upwards inside a fixed height. The
 * constructor only fills in the contents; setupViews styles and adds the views, and setup pins
 * them to each other.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+TimeItem.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"

namespace ActivitySleepView::MainView {

TimeItem::TimeItem(std::shared_ptr<UIImage> image, const std::string& value,
                   const std::string& title)
    : AppSubView(CGRect::zero()) {
    iconImageView->setImage(std::move(image));
    titleLabel->setText(title);
    valueLabel->setText(value);
}

void TimeItem::setupViews() {
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setTextColor(UIColor::whiteColor().withAlphaComponent(0.5));
    if (const auto font = UIFont::make("SFProDisplay-Regular", 15)) titleLabel->setFont(*font);
    valueLabel->setTextAlignment(NSTextAlignment::center);
    valueLabel->setTextColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("SFProDisplay-Medium", 40)) valueLabel->setFont(*font);
    // A long value shrinks to fit the width instead of being cut off, down to half size: 40 pt can
    // become 20 pt.
    valueLabel->setAdjustsFontSizeToFitWidth(true);
    valueLabel->setMinimumScaleFactor(0.5);
    addSubview(iconImageView);
    addSubview(titleLabel);
    addSubview(valueLabel);
}

void TimeItem::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(90); });
    titleLabel->makeConstraints(
        [](ConstraintMaker& make) { make.left().bottom().right().equalToSuperview(); });
    // Title, value and icon each rest on the one below. Nothing is tied to the top edge, so spare
    // height stays above the icon.
    valueLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalTo(titleLabel->topAnchor());
    });
    iconImageView->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.centerX().equalToSuperview();
        make.bottom().equalTo(valueLabel->topAnchor());
    });
}

} // namespace ActivitySleepView::MainView
