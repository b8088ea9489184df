/*
 * Builds the health notice and runs its entrance and exit. setupViews creates the parts, setup
 * places them and connects the taps, and show and hide then drive the same two views, the backdrop
 * and the card, through alpha and transform. Both the button and the backdrop lead to hide, which
 * differs between them only in whether an acceptance is emitted. The isLeaving_ flag ties it
 * together: hide sets it, show clears it, and the end of the exit animation checks it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViews/StressTest+Consent.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Extensions/UIKit/UIVisualEffectView+LightBlur.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "CoreGraphics/CGAffineTransform.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/UIBlurEffect.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "UIKit/UIVisualEffectView.hpp"

namespace StressStyle = StressTestStyle;

void StressTestConsentView::setupViews() {
    visualEffectView = makeLightBlurView();

    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(20);
    contentView->layer()->setShadowRadius(5);
    contentView->layer()->setShadowOpacity(0.2);
    contentView->layer()->setShadowOffset({1, 1});

    noticeLabelTitle->setText("Notice");
    noticeLabelTitle->setFont(StressStyle::font("Poppins-Bold", 18));
    noticeLabelTitle->setTextColor(StressStyle::color("primary_medium_black"));

    separateLineImageView->setBackgroundColor(StressStyle::color("primary_gray").withAlphaComponent(0.2));

    infoLabel = Foundation::makeShared<KXHyperLabel>(
        StressStyle::font("Poppins-Regular", 14), StressStyle::color("primary_button_blue"),
        UIColor::blackColor().withAlphaComponent(0.4), true);
    infoLabel->setNumberOfLines(0);
    // The text is set as an attributed string, so its centring travels in the paragraph style
    // along with the font and colour.
    const auto paragraph = NSMutableParagraphStyle::make();
    paragraph->setAlignment(NSTextAlignment::center);
    infoLabel->setAttributedText(NSAttributedString::make(
        warningText, {{NSAttributedString::Key::foregroundColor, StressStyle::color("primary_gray")},
                      {NSAttributedString::Key::font, StressStyle::font("Poppins-Regular", 14)},
                      {NSAttributedString::Key::paragraphStyle,
                       std::shared_ptr<NSParagraphStyle>(paragraph)}}));

    acceptButton = Foundation::makeShared<BouncingButton>();
    acceptButton->setTitle("Ok", UIControlState::normal);
    acceptButton->titleLabel()->setFont(StressStyle::font("Poppins-Bold", 18));
    acceptButton->setTitleColor(StressStyle::color("primary_button_blue"), UIControlState::normal);
    acceptButton->setBackgroundColor(StressStyle::color("#E7EFF9"));
    acceptButton->layer()->setCornerRadius(20);
    acceptButton->setClipsToBounds(true);
    acceptButton->setScale(0.95);
    acceptButton->setSpringBounciness(10);
}

void StressTestConsentView::setup() {
    AppSubView::setup();
    // The notice starts out of sight and takes no touches until show() is called.
    setHidden(true);
    // The backdrop goes in first so that the card lies over it. The two are siblings, so a touch
    // on the card does not reach the backdrop's tap recognizer and does not dismiss the notice.
    addSubview(visualEffectView);
    addSubview(contentView);
    contentView->addSubview(noticeLabelTitle);
    contentView->addSubview(separateLineImageView);
    contentView->addSubview(infoLabel);
    contentView->addSubview(acceptButton);

    visualEffectView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The card has no height of its own: its bottom hangs 30 points below the button, and the
    // button hangs from the warning, so the card grows with the text. The fixed parts come to 30 +
    // 10 + 0.5 + 35 + 70 + 48 + 30 = 223.5 points, to which the heights of the title and the
    // warning are added.
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.9);
        make.bottom().equalTo(acceptButton->bottomAnchor()).offset(30);
    });
    noticeLabelTitle->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(30);
        make.centerX().equalToSuperview();
    });
    separateLineImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(noticeLabelTitle->bottomAnchor()).offset(10);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
        make.height().equalTo(0.5);
    });
    infoLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(separateLineImageView->bottomAnchor()).offset(35);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
    });
    acceptButton->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(infoLabel->bottomAnchor()).offset(70);
        make.size().equalTo(CGSize{243, 48});
    });

    // The view's own disposeBag holds the tap subscriptions, and the label belongs to the view as
    // well, so the handlers take a weak pointer to avoid a cycle.
    const auto weak = std::weak_ptr<StressTestConsentView>(
        std::static_pointer_cast<StressTestConsentView>(shared_from_this()));
    // The warning has no "Terms of Use" in it, so this link never appears; the call stays for
    // a text that names them.
    infoLabel->setLinkForSubstring("Terms of Use", [weak](KXHyperLabel&, const std::string&) {
        if (const auto self = weak.lock()) self->openURLSubject.onNext(ConsentURLType::terms);
    });
    tap(acceptButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->hide(true);
        })
        .disposed(disposeBag);
    const auto backdropTap = Foundation::makeShared<UITapGestureRecognizer>();
    visualEffectView->addGestureRecognizer(backdropTap);
    // The stream carries the recognizer whatever its state, so the filter lets through only a
    // completed tap.
    gestureEvents(backdropTap)
        .filter([](const auto& recognizer) {
            return recognizer->state() == UIGestureRecognizer::recognized;
        })
        .subscribe([weak](const auto&) {
            if (const auto self = weak.lock()) self->hide(false);
        })
        .disposed(disposeBag);
}

// Clearing the flag first also calls off an exit still in progress: its completion finds
// isLeaving_ false and leaves the view visible.
void StressTestConsentView::show() {
    isLeaving_ = false;
    setHidden(false);
    visualEffectView->setAlpha(0);
    contentView->setAlpha(0);
    // The starting values are set outside the animation block so that they apply at once and the
    // block has something to animate from. The distance is the view's current height, so before
    // the first layout, with a height of 0, the notice would only fade in.
    contentView->setTransform(CGAffineTransform::translation(0, -frame().size.height));
    UIView::animate(0.5, [this] {
        visualEffectView->setAlpha(1);
        contentView->setAlpha(1);
        contentView->setTransform(CGAffineTransform::identity());
    });
}

// Runs the exit once per showing. The flag stays set after the animation ends, so an "Ok" that
// follows a backdrop tap, or a second "Ok", returns here without emitting; show() arms it again.
void StressTestConsentView::hide(bool accepted) {
    if (isLeaving_) return;
    isLeaving_ = true;
    const auto weak = std::weak_ptr<StressTestConsentView>(
        std::static_pointer_cast<StressTestConsentView>(shared_from_this()));
    const CGFloat width = frame().size.width;
    // UIKit runs the animations block before animate returns, so it can use this directly, while
    // the completion runs later and needs the weak pointer.
    UIView::animate(
        0.25,
        [this, width] {
            visualEffectView->setAlpha(0);
            contentView->setAlpha(0);
            // A shift by the full width clears the screen, since the card takes 0.9 of it and is
            // centred: in a view 400 points wide it spans 20 to 380 and ends at -380 to -20.
            contentView->setTransform(CGAffineTransform::translation(-width, 0));
        },
        [weak](bool) {
            const auto self = weak.lock();
            // If show() was called during the 0.25 s slide, the flag is false again and hiding
            // here would remove a notice that has just been brought back.
            if (!self || !self->isLeaving_) return;
            self->setHidden(true);
        });
    if (!accepted) return;
    // The delay is shorter than the 0.25 s slide, so the acceptance reaches subscribers while the
    // card is still moving out. It does not look at isLeaving_, so a show() in between does not
    // withdraw it.
    Async::main(0.15, [weak] {
        if (const auto self = weak.lock()) self->acceptButtonTapped.onNext({});
    });
}
