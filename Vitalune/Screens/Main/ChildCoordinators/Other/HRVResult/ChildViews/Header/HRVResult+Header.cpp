/*
 * Styles and lays out a fixed-height bar with a title, a close button and a bottom line. The
 * constructor sets the looks, setupViews adds the views, and setup ties them to the bar and to
 * each other.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Header/HRVResult+Header.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

namespace HRVResult {

HeaderView::HeaderView() {
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setTextColor(namedColor("primary_medium_black"));
    titleLabel->setFont(font("SFProDisplay-Medium", 20));
    titleLabel->setText(localized("common_result"));
    // Template rendering makes the image take the button's tint colour; without it the file's own
    // colours would show.
    if (const auto close = UIImage::named("NavigationItem/ico_close")) {
        closeButton->setImage(close->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    closeButton->setTintColor(namedColor("primary_medium_black"));
    closeButton->setAccessibilityIdentifier("result.close");
    separateImageView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.04));
}

CGFloat HeaderView::height() {
    return Device::hasNotch() ? 96 : 80;
}

void HeaderView::setupViews() {
    addSubview(titleLabel);
    addSubview(closeButton);
    addSubview(separateImageView);
}

// The title is placed from the bottom and the button follows its centre, so the 16 extra points of
// a notched device all fall above them. The button keeps a 44 pt touch area whatever its image's
// size.
void HeaderView::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(height()); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-15);
    });
    closeButton->makeConstraints([&](ConstraintMaker& make) {
        make.width().height().equalTo(44);
        make.centerY().equalTo(titleLabel);
        make.right().equalToSuperview().offset(-14);
    });
    separateImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(1);
    });
}

} // namespace HRVResult
