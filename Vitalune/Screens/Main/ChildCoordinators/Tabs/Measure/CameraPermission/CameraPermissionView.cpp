/*
 * Builds the card from its bottom edge upward, then moves it in and out with a vertical
 * translation. setupViews creates and constrains the parts and joins the exit gestures to hide;
 * the first draw runs the entry, and hide reports through closeSubject after its animation. The
 * constraints hold the card at its final place throughout and just the transform shifts it, so
 * neither animation changes the layout.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/CameraPermission/CameraPermissionView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureTexts.hpp"
#include "Vitalune/Extensions/UIKit/UIVisualEffectView+LightBlur.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIBlurEffect.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UIVisualEffectView.hpp"

namespace {} // namespace

CGFloat CameraPermissionView::settingsButtonInset() { return Device::isSmallScreen() ? 30 : 60; }

void CameraPermissionView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    visualEffectView = makeLightBlurView();

    popupView->layer()->setShadowColor(UIColor::blackColor().cgColor());
    popupView->layer()->setShadowOffset({0, 1});
    popupView->layer()->setShadowOpacity(0.15);
    popupView->layer()->setShadowRadius(5);

    // Made here and not in the header, where GradientView is only forward-declared and makeShared
    // would need the complete type.
    backgroundPopupImageView = Foundation::makeShared<GradientView>();
    backgroundPopupImageView->setColors({UIColor::whiteColor(), UIColor::make("#e4eff2")});

    settingsButton = Foundation::makeShared<BouncingButton>();
    settingsButton->setScale(0.95);
    settingsButton->setSpringBounciness(10);
    settingsButton->layer()->setBorderWidth(1);
    settingsButton->layer()->setBorderColor(MeasureTexts::hex("#214852").cgColor());
    settingsButton->layer()->setCornerRadius(20);
    settingsButton->setClipsToBounds(true);

    settingsTitleLabel->setFont(UIFont::make("Poppins-Bold", 18).value_or(UIFont::systemFont(18)));
    settingsTitleLabel->setTextColor(MeasureTexts::hex("#214852"));
    settingsTitleLabel->setTextAlignment(NSTextAlignment::center);
    settingsTitleLabel->setText(MeasureTexts::localized("camera_open_settings"));
    // A long translation shrinks to fit, down to half size: 18 points can fall to 9.
    settingsTitleLabel->setAdjustsFontSizeToFitWidth(true);
    settingsTitleLabel->setMinimumScaleFactor(0.5);

    bodyLabel->setNumberOfLines(0);
    bodyLabel->setTextColor(MeasureTexts::hex("#607988"));
    bodyLabel->setFont(UIFont::make("Poppins-Regular", 16).value_or(UIFont::systemFont(16)));
    bodyLabel->setTextAlignment(NSTextAlignment::center);
    bodyLabel->setText(MeasureTexts::localized("camera_using_reason"));

    titleLabel->setTextColor(MeasureTexts::hex("#1F242B"));
    titleLabel->setFont(UIFont::make("Poppins-Bold", 18).value_or(UIFont::systemFont(18)));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setText(MeasureTexts::localized("camera_permission"));

    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    iconImageView->setImage(UIImage::named("Measure/ico_camera_permission"));

    if (const auto image = UIImage::named("Measure/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    closeButton->setAccessibilityIdentifier("camera.close");

    addSubview(visualEffectView);
    // The order sets the layers: the full-size button lies over the blur and under the card, so it
    // gets the taps beside the card but not those on it.
    addSubview(backgroundButton);
    addSubview(popupView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             backgroundPopupImageView, bodyLabel, titleLabel, iconImageView, closeButton,
             settingsButton})
        popupView->addSubview(part);
    settingsButton->addSubview(settingsTitleLabel);

    visualEffectView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    backgroundButton->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The card has no height of its own: its top follows the close button, which hangs on the
    // chain of bottom constraints below. With a 60-point inset the fixed parts add up to 60 + 42 +
    // 60 + 20 + 30 + 60 + 10 + 40 = 322 points, plus the heights of the body and title labels. A
    // break in that chain would leave the card's height undefined.
    popupView->makeConstraints([this](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.top().equalTo(closeButton->topAnchor());
    });
    backgroundPopupImageView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    settingsButton->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-settingsButtonInset());
        make.centerX().equalToSuperview();
        make.height().equalTo(42);
        // Title width times 1.1 at priority 500 gives way to half the card at 750. On a 390-point
        // card a 100-point title asks for 110 but the button gets 195; a 300-point title gives
        // 330, which satisfies both.
        make.width().equalTo(settingsTitleLabel).multipliedBy(1.1).priority(500);
        make.width().greaterThanOrEqualTo(popupView).multipliedBy(0.5).priority(750);
    });
    settingsTitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.center().equalToSuperview();
        // Measured against the whole view, not the button, whose width depends on this label; on a
        // 390-point view the title stops at 312.
        make.width().lessThanOrEqualTo(std::static_pointer_cast<UIView>(shared_from_this()))
            .multipliedBy(0.8);
    });
    bodyLabel->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(settingsButton->topAnchor()).offset(-60);
        make.centerX().equalToSuperview();
        make.width().equalTo(popupView).multipliedBy(0.8);
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(bodyLabel->topAnchor()).offset(-20);
        make.centerX().equalToSuperview();
    });
    iconImageView->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(titleLabel->topAnchor()).offset(-30);
        make.size().equalTo(CGSize{60, 60});
        make.centerX().equalToSuperview();
    });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(iconImageView->topAnchor()).offset(-10);
        make.right().equalToSuperview().offset(-10);
        make.size().equalTo(CGSize{40, 40});
    });

    // shared_from_this needs an owning shared_ptr, so setupViews can't run from the constructor.
    // Weak, because the handlers below are held by objects the view owns.
    const auto weak = std::weak_ptr<CameraPermissionView>(
        std::static_pointer_cast<CameraPermissionView>(shared_from_this()));
    const auto hideNow = [weak](const std::monostate&) {
        if (const auto self = weak.lock()) self->hide();
    };
    tap(backgroundButton).subscribe(hideNow).disposed(disposeBag);
    tap(closeButton).subscribe(hideNow).disposed(disposeBag);
    // The controller handles the same tap without a delay, so the settings are asked for before
    // the exit begins.
    tap(settingsButton).delay(0.35, Rx::MainScheduler::instance()).subscribe(hideNow)
        .disposed(disposeBag);
    swipeRecognizer = Foundation::makeShared<UISwipeGestureRecognizer>();
    swipeRecognizer->setDirection({UISwipeGestureRecognizer::Direction::down});
    swipeRecognizer->addTarget([weak](UIGestureRecognizer& recognizer) {
        const auto self = weak.lock();
        if (self && recognizer.state() == UIGestureRecognizer::recognized) self->hide();
    });
    popupView->addGestureRecognizer(swipeRecognizer);
}

void CameraPermissionView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    // UIKit may draw a view again; the flag keeps the card from sliding in a second time.
    if (didOnce) return;
    didOnce = true;
    // Layout must run before the frame is read below, or the height could still be zero and the
    // card would not start below its place.
    layoutIfNeeded();
    visualEffectView->setAlpha(0);
    popupView->setAlpha(0);
    popupView->setTransform(CGAffineTransform::translation(0, popupView->frame().size.height));
    const auto effect = visualEffectView;
    const auto popup = popupView;
    UIView::animate(0.3, 0, UIViewAnimationOptions::curveEaseInOut, [effect, popup] {
        effect->setAlpha(1);
        popup->setTransform(CGAffineTransform::identity());
        popup->setAlpha(1);
    });
}

void CameraPermissionView::hide() {
    const auto effect = visualEffectView;
    const auto popup = popupView;
    const auto weak = std::weak_ptr<CameraPermissionView>(
        std::static_pointer_cast<CameraPermissionView>(shared_from_this()));
    UIView::animate(
        0.2, 0, UIViewAnimationOptions::curveEaseInOut,
        [effect, popup] {
            effect->setAlpha(0);
            // A translation leaves the frame's height unchanged, so the distance holds even if the
            // card is still shifted: a 500-point card goes down by 500.
            popup->setTransform(CGAffineTransform::translation(0, popup->frame().size.height));
        },
        [weak](bool) {
            // If the view is gone by the time the animation ends, nothing is emitted.
            if (const auto self = weak.lock()) self->closeSubject.onNext({});
        });
}
