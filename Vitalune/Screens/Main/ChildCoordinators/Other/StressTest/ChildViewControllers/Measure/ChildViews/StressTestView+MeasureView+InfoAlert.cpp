/*
 * Fades the whole alert through the view's own alpha while the card inside it moves by transform,
 * as separate animations that overlap. setupViews creates the blur view and the button that setup
 * constrains, so it has to come first. hide leaves the card below the view, which is why show puts
 * it back above on every call instead of relying on where it was. A tap on the button calls hide,
 * which reports nothing back.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTestView+MeasureView+InfoAlert.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UIVisualEffectView+LightBlur.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "Foundation/Characters.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"

#include <vector>

void StressTestMeasureInfoAlertView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    // UIKit sends no touches to a fully transparent view, so the alert can lie over the whole
    // screen without blocking what is below it.
    setAlpha(0);
    visualEffectView = makeTintedBlurView(UIColor::blackColor());
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(15);
    contentView->setClipsToBounds(true);
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setFont(StressTestStyle::font("Poppins-Bold", 18));
    titleLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setFont(StressTestStyle::font("Poppins-Regular", 14));
    descriptionLabel->setTextColor(
        StressTestStyle::color("primary_medium_black").withAlphaComponent(0.8));
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    actionButton = Foundation::makeShared<BounceBottomButton>();
    // setup takes the button's height from the same constant, so the ends stay fully round when it
    // changes.
    actionButton->layer()->setCornerRadius(buttonHeight / 2);
    // Lower-casing first makes the result independent of the case used in the translation: "OK"
    // becomes "ok" and then "Ok".
    actionButton->setTitle(
        Foundation::capitalized(Foundation::lowercased(localized("common_words_ok"))),
        UIControlState::normal);
    actionButton->applyTitleAttributes();
    // The blur goes in first so that it lies behind the card.
    addSubview(visualEffectView);
    addSubview(contentView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{imageView, titleLabel,
                                                                 descriptionLabel, actionButton})
        contentView->addSubview(part);
}

void StressTestMeasureInfoAlertView::setup() {
    AppSubView::setup();
    visualEffectView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.9);
        // The card does not grow with its text. The image ends at 25 + 68 = 93 pt and the button
        // starts at 308 - 20 - 48 = 240 pt, so the title, the description and their gaps have to
        // fit into the 147 pt between.
        make.height().equalTo(308);
    });
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(25);
        make.size().equalTo(CGSize{68, 68});
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(imageView->bottomAnchor()).offset(15);
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.75);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(15);
    });
    actionButton->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(buttonHeight);
        make.width().equalTo(243);
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-20);
    });
    const std::weak_ptr<StressTestMeasureInfoAlertView> weak =
        std::static_pointer_cast<StressTestMeasureInfoAlertView>(shared_from_this());
    // Captured weakly for the same reason as in the completed sheet: the alert owns the button and
    // must not be kept alive by its tap handler.
    tap(actionButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->hide();
        })
        .disposed(disposeBag);
}

void StressTestMeasureInfoAlertView::show(StressTestExercise::ExerciseType type) {
    const auto content = StressTestExercise::infoAlertContent(type);
    imageView->setImage(UIImage::named(content.image));
    titleLabel->setText(content.title);
    descriptionLabel->setText(content.description);
    const std::weak_ptr<StressTestMeasureInfoAlertView> weak =
        std::static_pointer_cast<StressTestMeasureInfoAlertView>(shared_from_this());
    // This alpha covers the backdrop and the card together; the card has a second alpha of its
    // own, set below, and the two multiply on screen.
    UIView::animate(1, [weak] {
        if (const auto self = weak.lock()) self->setAlpha(1);
    });
    // Lays the new texts out now, outside an animation block, so that they do not slide into place
    // and bounds has its final height for the shift below.
    layoutIfNeeded();
    contentView->setAlpha(0);
    // Lifts the card by the full view height. In a view 800 pt high its centre goes from 400 to
    // -400, so its lower edge, 154 pt further down, is still above the screen.
    contentView->setTransform(CGAffineTransform::translation(0, -bounds().height()));
    // The arguments after the delay are the spring's damping and initial velocity. Damping below 1
    // is what lets the card overshoot and settle; at 1 it would stop without a bounce.
    UIView::animate(1.6, 0, 0.6, 0.7, UIViewAnimationOptions(0), [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->contentView->setTransform(CGAffineTransform::identity());
        self->contentView->setAlpha(1);
    });
}

// May be called when the alert is already hidden or was never shown: alpha stays 0, and the next
// show resets the card's position. The card's slide takes 0.5 s and the fade 0.75 s, so the card
// is still partly visible when it stops moving.
void StressTestMeasureInfoAlertView::hide() {
    const std::weak_ptr<StressTestMeasureInfoAlertView> weak =
        std::static_pointer_cast<StressTestMeasureInfoAlertView>(shared_from_this());
    UIView::animate(0.75, [weak] {
        if (const auto self = weak.lock()) self->setAlpha(0);
    });
    UIView::animate(0.5, [weak] {
        const auto self = weak.lock();
        if (self)
            self->contentView->setTransform(
                CGAffineTransform::translation(0, self->bounds().height()));
    });
}
