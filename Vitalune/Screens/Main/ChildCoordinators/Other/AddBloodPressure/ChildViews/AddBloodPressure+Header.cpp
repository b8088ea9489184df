/*
 * Styles and stacks a close button, an icon tile and a title. setupViews() gives them their looks
 * and texts and adds them, and setup() places them: the button and the tile hang from the safe
 * area's top, the title hangs from the tile, and the title's bottom edge sets the height of the
 * whole header.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+Header.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

AddBloodPressureView::HeaderView::HeaderView()
    : AppSubView(CGRect::zero()), iconImageView(make<ImageLabelView>()) {}

void AddBloodPressureView::HeaderView::setupViews() {
    // The button is of the system type, which would tint a plain image in one colour;
    // alwaysOriginal keeps the asset's own colours.
    if (const auto image = UIImage::named("Stats/AddBloodPressure/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    closeButton->setAccessibilityIdentifier("bloodPressure.close");
    iconImageView->layer()->setCornerRadius(6);
    iconImageView->setBackgroundColor(DashboardView::PanelText::namedColor("secondary_light_red"));
    if (const auto image = UIImage::named("Dashboard/BloodPressure/ico_blood_pressure"))
        iconImageView->imageView->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    iconImageView->imageView->setTintColor(DashboardView::PanelText::namedColor("secondary_red"));
    iconImageView->imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    iconImageView->setContentAlignment(ImageLabelView::ContentAlignment::center);
    iconImageView->setImageSize(24);
    titleLabel->setTextColor(DashboardView::PanelText::namedColor("primary_medium_black"));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    // A title too long for the line shrinks instead of being cut at once: 28-point text can go
    // down to 28 * 0.6 = 16.8 points.
    titleLabel->setMinimumScaleFactor(0.6);
    DashboardView::PanelText::setStyledText(
        *titleLabel, DashboardView::PanelText::localized("statistics_enter_bp"), TextStyle::bold28);
    addSubview(closeButton);
    addSubview(iconImageView);
    addSubview(titleLabel);
}

void AddBloodPressureView::HeaderView::setup() {
    AppSubView::setup();
    const auto safeTop = safeAreaLayoutGuide()->topAnchor();
    // The notch is tested first, so a device with a notch gets 60 even if its layout is compact as
    // well.
    const CGFloat iconTop = Device::hasNotch() ? 60 : Device::isCompactLayout() ? 10 : 32;
    closeButton->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(safeTop);
        make.right().equalToSuperview().offset(-6);
        make.width().height().equalTo(44);
    });
    iconImageView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(safeTop).offset(iconTop);
        make.centerX().equalToSuperview();
        make.width().height().equalTo(48);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(iconImageView->bottomAnchor()).offset(Device::hasNotch() ? 20 : 6);
        make.left().right().equalToSuperview().inset(32);
        // This ties the header's height to its content. Below the safe area's top a compact device
        // without a notch has 10 + 48 + 6 = 64 points and then the title; a device with a notch
        // has 60 + 48 + 20 = 128.
        make.bottom().equalToSuperview();
    });
}
