/*
 * Lays a video under a column of icon, title, subtitle, badge and button. The constructor styles
 * the controls and puts the player layer in first, and build() adds and constrains the subviews
 * once. configure() can run again for another page: it frames the layer from the current bounds,
 * replaces the player's item, starts it and splits the page text over two labels. resumeVideo()
 * then works on whatever item configure() left in the player.
 */
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+WelcomeCell.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/OnboardingView+Title.hpp"

#include "AVFoundation/AVAsset.hpp"
#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerItem.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

OnboardingViewWelcomeCell::OnboardingViewWelcomeCell()
    : OnboardingViewWelcomeCell(CGRect::zero()) {}

OnboardingViewWelcomeCell::OnboardingViewWelcomeCell(const CGRect& frame)
    : UICollectionViewCell(frame), videoPlayer(Foundation::makeShared<AVPlayer>()),
      imageView(
          Foundation::makeShared<UIImageView>(UIImage::named("OnboardingWelcome/ico_appicon"))),
      loginButton(Foundation::makeShared<BouncingButton>()) {
    setBackgroundColor(UIColor::clearColor());
    layer()->setMasksToBounds(true);
    // Goes in before any subview so that it stays beneath them. The clipping set above cuts off
    // what reaches past the card.
    layer()->addSublayer(playerLayer());
    titleLabel->setNumberOfLines(1);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    subtitleLabel->setNumberOfLines(2);
    subtitleLabel->setAdjustsFontSizeToFitWidth(true);
    subtitleLabel->setMinimumScaleFactor(0.5);
    loginButton->setScale(0.95);
    loginButton->setSpringBounciness(10);
    loginButton->setBackgroundColor(EntryStyle::color("secondary_bg_gray"));
    loginButton->setTitle(localized("welcome-sign-in"), UIControlState::normal);
    loginButton->titleLabel()->setFont(EntryStyle::font("Poppins-SemiBold", 18));
    loginButton->setTitleColor(EntryStyle::color("primary_medium_black"), UIControlState::normal);
    loginButton->layer()->setCornerRadius(12);
    loginButton->setClipsToBounds(true);
    loginButton->setAccessibilityIdentifier("onboarding.signIn");
}

const std::shared_ptr<AVPlayerLayer>& OnboardingViewWelcomeCell::playerLayer() {
    // The first call comes from the constructor's body, when the initializer list has already made
    // videoPlayer.
    if (!playerLayer_) {
        playerLayer_ = Foundation::makeShared<AVPlayerLayer>(videoPlayer);
        playerLayer_->setVideoGravity(AVLayerVideoGravity::resizeAspect);
    }
    return playerLayer_;
}

void OnboardingViewWelcomeCell::willMoveToSuperview(UIView* newSuperview) {
    UICollectionViewCell::willMoveToSuperview(newSuperview);
    if (newSuperview && !built_) build();
}

void OnboardingViewWelcomeCell::build() {
    built_ = true;
    // Made here and not in the constructor, where an override of makeAchivementView() would not be
    // reached. achivementView is therefore null until the cell first gets a superview.
    achivementView = makeAchivementView();
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             imageView, titleLabel, subtitleLabel, achivementView, loginButton})
        addSubview(view);
    const bool small = Device::isSmallScreen();
    // Icon and titles hang from the top, button and badge from the bottom, and no constraint joins
    // the two groups, so the gap between them takes up any difference in card height. The title
    // starts 100 + 72 + 15 = 187 points down, or 137 on a small screen.
    imageView->makeConstraints([small](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(small ? 50 : 100);
        make.size().equalTo(CGSize{72, 72});
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(42);
        make.top().equalTo(imageView->bottomAnchor()).offset(15);
    });
    subtitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(42);
        make.top().equalTo(titleLabel->bottomAnchor());
    });
    achivementView->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalTo(loginButton->topAnchor()).offset(-24);
    });
    loginButton->makeConstraints([small](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.centerX().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
        make.bottom().equalToSuperview().offset(small ? -137 : -157);
    });
}

std::shared_ptr<OnboardingViewWelcomeCellAchivementView>
OnboardingViewWelcomeCell::makeAchivementView() const {
    return make<AchivementView>();
}

CMTime OnboardingViewWelcomeCell::restingTime(const AVAssetTrack& track) const {
    return track.timeRange.duration;
}

void OnboardingViewWelcomeCell::configure(OnboardingViewPage page) {
    configure(videoURL(page), text(page));
}

void OnboardingViewWelcomeCell::configure(const std::optional<Foundation::URL>& url,
                                          const std::string& whole) {
    const CGRect cell = bounds();
    if (Device::hasNotch()) {
        // On a card 390 wide the layer spans -195 to 585, so it stays centred while the card shows
        // its middle half.
        playerLayer()->setFrame({{-cell.size.width / 2, cell.origin.y + 15},
                                 {2 * cell.size.width, cell.size.height}});
    } else {
        playerLayer()->setFrame(cell);
        // Works on the frame set just before. Without that reset a reused cell would multiply the
        // factor at every configure().
        scaleVideoLayer(Device::isCompactLayout() ? 1.1 : 1.0);
    }
    videoPlayer->replaceCurrentItem(url ? Foundation::makeShared<AVPlayerItem>(*url) : nullptr);
    videoPlayer->play();

    // Of a text with three lines the first becomes the title, the third the subtitle, and the
    // middle one is not shown. Without a line break both searches give npos, and both labels get
    // the whole text.
    const auto firstBreak = whole.find('\n');
    const auto lastBreak = whole.rfind('\n');
    const std::string firstLine = whole.substr(0, firstBreak);
    const std::string lastLine =
        lastBreak == std::string::npos ? whole : whole.substr(lastBreak + 1);
    // The phrases come from the whole text, so one marked on another line is highlighted in the
    // title too if it occurs there.
    titleLabel->setAttributedText(
        OnboardingTitle::videoTitle(firstLine, whole, "primary_medium_black"));
    const auto subtitle = NSMutableAttributedString::make(lastLine);
    subtitle->addAttribute(NSAttributedString::Key::foregroundColor,
                           EntryStyle::color("primary_gray"), {0, subtitle->length()});
    applyLineHeight(*subtitle, TextStyle::semibold20, NSTextAlignment::center, std::nullopt, true);
    subtitleLabel->setAttributedText(subtitle);
}

void OnboardingViewWelcomeCell::scaleVideoLayer(CGFloat factor) {
    const CGRect frame = playerLayer()->frame();
    const CGFloat width = factor * frame.size.width;
    // The added width is split over both sides, while the added height goes downwards. At 1.1 on a
    // compact device, a frame of 320 by 480 at the origin becomes 352 by 528 at x -16, y -50.
    const CGFloat x = frame.origin.x - (width - frame.size.width) / 2;
    const CGFloat y = Device::isCompactLayout() ? frame.origin.y - 50 : frame.origin.y;
    playerLayer()->setFrame({{x, y}, {width, frame.size.height * factor}});
}

void OnboardingViewWelcomeCell::resumeVideo() {
    // A rate of 0 means paused or run to the end. Such a player is not started again, only moved
    // to its resting time, and it stays as it is without an item or a video track.
    if (videoPlayer->rate() != 0) {
        videoPlayer->play();
        return;
    }
    const auto item = videoPlayer->currentItem();
    if (!item) return;
    const auto tracks = item->asset()->tracks(AVMediaType::video);
    if (tracks.empty()) return;
    // Zero tolerance before and after makes the player seek to exactly this time, where it could
    // otherwise settle on a nearby one.
    videoPlayer->seek(restingTime(tracks.front()), kCMTimeZero, kCMTimeZero);
}
