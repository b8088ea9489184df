/*
 * Plays one page's video in a layer that the constructor puts in before any subview, so the title
 * added later lies above it. Every configure() frames that layer from the current bounds, swaps
 * the item in the cell's one player, renews the end-of-video observation and sets the title. A
 * reused cell therefore needs only another configure(), while build() runs once.
 */
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+NewCell.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/OnboardingView+Title.hpp"

#include "Vitalune/Extensions/UIKit/AVPlayer+Loop.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerItem.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"

OnboardingViewNewCell::OnboardingViewNewCell() : OnboardingViewNewCell(CGRect::zero()) {}

OnboardingViewNewCell::OnboardingViewNewCell(const CGRect& frame)
    : UICollectionViewCell(frame), videoPlayer(Foundation::makeShared<AVPlayer>()) {
    setBackgroundColor(UIColor::clearColor());
    layer()->setMasksToBounds(true);
    layer()->addSublayer(playerLayer());
    titleLabel->setNumberOfLines(3);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.75);
}

const std::shared_ptr<AVPlayerLayer>& OnboardingViewNewCell::playerLayer() {
    if (!playerLayer_) {
        playerLayer_ = Foundation::makeShared<AVPlayerLayer>(videoPlayer);
        playerLayer_->setVideoGravity(AVLayerVideoGravity::resizeAspect);
    }
    return playerLayer_;
}

void OnboardingViewNewCell::willMoveToSuperview(UIView* newSuperview) {
    UICollectionViewCell::willMoveToSuperview(newSuperview);
    if (newSuperview && !built_) build();
}

void OnboardingViewNewCell::build() {
    built_ = true;
    addSubview(titleLabel);
    // The offset is asked for here and not in the constructor, where a subclass's
    // titleBottomOffset() would not yet be reached.
    titleLabel->makeConstraints([bottom = titleBottomOffset()](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(42);
        make.bottom().equalToSuperview().offset(bottom);
    });
}

void OnboardingViewNewCell::configure(OnboardingViewPage page) {
    configure(videoURL(page), page == OnboardingViewPage::heartRateNew, text(page));
}

void OnboardingViewNewCell::configure(const std::optional<Foundation::URL>& url, bool heartRate,
                                      const std::string& whole) {
    const auto item = url ? Foundation::makeShared<AVPlayerItem>(*url) : nullptr;
    const CGSize size = bounds().size;
    // Half the width to the left centres the double-width layer: on a card 400 wide it spans -200
    // to 600, and for the heart-rate page, 40 further left, -240 to 560.
    const CGFloat x = -size.width / 2 - (heartRate ? 0.1 * size.width : 0);
    playerLayer()->setFrame(
        {{x, bounds().origin.y}, {2 * size.width, heartRate ? size.height : 0.9 * size.height}});
    videoPlayer->replaceCurrentItem(item);
    videoPlayer->play();
    // Clearing the token first also covers a page without a video, which would otherwise keep the
    // token of the previous item.
    endObservation_ = {};
    if (item) {
        endObservation_ = loopOnEnd(videoPlayer, item);
    }
    titleLabel->setAttributedText(OnboardingTitle::videoTitle(whole, whole, "primary_gray"));
}
