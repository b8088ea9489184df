/*
 * Builds the card's fixed content and its layout: setupViews styles the views and nests them in a
 * pressable container, and setup ties them together from top to bottom. The constraints refer to
 * parents and siblings, so the views have to be in the tree before they are made. Close button,
 * logos, title and device button form an unbroken vertical chain that gives the card its height.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Fakedoor/Dashboard+Fakedoor.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

FakedoorView::FakedoorView() : FakedoorView(CGRect::zero()) {}

FakedoorView::FakedoorView(const CGRect& frame)
    : AppSubView(frame), contentView(make<ZoomInOutView>()),
      chooseDeviceButton(Foundation::makeShared<BounceBottomButton>()) {}

void FakedoorView::setupViews() {
    contentView->setBackgroundColor(PanelText::namedColor("secondary_white"));
    contentView->layer()->setCornerRadius(12);
    contentView->setClipsToBounds(true);
    closeButton->layer()->setCornerRadius(12);
    closeButton->setBackgroundColor(PanelText::namedColor("secondary_bg_gray"));
    // On the 24-point button of setup() this leaves a 14 by 14 area for the icon.
    closeButton->setContentEdgeInsets({5, 5, 5, 5});
    if (const auto image = UIImage::named("Rudedov/ico_close")) {
        // A template image is drawn in the tint colour set below instead of its own colours.
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    closeButton->imageView()->setTintColor(PanelText::namedColor("primary_medium_black"));
    closeButton->setAccessibilityIdentifier("fakedoor.close");
    logosImageView->setImage(UIImage::named("Fakedoor/img_device_logos"));
    logosImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setTextColor(PanelText::namedColor("primary_gray"));
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextAlignment(NSTextAlignment::center);
    PanelText::setStyledText(*titleLabel, localized("dashboard_fakedoor_title"),
                             TextStyle::regular17);
    chooseDeviceButton->setTitle(localized("dashboard_fakedoor_button"));
    // Hit testing passes over a view without interaction, so a touch here lands on the card:
    // contentView finds no button and still shrinks, whereas a touch on closeButton leaves its
    // size alone.
    chooseDeviceButton->setUserInteractionEnabled(false);
    // Comes after setTitle, since the style has to be applied again when the text changes.
    setParagraphStyle(*chooseDeviceButton->titleLabel(), TextStyle::semibold17);
    chooseDeviceButton->layer()->setCornerRadius(6);

    addSubview(contentView);
    contentView->addSubview(closeButton);
    contentView->addSubview(logosImageView);
    contentView->addSubview(titleLabel);
    contentView->addSubview(chooseDeviceButton);
}

void FakedoorView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview().offset(-8);
    });
    closeButton->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.top().right().equalToSuperview().inset(16);
    });
    logosImageView->makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(208);
        make.height().equalTo(48);
        make.top().equalTo(closeButton->bottomAnchor());
        make.centerX().equalToSuperview();
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(logosImageView->bottomAnchor()).offset(12);
        // Reaches 10 points past the logos on each side, so the title is 208 + 20 = 228 points
        // wide.
        make.left().equalTo(logosImageView->leftAnchor()).offset(-10);
        make.right().equalTo(logosImageView->rightAnchor()).offset(10);
    });
    chooseDeviceButton->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(48);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(24);
        // The bottom pin closes the chain: 16 + 24 + 48 + 12 + title + 24 + 48 + 16, so the card
        // is 188 points plus the title's height.
        make.left().right().bottom().equalToSuperview().inset(16);
    });
}

} // namespace DashboardView
