/*
 * Lays out the bar at the explorer's bottom edge and turns favourite taps and volume changes into
 * values on two subjects. setup() adds the subviews, places the other buttons relative to the
 * share button and subscribes to the favourite button and the audio session's output volume.
 * configure() then picks the buttons a slide needs and stores its type, which volumeChanged()
 * reads to decide whether a volume change counts as a request for sound. Taps on the other buttons
 * are left to the toolbar's holder.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Toolbar/Insights+InstaStoryExplorer+Content+Toolbar.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"

#include "AVFoundation/AVAudioSession.hpp"
#include "CoreGraphics/CGAffineTransform.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

namespace InsightsView::InstaStoryExplorerParts {

namespace {

// The middle buttons: white at 0.2 behind a white semibold title, hidden at first.
void styleMiddleButton(UIButton& button, UILabel& title, const std::string& key) {
    button.setBackgroundColor(UIColor::whiteColor().withAlphaComponent(0.2));
    button.layer()->setCornerRadius(6);
    button.setHidden(true);
    title.setTextColor(UIColor::whiteColor());
    // font() may give nothing; the label then keeps the font it already has.
    if (const auto font = TextStyle(TextStyle::semibold15).font()) title.setFont(*font);
    title.setText(localized(key));
}

} // namespace

ToolbarView::ToolbarView() : ToolbarView(CGRect::zero()) {}

ToolbarView::ToolbarView(const CGRect& frame)
    : AppSubView(frame), shadowBackgroundImageView(Foundation::makeShared<UIImageView>()),
      favoritesButton(Foundation::makeShared<UIButton>(UIButton::ButtonType::custom)),
      shareButton(Foundation::makeShared<UIButton>(UIButton::ButtonType::system)),
      learnMoreButton(Foundation::makeShared<UIButton>(UIButton::ButtonType::system)),
      sourceButton(Foundation::makeShared<UIButton>(UIButton::ButtonType::system)),
      learnMoreTitleLabel(Foundation::makeShared<UILabel>()),
      sourceButtonTitleLabel(Foundation::makeShared<UILabel>()) {}

// The observation is registered with the shared audio session, which outlives this view, so it is
// ended here. A block already queued on the main queue holds only a weak pointer and does nothing
// once the toolbar is gone.
ToolbarView::~ToolbarView() {
    volumeObservation_.invalidate();
}

void ToolbarView::setupViews() {
    shadowBackgroundImageView->setImage(UIImage::named("Insights/Story/img_shadow_bottom_bar"));
    favoritesButton->setImage(UIImage::named("Insights/Insta/ico_toolbar_favorites"));
    favoritesButton->setImage(UIImage::named("Insights/Insta/ico_toolbar_favorites_added"),
                              UIControlState::selected);
    favoritesButton->setAdjustsImageWhenHighlighted(false);
    favoritesButton->setAdjustsImageWhenDisabled(false);
    // The constraints centre this button on the share button; the transform then draws it 4 points
    // lower, level with the middle buttons, which get the same 4 points from a constraint offset.
    favoritesButton->setTransform(CGAffineTransform::translation(0, 4));
    favoritesButton->setAccessibilityIdentifier("story.favorite");
    // A system button draws its image as a tinted template by default; alwaysOriginal keeps the
    // picture's own colours.
    if (const auto share = UIImage::named("Insights/Insta/ico_toolbar_share"))
        shareButton->setImage(share->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    shareButton->setAdjustsImageWhenDisabled(false);
    shareButton->setAccessibilityIdentifier("story.share");
    styleMiddleButton(*learnMoreButton, *learnMoreTitleLabel, "insights_story_learn_more_btn");
    styleMiddleButton(*sourceButton, *sourceButtonTitleLabel, "insights_story_source_btn");
}

// The two looks match the content view's layout. With a notch the pager ends at the bar's top
// edge, so the bar is plain black; without one the story runs on beneath a clear bar, and the
// shadow picture sets the buttons off from it.
void ToolbarView::applyBackground() {
    const bool notch = Device::hasNotch();
    setBackgroundColor(notch ? UIColor::blackColor() : UIColor::clearColor());
    shadowBackgroundImageView->setHidden(notch);
}

void ToolbarView::setup() {
    AppSubView::setup();
    applyBackground();
    // Added first, so that it lies behind the buttons.
    addSubview(shadowBackgroundImageView);
    addSubview(favoritesButton);
    addSubview(sourceButton);
    addSubview(learnMoreButton);
    addSubview(shareButton);
    learnMoreButton->addSubview(learnMoreTitleLabel);
    sourceButton->addSubview(sourceButtonTitleLabel);
    const CGFloat height = Device::hasNotch() ? 100 : 56;
    makeConstraints([height](ConstraintMaker& make) { make.height().equalTo(height); });
    shadowBackgroundImageView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    shareButton->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.right().equalToSuperview().offset(-20);
        make.width().height().equalTo(28);
    });
    const auto share = shareButton;
    // Both middle buttons take the same place, so configure() must never show the two together.
    // The width follows the title: a title 80 points wide gives a button of 120, with 20 points
    // free on each side of the centred label.
    const auto middle = [share](const std::shared_ptr<UILabel>& title) {
        return [share, title](ConstraintMaker& make) {
            make.centerY().equalTo(share->centerYAnchor()).offset(4);
            make.centerX().equalToSuperview();
            make.height().equalTo(28);
            make.width().equalTo(title->widthAnchor()).multipliedBy(1.5);
        };
    };
    learnMoreButton->makeConstraints(middle(learnMoreTitleLabel));
    sourceButton->makeConstraints(middle(sourceButtonTitleLabel));
    for (const auto& title : {learnMoreTitleLabel, sourceButtonTitleLabel})
        title->makeConstraints([](ConstraintMaker& make) { make.center().equalToSuperview(); });
    favoritesButton->makeConstraints([share](ConstraintMaker& make) {
        make.centerY().equalTo(share->centerYAnchor());
        make.left().equalToSuperview().offset(20);
        make.width().height().equalTo(28);
    });

    // The subscription and the volume callback are held by this view, so a strong pointer in them
    // would keep it alive for ever. shared_from_this() needs an owning shared_ptr, so setup()
    // cannot run from the constructor.
    const auto weak =
        std::weak_ptr<ToolbarView>(std::static_pointer_cast<ToolbarView>(shared_from_this()));
    tap(favoritesButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The state is flipped before it is published, so subscribers get the new value: a tap
            // on an unselected button sends true.
            self->favoritesButton->setSelected(!self->favoritesButton->isSelected());
            self->favoritesSubject.onNext(self->favoritesButton->isSelected());
        })
        .disposed(disposeBag);
    // The first value is the volume at set-up, not a press.
    volumeObservation_ = AVAudioSession::sharedInstance()->observeOutputVolume(
        true, [weak](std::optional<float> volume) {
            if (!volume) return;
            // The callback may arrive on another thread; the hop keeps type_ and sawFirstVolume_
            // on the main queue.
            Foundation::DispatchQueue::main().async([weak] {
                if (const auto self = weak.lock()) self->volumeChanged();
            });
        });
}

// Only the fact of a change counts, not its direction. With 0.5 reported at set-up and 0.4 after a
// press, the first call just sets the flag and the second publishes false, provided the slide has
// sound.
void ToolbarView::volumeChanged() {
    if (!sawFirstVolume_) {
        sawFirstVolume_ = true;
        return;
    }
    if (type_ == CardView::SlideType::swipableWithSound) muteSubject.onNext(false);
}

// Setting the selection here publishes nothing, since favoritesSubject fires on taps alone. A
// regular slide with a link shows the source button, one without a link shows neither middle
// button, and both swipable kinds show learn-more even when the story has a link.
void ToolbarView::configure(CardView::SlideType type, InstaStory::Item::Slide::MediaKind mediaKind,
                            bool isFavorite, const std::optional<Foundation::URL>& sourceUrl) {
    type_ = type;
    favoritesButton->setSelected(isFavorite);
    if (type == CardView::SlideType::regular) {
        learnMoreButton->setHidden(true);
        sourceButton->setHidden(!sourceUrl);
    } else {
        learnMoreButton->setHidden(false);
        sourceButton->setHidden(true);
    }
    shareButton->setHidden(mediaKind != InstaStory::Item::Slide::MediaKind::image);
}

} // namespace InsightsView::InstaStoryExplorerParts
