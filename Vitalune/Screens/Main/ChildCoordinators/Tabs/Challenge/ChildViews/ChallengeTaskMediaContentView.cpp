/*
 * Layers a picture, a tinted blur band and a caption, in that order, so that the caption stays
 * readable over the picture.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeTaskMediaContentView.hpp"

#include "Vitalune/Extensions/UIKit/UIVisualEffectView+LightBlur.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"

ChallengeTaskMediaContentView::ChallengeTaskMediaContentView()
    : ChallengeTaskMediaContentView(CGRect::zero()) {}

ChallengeTaskMediaContentView::ChallengeTaskMediaContentView(const CGRect& frame)
    : ZoomInOutView(frame), subtitleVisualEffectView(makeTintedBlurView(*UIColor::make("#1B1B1B"), 0.6)) {}

void ChallengeTaskMediaContentView::setupViews() {
    backgroundImageView->setImage(UIImage::named("Challenge/img_watch_video_challenge"));
    backgroundImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    subtitleLabel->setTextColor(UIColor::whiteColor());
    subtitleLabel->setTextAlignment(NSTextAlignment::left);
    subtitleLabel->setNumberOfLines(3);
    addSubview(backgroundImageView);
    addSubview(subtitleVisualEffectView);
    // A visual effect view takes its subviews through its content view, not directly.
    subtitleVisualEffectView->contentView()->addSubview(subtitleLabel);
}

void ChallengeTaskMediaContentView::setup() {
    ZoomInOutView::setup();
    backgroundImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The band has no height of its own. It grows with the caption, up to three lines, plus the 16
    // points above and below it.
    subtitleVisualEffectView->makeConstraints(
        [](ConstraintMaker& make) { make.left().bottom().right().equalToSuperview(); });
    subtitleLabel->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview().inset(16); });
    // The picture fills the tile keeping its proportions, so the part that overflows must be cut
    // off.
    setClipsToBounds(true);
}
