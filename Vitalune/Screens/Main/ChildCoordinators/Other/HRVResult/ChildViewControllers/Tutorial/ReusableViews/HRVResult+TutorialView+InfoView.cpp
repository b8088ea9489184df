/*
 * Builds the card the tutorial's pages share: a rounded, coloured panel with a picker image on its
 * top edge and a row of Skip and Next inside. The constructors set the looks, setupViews() the
 * hierarchy and setup() the constraints. The card's height and the row's vertical position are
 * left open, and the page that uses the card must supply them, as TilePageView does by tying Skip
 * to its text and the card's bottom to Skip.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ReusableViews/HRVResult+TutorialView+InfoView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

namespace HRVResult {

TutorialView::InfoView::InfoView() {
    style();
}

TutorialView::InfoView::InfoView(const CGRect& frame) : AppSubView(frame) {
    style();
}

void TutorialView::InfoView::style() {
    pickerImageView->setImage(UIImage::named("HRVResult/Tutorial/img_picker"));
    contentView->setBackgroundColor(namedColor("secondary_medium_orange"));
    contentView->layer()->setCornerRadius(10);
    contentView->setClipsToBounds(true);
    skipButton->setTitle(localized("tutorial_common_skip"));
    skipButton->setTitleColor(namedColor("secondary_orange"));
    skipButton->titleLabel()->setFont(font("SFProDisplay-Medium", 15));
    nextButton->setScale(0.95);
    nextButton->setSpringBounciness(10);
    nextButton->setBackgroundColor(namedColor("secondary_orange"));
    // Half of the 40 pt height set in setup(), which gives fully round ends; change the two
    // together.
    nextButton->layer()->setCornerRadius(20);
    nextButton->setClipsToBounds(true);
    nextTitleLabel->setText(localized("tutorial_common_next"));
    nextTitleLabel->setTextColor(UIColor::whiteColor());
    nextTitleLabel->setFont(font("SFProDisplay-Semibold", 15));
    nextTitleLabel->setTextAlignment(NSTextAlignment::center);
    nextTitleLabel->setAdjustsFontSizeToFitWidth(true);
    nextTitleLabel->setMinimumScaleFactor(0.5);
}

void TutorialView::InfoView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    addSubview(contentView);
    // A sibling of the panel and not its child: it sits above the panel's top edge, where the
    // panel's clipping would cut it off.
    addSubview(pickerImageView);
    contentView->addSubview(skipButton);
    contentView->addSubview(nextButton);
    // A UILabel takes no touches by default, so taps on the title reach the button.
    nextButton->addSubview(nextTitleLabel);
}

void TutorialView::InfoView::setup() {
    AppSubView::setup();
    pickerImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(pickerSize.width);
        make.height().equalTo(pickerSize.height);
        make.top().equalToSuperview();
        make.right().equalToSuperview().offset(-pickerRightInset);
    });
    // The panel starts where the image ends, so the info view's own height covers both.
    contentView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(pickerImageView->bottomAnchor());
        make.left().bottom().right().equalToSuperview();
    });
    // Only the left edge is fixed here. Without a vertical constraint from the page, the row's
    // place is undefined, as Next is centred on this button.
    skipButton->makeConstraints(
        [](ConstraintMaker& make) { make.left().equalToSuperview().offset(15); });
    nextButton->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(skipButton);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(40);
        // The title's width times the factor is the wish, the minimum width the stronger rule. A
        // short title gives a product under the minimum, and priority 750 beats 500; with a long
        // title both hold and the button grows with the text.
        make.width()
            .equalTo(nextTitleLabel->widthAnchor())
            .multipliedBy(nextTitleWidthFactor)
            .priority(500);
        make.width().greaterThanOrEqualTo(nextMinimumWidth).priority(750);
    });
    nextTitleLabel->makeConstraints(
        [](ConstraintMaker& make) { make.center().equalToSuperview(); });
}

} // namespace HRVResult
