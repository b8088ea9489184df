/*
 * Shows the intro texts over a video that starts once the view is drawn. setupViews fills and
 * styles the labels, and setup puts the player's layer in first and stacks the labels up from the
 * bottom edge. The first draw calls startVideo, which sizes the layer, loads the bundled clip,
 * plays it and arranges the loop. Layer and player are shared by these steps, so the layer is
 * created only once.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Main.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/OnboardingView+Title.hpp"

#include "Vitalune/Extensions/UIKit/AVPlayer+Loop.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerItem.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "Foundation/Bundle.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"

using MainView = OnboardingPersonalizedViewPersonalizationViewMainView;

namespace {

// A std::string rather than a plain literal, so that "text" + nbsp compiles. It joins words that
// must not be parted by a line wrap.
const std::string nbsp = "\u00A0";

} // namespace

MainView::OnboardingPersonalizedViewPersonalizationViewMainView()
    : videoPlayer(Foundation::makeShared<AVPlayer>()) {}

const std::shared_ptr<AVPlayerLayer>& MainView::playerLayer() {
    if (!playerLayer_) playerLayer_ = Foundation::makeShared<AVPlayerLayer>(videoPlayer);
    return playerLayer_;
}

void MainView::setupViews() {
    const std::string title =
        "Personalize\nthe app" + nbsp + "to" + nbsp + "suit your\n<individual needs>";
    // Matches the title's two line breaks, which give three lines; a long line shrinks to 75 % of
    // the font size at the least.
    titleLabel->setNumberOfLines(3);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.75);
    titleLabel->setAttributedText(OnboardingTitle::videoTitle(title, title, "primary_gray"));
    descriptionLabel->setNumberOfLines(3);
    descriptionLabel->setAdjustsFontSizeToFitWidth(true);
    descriptionLabel->setMinimumScaleFactor(0.75);
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setTextColor(EntryStyle::color("primary_gray"));
    descriptionLabel->setFont(EntryStyle::font("SFProDisplay-Regular", 17));
    descriptionLabel->setText("Gain accurate insights into your heart health and mental well-being "
                              "by responding to" +
                              nbsp + "a" + nbsp + "few targeted questions");
}

void MainView::setup() {
    AppSubView::setup();
    // Added before the labels, so the video lies behind them.
    layer()->addSublayer(playerLayer());
    addSubview(descriptionLabel);
    addSubview(titleLabel);
    descriptionLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(42);
        make.bottom().equalToSuperview();
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(42);
        make.bottom().equalTo(descriptionLabel->topAnchor()).offset(-10);
    });
}

void MainView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    // A view can be drawn many times; without the flag each redraw would start the clip again.
    if (didOnce) return;
    didOnce = true;
    startVideo();
}

void MainView::startVideo() {
    const auto url = Foundation::Bundle::main()->url("onboarding_personalization.mp4", "");
    const auto item = url ? Foundation::makeShared<AVPlayerItem>(*url) : nullptr;
    const CGRect screen = Device::screenBounds();
    const bool large = !Device::isSmallScreen();
    // Starting half a screen to the left and spanning two widths keeps the video centred: at a
    // width of 390 it runs from -195 to 585, with its middle at 195. The layer has no constraints,
    // so its frame is set by hand.
    playerLayer()->setFrame({{-screen.size.width / 2, large ? -70.0 : -85.0},
                             {2 * screen.size.width, 0.9 * screen.size.height}});
    videoPlayer->replaceCurrentItem(item);
    videoPlayer->play();
    // The old observation is dropped before a new one is made. With no clip there is no item to
    // watch, so the method ends with the player empty.
    endObservation_ = {};
    if (!item) return;
    endObservation_ = loopOnEnd(videoPlayer, item);
}
