/*
 * Builds the title bar from a centred title, a refresh button and a thin separating line. All
 * three are placed from the bottom edge, directly or through the title, so the taller bar of a
 * notched device only gains room above them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Header.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachTexts.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Style.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

namespace AICoachView {

HeaderView::HeaderView()
    : refreshButton(Foundation::makeShared<UIButton>(UIButton::ButtonType::system)) {
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setTextColor(color("primary_medium_black"));
    titleLabel->setFont(font("SFProDisplay-Semibold", 20));
    titleLabel->setText(AICoachTexts::headerTitle);
    // Template rendering makes the icon take the tint set below rather than its own colours; if
    // the image is not found, the button stays without one.
    if (const auto image = UIImage::named("AICoach/ico_refresh"))
        refreshButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    refreshButton->setTintColor(color("primary_medium_black"));
    refreshButton->setAccessibilityIdentifier("coach.reset");
    separateImageView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.04));
}

void HeaderView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    addSubview(titleLabel);
    addSubview(refreshButton);
    addSubview(separateImageView);
}

void HeaderView::setup() {
    AppSubView::setup();
    makeConstraints(
        [](ConstraintMaker& make) { make.height().equalTo(Device::hasNotch() ? 96 : 80); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        // The title ends at 81 points in the 96-point bar and at 65 in the 80-point one.
        make.bottom().equalToSuperview().offset(-15);
    });
    refreshButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(44);
        // The button follows the title's middle rather than the bar's, so the two stay in line at
        // either height.
        make.centerY().equalTo(titleLabel);
        make.right().equalToSuperview().offset(-14);
    });
    separateImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(1);
    });
}

} // namespace AICoachView
