/*
 * Styles the bar's views in the constructor, adds them in setupViews and constrains them in setup.
 * That order matters, because the constraints refer to the superview and to sibling views. The bar
 * fixes its own height, so its owner only has to place it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Header/HRVResult+DetailView+Header.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

namespace HRVResult {

DetailView::HeaderView::HeaderView() {
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setTextColor(namedColor("primary_medium_black"));
    titleLabel->setFont(font("SFProDisplay-Medium", 20));
    // Template rendering makes the icon take the tint set below; if the image can't be loaded, the
    // button simply stays without one.
    if (const auto close = UIImage::named("HRVResult/Detail/ico_close"))
        closeButton->setImage(close->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    closeButton->setTintColor(namedColor("primary_medium_black"));
    closeButton->setAccessibilityIdentifier("detail.close");
    separateImageView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.04));
}

CGFloat DetailView::HeaderView::height() {
    return Device::hasNotch() ? 96 : 80;
}

void DetailView::HeaderView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    addSubview(titleLabel);
    addSubview(closeButton);
    addSubview(separateImageView);
}

void DetailView::HeaderView::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(height()); });
    // The title is placed from the bottom edge, so the extra 16 pt on a device with a notch all
    // falls above it.
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-15);
    });
    // Following the title's centre keeps the two aligned at either bar height.
    closeButton->makeConstraints([&](ConstraintMaker& make) {
        make.width().height().equalTo(44);
        make.centerY().equalTo(titleLabel);
        make.left().equalToSuperview().offset(14);
    });
    separateImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(1);
    });
}

} // namespace HRVResult
