/*
 * Builds a card in its welcome-video form and lets show() turn it into a plain picture card.
 * setupViews sets the default picture, texts and play disc and adds the views from back to front.
 * setup runs the base class first, which installs the press animation, and then lays the views
 * out. The subtitle strip and the play disc have separate effect views made from the same dark
 * blur.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+InsightCard.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

namespace {

UIBlurEffect insightCardBlur() {
    UIBlurEffect effect;
    effect.colorTint = UIColor::make("#1B1B1B");
    effect.colorTintAlpha = 0.6;
    effect.blurRadius = 10;
    effect.scale = 1;
    return effect;
}

} // namespace

InsightCardView::InsightCardView() : InsightCardView(CGRect::zero()) {}

InsightCardView::InsightCardView(const CGRect& frame)
    : ZoomInOutView(frame),
      subtitleVisualEffectView(Foundation::makeShared<UIVisualEffectView>(insightCardBlur())),
      playVisualEffectView(Foundation::makeShared<UIVisualEffectView>(insightCardBlur())) {}

void InsightCardView::setupViews() {
    layer()->setCornerRadius(12);
    setClipsToBounds(true);
    backgroundImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    backgroundImageView->setImage(UIImage::named("Dashboard/Video/video_preview"));

    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(UIColor::whiteColor());
    // show() sets plain text without applying a text style again, so its titles rely on this font,
    // while the welcome title takes its look from bold28 below.
    if (const auto font = UIFont::make("SFProDisplay-Bold", 28)) titleLabel->setFont(*font);
    titleLabel->setNumberOfLines(3);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    // A title too long for three lines shrinks, at most to half its size: from 28 to 14 points.
    titleLabel->setMinimumScaleFactor(0.5);
    PanelText::setStyledText(*titleLabel, PanelText::localized("dashboard_welcome"),
                             TextStyle::bold28);

    subtitleLabel->setTextAlignment(NSTextAlignment::left);
    subtitleLabel->setTextColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 16)) subtitleLabel->setFont(*font);
    subtitleLabel->setNumberOfLines(2);
    subtitleLabel->setAdjustsFontSizeToFitWidth(true);
    subtitleLabel->setMinimumScaleFactor(0.5);
    subtitleLabel->setText(PanelText::localized("dashboard_watch_video"));

    // Half of the 68-point size set in setup(), which turns the square into a circle.
    playVisualEffectView->layer()->setCornerRadius(34);
    playVisualEffectView->setClipsToBounds(true);
    playImageView->setImage(UIImage::named("Dashboard/Video/video_play"));
    playImageView->setContentMode(UIViewContentMode::scaleAspectFit);

    // Later siblings are drawn on top, so the picture has to be added first.
    addSubview(backgroundImageView);
    addSubview(titleLabel);
    addSubview(subtitleVisualEffectView);
    addSubview(playVisualEffectView);
    // Content of an effect view belongs in its contentView; UIKit does not support subviews added
    // to the effect view itself.
    subtitleVisualEffectView->contentView()->addSubview(subtitleLabel);
    playVisualEffectView->contentView()->addSubview(playImageView);
}

void InsightCardView::setup() {
    ZoomInOutView::setup();
    backgroundImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(16);
        // On a 311-point card the title gets 233.25 points before it wraps.
        make.width().equalTo(widthAnchor()).multipliedBy(0.75);
    });
    subtitleVisualEffectView->makeConstraints(
        [](ConstraintMaker& make) { make.left().bottom().right().equalToSuperview(); });
    // Against the strip itself, so the label's height sizes the strip.
    subtitleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.edges().equalTo(subtitleVisualEffectView).inset(16);
    });
    playVisualEffectView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(68);
        make.center().equalToSuperview();
    });
    playImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(36);
        make.center().equalToSuperview();
    });
}

void InsightCardView::show(const char* imageName, const std::string& title,
                           const std::string& subtitle) {
    backgroundImageView->setImage(UIImage::named(imageName));
    // Drops the welcome title's attributes first, so that they cannot carry over to the plain
    // text.
    titleLabel->setAttributedText(nullptr);
    titleLabel->setText(title);
    subtitleLabel->setText(subtitle);
    // Nothing in this class shows the button again; an owner that wants it after show() has to
    // unhide it.
    playVisualEffectView->setHidden(true);
}

} // namespace DashboardView
