/*
 * Styles the overlay's parts, stacks them from the blur upwards and pins them in one vertical
 * chain: the panel from the safe area, the pointer under the panel, the bubble under the pointer.
 * Inside the bubble the text and then the button set its height, so a longer translation makes it
 * grow downwards. setup finishes with layoutParts, which needs the parts already added. The view
 * handles no taps itself; nextButton is exposed for its owner.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIBlurEffect.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"

#include <algorithm>
#include <array>

namespace {

// The blur's tint, its alpha, radius and scale.
UIBlurEffect tutorialBlur() {
    UIBlurEffect blur;
    blur.style = UIBlurEffect::Style::dark;
    blur.colorTint = UIColor::blackColor();
    blur.colorTintAlpha = 0.9;
    blur.blurRadius = 10;
    blur.scale = 1;
    return blur;
}

// An unknown colour name gives gray, so callers never have to check for a missing colour.
UIColor tutorialColor(const char* name) {
    return UIColor::named(name).value_or(UIColor::grayColor());
}

// A font that cannot be found is replaced by the system font of the same size, which loses the
// semibold weight of the button's title.
UIFont font(const char* name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

} // namespace

HeartAgeTutorialView::HeartAgeTutorialView() : HeartAgeTutorialView(CGRect{}) {}

HeartAgeTutorialView::HeartAgeTutorialView(const CGRect& frame)
    : AppView(frame), visualEffectView(Foundation::makeShared<UIVisualEffectView>(tutorialBlur())),
      heartHealthView(make<DashboardView::HeartScoreView>()) {}

CGFloat HeartAgeTutorialView::panelTopOffset() {
    using Model = Device::ModelType;
    constexpr std::array homeButtonPhones{Model::iPhone6, Model::iPhone6s,  Model::iPhone7,
                                          Model::iPhone8, Model::iPhoneSE2, Model::iPhoneSE3};
    const auto model = Device::model();
    const bool small = std::find(homeButtonPhones.begin(), homeButtonPhones.end(), model) !=
                       homeButtonPhones.end();
    // The two tests are joined before the choice is made, so an iPhone8 gets -15 even when the
    // layout is not compact.
    return Device::isCompactLayout() || small ? -15 : 0;
}

void HeartAgeTutorialView::setup() {
    AppView::setup();
    // The panel is here only to be looked at, so it must not react to touches.
    heartHealthView->setUserInteractionEnabled(false);
    heartHealthView->titleLabel->setHidden(true);
    pickerImageView->setImage(UIImage::named("HRVResult/Tutorial/img_picker"));
    contentView->setBackgroundColor(tutorialColor("secondary_medium_orange"));
    contentView->layer()->setCornerRadius(10);
    contentView->setClipsToBounds(true);
    nextButton->setScale(0.95);
    nextButton->setSpringBounciness(10);
    nextButton->setBackgroundColor(tutorialColor("secondary_orange"));
    nextButton->layer()->setCornerRadius(20);
    nextButton->setClipsToBounds(true);
    nextButton->setAccessibilityIdentifier("heartAgeTutorial.continue");
    nextTitleLabel->setText(localized("common_words_continue"));
    nextTitleLabel->setTextColor(UIColor::whiteColor());
    nextTitleLabel->setTextAlignment(NSTextAlignment::center);
    nextTitleLabel->setFont(font("SFProDisplay-Semibold", 15));
    nextTitleLabel->setAdjustsFontSizeToFitWidth(true);
    nextTitleLabel->setMinimumScaleFactor(0.5);
    descriptionLabel->setText(localized("heart_score_metric_reflects"));
    descriptionLabel->setTextColor(tutorialColor("primary_medium_black"));
    // Zero lines means no limit, so the text wraps and the bubble grows with it.
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setFont(font("SFProDisplay-Regular", 15));

    // Later siblings are drawn above earlier ones, so the blur must go in first to stay behind the
    // rest.
    addSubview(visualEffectView);
    addSubview(heartHealthView);
    addSubview(contentView);
    addSubview(pickerImageView);
    contentView->addSubview(descriptionLabel);
    contentView->addSubview(nextButton);
    nextButton->addSubview(nextTitleLabel);
    layoutParts();
}

void HeartAgeTutorialView::layoutParts() {
    visualEffectView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    heartHealthView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(panelTopOffset());
        make.left().right().equalToSuperview();
    });
    pickerImageView->makeConstraints([this](ConstraintMaker& make) {
        make.width().equalTo(43.83);
        make.height().equalTo(17);
        make.top().equalTo(heartHealthView->bottomAnchor()).offset(15);
        make.right().equalToSuperview().offset(-40);
    });
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(pickerImageView->bottomAnchor());
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        // The bubble's height follows its content: 20 + text + 25 + 40 + 15, so a 54-point high
        // text gives 154.
        make.bottom().equalTo(nextButton->bottomAnchor()).offset(15);
    });
    descriptionLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
    nextButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(25);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(40);
        // The minimum outranks the proportion, 750 against 500: a 50-point wide title asks for 85
        // and gets 100, while a 70-point one gets 119.
        make.width().equalTo(nextTitleLabel).multipliedBy(1.7).priority(500);
        make.width().greaterThanOrEqualTo(100).priority(750);
    });
    nextTitleLabel->makeConstraints(
        [](ConstraintMaker& make) { make.center().equalToSuperview(); });
}
