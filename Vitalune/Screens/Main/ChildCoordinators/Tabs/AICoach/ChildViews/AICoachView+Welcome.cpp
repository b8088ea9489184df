/*
 * Builds a self-sizing column of animated image, two texts, a notice and a closing row. The
 * constructor fills the views, setupViews adds them, and setup chains each one below the one
 * before, so the height follows the wrapped texts. The animation is started from two places, the
 * first draw and each activation of the app, and both reach the view through a weak handle.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Welcome.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachTexts.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Style.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Welcome+PoweredByGPT.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"

#include <limits>

namespace AICoachView {

namespace {

// Alignment and line breaking are read from the label and written into the attributed text, so
// they need to be set on the label before this call, as the constructor does.
void setStyledText(UILabel& label, const std::string& text, TextStyle style) {
    label.setText(text);
    auto attributed = NSMutableAttributedString::make(text);
    applyLineHeight(*attributed, style, label.textAlignment(), label.lineBreakMode());
    label.setAttributedText(attributed);
}

} // namespace

std::string WelcomeView::termsText() {
    const auto lineBreak = Device::marketingName(Device::model()) == "iPhone 13" ? "\n" : "";
    return std::string(AICoachTexts::termsNotice) + lineBreak + AICoachTexts::termsEnd;
}

WelcomeView::WelcomeView()
    : termsLabel(Foundation::makeShared<KXHyperLabel>(
          font("SFProDisplay-Medium", 13), color("primary_medium_black"),
          UIColor::blackColor().withAlphaComponent(0.4), true)),
      poweredByGPTView(make<PoweredByGPTView>()) {
    const auto frames = frameSequence("AICoach/Consent/Logo/");
    imageView->setAnimationImages(frames);
    // The first frame is also the still image shown until the animation starts. With no frames
    // found there is no front element to take, so the image stays unset.
    if (!frames.empty()) imageView->setImage(frames.front());
    // A full set of 120 frames in 3 seconds runs at 40 frames per second; fewer frames are spread
    // over the same 3 seconds.
    imageView->setAnimationDuration(3);
    imageView->setAnimationRepeatCount(std::numeric_limits<std::int64_t>::max());
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);

    for (const auto& label : {titleLabel, subtitleLabel}) {
        label->setTextAlignment(NSTextAlignment::center);
        label->setNumberOfLines(0);
    }
    titleLabel->setTextColor(color("primary_medium_black"));
    titleLabel->setFont(font("SFProDisplay-Semibold", 20));
    setStyledText(*titleLabel, AICoachTexts::welcomeTitle, TextStyle::semibold20);
    subtitleLabel->setTextColor(color("primary_gray"));
    subtitleLabel->setFont(font("SFProDisplay-Regular", 17));
    setStyledText(*subtitleLabel, AICoachTexts::welcomeSubtitle, TextStyle::regular17);

    termsLabel->setNumberOfLines(0);
    termsLabel->setTextAlignment(NSTextAlignment::center);
    termsLabel->setText(termsText());
    // The attributes carry only colour and font; centring and the unlimited line count come from
    // the label.
    termsLabel->setAttributedText(NSAttributedString::make(
        termsText(), {{NSAttributedString::Key::foregroundColor, color("primary_medium_gray")},
                      {NSAttributedString::Key::font, font("SFProDisplay-Medium", 13)}}));
    // The button has no look of its own: it is a clear tap area over the notice.
    termsButton->setBackgroundColor(UIColor::clearColor());
    termsButton->setAccessibilityIdentifier("coach.terms");
}

void WelcomeView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    addSubview(imageView);
    addSubview(titleLabel);
    addSubview(subtitleLabel);
    addSubview(termsLabel);
    addSubview(termsButton);
    addSubview(poweredByGPTView);
}

void WelcomeView::setup() {
    AppSubView::setup();
    const bool small = Device::isSmallScreen();
    // The block's bottom hangs on its last row, so longer texts push it down and no fixed height
    // is needed.
    makeConstraints([this, small](ConstraintMaker& make) {
        make.bottom().equalTo(poweredByGPTView->bottomAnchor()).offset(small ? 20 : 30);
    });
    imageView->makeConstraints([small](ConstraintMaker& make) {
        make.width().height().equalTo(154);
        // The negative offset lets the image rise above the block's top edge. Of its 154 points,
        // 94 remain inside on a small screen and 109 on others, and that is where the title
        // begins.
        make.top().equalToSuperview().offset(small ? -60 : -45);
        make.centerX().equalToSuperview();
    });
    // Places a view under another one, centred, with a width that is a share of the block's. In a
    // block 300 points wide, 0.9 gives 270 and 0.8 gives 240, which decides where the text wraps.
    const auto below = [this](const std::shared_ptr<UIView>& view,
                              const std::shared_ptr<UIView>& above, CGFloat gap, CGFloat width) {
        view->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(above->bottomAnchor()).offset(gap);
            make.centerX().equalToSuperview();
            make.width().equalTo(widthAnchor()).multipliedBy(width);
        });
    };
    below(titleLabel, imageView, 0, 0.9);
    below(subtitleLabel, titleLabel, 4, 0.8);
    below(termsLabel, subtitleLabel, 12, 0.9);
    // The tap area is the lowest 24 points of the notice over its full width, not the exact words,
    // so it relies on the linked words standing in the last line.
    termsButton->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(termsLabel);
        make.height().equalTo(24);
    });
    poweredByGPTView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(termsLabel->bottomAnchor()).offset(12);
        make.centerX().equalToSuperview();
    });
    // UIKit can drop a running animation while the app is in the background, so it is started
    // again on each activation. The weak handle keeps this subscription, held in the view's own
    // bag, from keeping the view alive.
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::didBecomeActiveNotification)
        .subscribe([weak = weakView(this)](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->imageView->startAnimating();
        })
        .disposed(disposeBag);
    // No handler is passed with the link, because taps are taken by termsButton.
    termsLabel->setLinkForSubstring(AICoachTexts::termsLink, nullptr);
}

void WelcomeView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    // The system may draw a view many times. The flag is set before the delayed start is queued,
    // so a second draw within the 0.25 seconds queues nothing.
    if (didOnce_) return;
    didOnce_ = true;
    Async::main(0.25, [weak = weakView(this)] {
        if (const auto self = weak.lock()) self->imageView->startAnimating();
    });
}

} // namespace AICoachView
