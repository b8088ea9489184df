/*
 * Shows a tutorial page over a dimmed background: a small copy of the navigation icons at the top
 * right and, under a pointer image, an orange card that explains the two sync icons and holds the
 * continue button. setupViews styles the parts, builds the view tree and then calls layoutParts,
 * whose constraints need that tree. The first draw starts an endless loop in which playRefresh
 * runs the refresh animation, showSync swaps in the sync icon for a pause, and playRefresh follows
 * again. The loop holds the view only weakly and so ends with it.
 */
#include "Vitalune/Screens/Main/ChildViews/HealthKitTutorial/HealthKitTutorialScreen1View.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"

namespace {

UIColor pageOneColor(const char* name) {
    // A colour missing from the assets turns black instead of failing.
    return UIColor::named(name).value_or(UIColor::blackColor());
}

UIFont pageOneFont(const char* name, CGFloat size) {
    // The system font in the same size steps in when the named one cannot be made, so the layout
    // stays close to the intended one.
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

void styleIndicatorTitle(UILabel& label, const char* key) {
    label.setFont(pageOneFont("SFProDisplay-Semibold", 16));
    label.setTextColor(pageOneColor("primary_medium_black"));
    label.setText(localized(key));
    // A long translation shrinks to fit its line, down to half size, here from 16 to 8 points.
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
}

void styleIndicatorDescription(UILabel& label, const char* key) {
    // Zero means no line limit: the text wraps, and the label and the card around it grow with it.
    label.setNumberOfLines(0);
    label.setFont(pageOneFont("SFProDisplay-Regular", 15));
    label.setTextColor(pageOneColor("primary_medium_black"));
    label.setText(localized(key));
}

} // namespace

HealthKitTutorialScreen1View::HealthKitTutorialScreen1View()
    : HealthKitTutorialScreen1View(CGRect{}) {}

// The animation view is made here because it needs the name of its animation; the other parts are
// not set up in this constructor.
HealthKitTutorialScreen1View::HealthKitTutorialScreen1View(const CGRect& frame)
    : AppSubView(frame),
      navRefreshIconView(VectorAnimation::AnimationView::make("HealthKit_refresh")) {}

void HealthKitTutorialScreen1View::styleOrangeCard(UIView& card) {
    card.setBackgroundColor(pageOneColor("secondary_medium_orange"));
    card.layer()->setCornerRadius(10);
    card.setClipsToBounds(true);
}

void HealthKitTutorialScreen1View::styleOrangeButton(BouncingButton& button) {
    button.setScale(0.95);
    button.setSpringBounciness(10);
    button.setBackgroundColor(pageOneColor("secondary_orange"));
    // Half of the 40-point height set in layoutParts, which gives fully round ends. Change the two
    // together.
    button.layer()->setCornerRadius(20);
    button.setClipsToBounds(true);
}

void HealthKitTutorialScreen1View::styleContinueLabel(UILabel& label) {
    label.setFont(pageOneFont("SFProDisplay-Semibold", 15));
    label.setTextColor(UIColor::whiteColor());
    label.setTextAlignment(NSTextAlignment::center);
    label.setText(localized("common_words_continue"));
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
}

void HealthKitTutorialScreen1View::styleDimmedBackground(UIView& view) {
    view.setBackgroundColor(UIColor::blackColor());
    // Alpha also fades a view's subviews, which is why the card and the icons are added beside
    // this view and not inside it.
    view.setAlpha(0.85);
}

void HealthKitTutorialScreen1View::setupViews() {
    styleDimmedBackground(*bgView);
    navContentView->setBackgroundColor(UIColor::make("#EDF1F3").value_or(UIColor::whiteColor()));
    navContentView->layer()->setCornerRadius(5);
    navContentView->setClipsToBounds(true);
    navSettingsIconView->setImage(UIImage::named("NavigationItem/ico_settings"));
    navRefreshIconView->setContentMode(UIViewContentMode::scaleAspectFit);
    // The loop depends on the animation coming to an end: if it repeated, its completion would not
    // lead on to showSync.
    navRefreshIconView->setLoopMode(VectorAnimation::LoopMode::playOnce);
    navSyncIconView->setImage(UIImage::named("Dashboard/HealthKit/ico_healthkit_sync"));
    // Both icons take the same place, so one has to be hidden from the start, before the first
    // draw.
    navSyncIconView->setHidden(true);
    pickerImageView->setImage(UIImage::named("HRVResult/Tutorial/img_picker"));
    styleOrangeCard(*contentView);
    refreshIconImageView->setImage(UIImage::named("Dashboard/HealthKit/Tutorial/ico_refresh"));
    styleIndicatorTitle(*refreshTitleLabel, "health_kit_sync_measurements");
    styleIndicatorDescription(*refreshDescriptionLabel, "health_kit_appers_while_looking");
    syncIconImageView->setImage(UIImage::named("Dashboard/HealthKit/Tutorial/ico_sync"));
    styleIndicatorTitle(*syncTitleLabel, "health_kit_data_synced");
    styleIndicatorDescription(*syncDescriptionLabel, "health_kit_appears_when_up_to_date");
    styleOrangeButton(*nextButton);
    styleContinueLabel(*nextTitleLabel);

    // Views added later lie on top, so the dimmed background must come first or it would cover the
    // rest.
    for (const auto& part :
         std::vector<std::shared_ptr<UIView>>{bgView, navContentView, contentView, pickerImageView})
        addSubview(part);
    navContentView->addSubview(navRefreshIconView);
    navContentView->addSubview(navSyncIconView);
    navContentView->addSubview(navSettingsIconView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             refreshIconImageView, refreshTitleLabel, refreshDescriptionLabel, syncIconImageView,
             syncTitleLabel, syncDescriptionLabel, nextButton})
        contentView->addSubview(part);
    nextButton->addSubview(nextTitleLabel);
    // Must stay last: constraints to a superview or between views need the views to be in one tree
    // already.
    layoutParts();
}

void HealthKitTutorialScreen1View::layoutParts() {
    bgView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    navContentView->makeConstraints([](ConstraintMaker& make) {
        // The width leaves a gap of 19 points between the icons: 95 less two margins of 10 and two
        // icons of 28.
        make.size().equalTo(CGSize{95, 50});
        make.right().equalToSuperview().offset(-10);
        // The panel sits 20 points lower on devices with a notch, to clear it.
        make.top().equalToSuperview().offset(Device::hasNotch() ? 50 : 30);
    });
    navSettingsIconView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{28, 28});
        make.right().equalToSuperview().offset(-10);
        make.centerY().equalToSuperview();
    });
    navRefreshIconView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{28, 28});
        make.left().equalToSuperview().offset(10);
        make.centerY().equalToSuperview();
    });
    navSyncIconView->makeConstraints([this](ConstraintMaker& make) {
        // Size and centre follow the refresh icon, so the swap in showSync does not shift the
        // picture.
        make.size().equalTo(navRefreshIconView);
        make.center().equalTo(navRefreshIconView);
    });
    pickerImageView->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{43.83, 17});
        make.top().equalTo(navContentView->bottomAnchor()).offset(15);
        // Puts the pointer under the refresh icon: its middle is 57 + 21.9 = 78.9 points from the
        // right edge, and the icon's is 10 + 95 - 10 - 14 = 81.
        make.right().equalToSuperview().offset(-57);
    });
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(pickerImageView->bottomAnchor());
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        // The card has no height of its own. It ends 15 points below the button, and the button
        // hangs on the chain of labels above it, so longer texts stretch the card.
        make.bottom().equalTo(nextButton->bottomAnchor()).offset(15);
    });
    refreshIconImageView->makeConstraints([this](ConstraintMaker& make) {
        // The icon is centred on the title, while the title's top is fixed to the card; the
        // description hangs on the title, not on the icon.
        make.centerY().equalTo(refreshTitleLabel);
        make.left().equalToSuperview().offset(15);
        make.size().equalTo(CGSize{25, 25});
    });
    refreshTitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(15);
        make.left().equalTo(refreshIconImageView->rightAnchor()).offset(8);
        make.right().equalToSuperview().offset(-15);
    });
    refreshDescriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(refreshTitleLabel->bottomAnchor()).offset(5);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
    syncIconImageView->makeConstraints([this](ConstraintMaker& make) {
        make.centerY().equalTo(syncTitleLabel);
        make.left().equalToSuperview().offset(15);
        make.size().equalTo(CGSize{25, 25});
    });
    syncTitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(refreshDescriptionLabel->bottomAnchor()).offset(20);
        make.left().equalTo(syncIconImageView->rightAnchor()).offset(8);
        make.right().equalToSuperview().offset(-15);
    });
    syncDescriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(syncTitleLabel->bottomAnchor()).offset(5);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
    nextButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(syncDescriptionLabel->bottomAnchor()).offset(25);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(40);
        make.width().equalTo(nextTitleLabel).multipliedBy(1.7).priority(500);
        // The minimum outranks the 1.7 ratio. A label 60 points wide asks for 102 and the button
        // gets 116; one 80 points wide gives 136. The ratio takes over from a label width of about
        // 68.
        make.width().greaterThanOrEqualTo(116).priority(750);
    });
    // Only the centre is fixed, so the label keeps the width of its text, and the button's width
    // is derived from that.
    nextTitleLabel->makeConstraints(
        [](ConstraintMaker& make) { make.center().equalToSuperview(); });
}

void HealthKitTutorialScreen1View::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    // The system may draw a view many times. Without this flag each draw would start another loop,
    // and the loops would switch the icons against each other.
    if (didOnce) return;
    didOnce = true;
    playRefresh();
}

void HealthKitTutorialScreen1View::playRefresh() {
    navRefreshIconView->setHidden(false);
    navSyncIconView->setHidden(true);
    // shared_from_this needs a shared_ptr that already owns the view, so this must not be called
    // from the constructor. The weak copy keeps the animation view, which this view owns, from
    // holding its owner alive through the completion.
    const auto weak = std::weak_ptr<HealthKitTutorialScreen1View>(
        std::static_pointer_cast<HealthKitTutorialScreen1View>(shared_from_this()));
    // The flag passed to the completion is ignored, so showSync follows whatever its value.
    navRefreshIconView->play([weak](bool) {
        if (const auto self = weak.lock()) self->showSync();
    });
}

void HealthKitTutorialScreen1View::showSync() {
    navRefreshIconView->setHidden(true);
    navSyncIconView->setHidden(false);
    const auto weak = std::weak_ptr<HealthKitTutorialScreen1View>(
        std::static_pointer_cast<HealthKitTutorialScreen1View>(shared_from_this()));
    // Nothing here cancels the pending call. If the view is gone when the pause is over, lock()
    // gives null and no further round is started.
    Async::main(syncPause, [weak] {
        if (const auto self = weak.lock()) self->playRefresh();
    });
}
