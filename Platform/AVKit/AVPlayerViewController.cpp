/*
 * Builds the screen's views when they are loaded and keeps the controls in step with the player
 * along two paths. The player's rate observer switches the play/pause glyph, while a repeating
 * half-second clock refreshes the time labels and the played track. A tap on play/pause changes
 * just the player; the glyph follows through the observer. A player may be set before or after the
 * view loads, since the glyph update copes with a missing button and loadView ends by running both
 * updates.
 */
#include "AVKit/AVPlayerViewController.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerItem.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "CoreGraphics/CGContext.hpp"
#include "CoreMedia/CMTime.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/Timer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UILayoutGuide.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The view that holds the picture: its player layer follows its bounds.
class PlayerContentView : public UIView {
public:
    explicit PlayerContentView(std::shared_ptr<AVPlayerLayer> playerLayer)
        : playerLayer_(std::move(playerLayer)) {
        // Added at construction, so the picture lies beneath subviews added later, such as the
        // overlay.
        layer()->addSublayer(playerLayer_);
    }
    // A bare sublayer is not reached by the view's constraints, so it is resized by hand at each
    // layout pass. Its frame is in this view's own coordinates, hence bounds and not frame.
    void layoutSubviews() override { playerLayer_->setFrame(bounds()); }

private:
    std::shared_ptr<AVPlayerLayer> playerLayer_;
};

// The system controls' backdrop: a translucent grey that keeps white controls legible over a
// dark or a light picture.
const UIColor backdropColor{0.24, 0.24, 0.26, 0.62};
const UIColor trackColor{1, 1, 1, 0.3};
const UIColor timeColor{1, 1, 1, 0.75};

// The play/pause button: the pause bars or the play triangle, in white, in place of a title.
class PlaybackGlyphButton : public UIButton {
public:
    PlaybackGlyphButton() : UIButton(ButtonType::custom) {}
    void setShowsPause(bool pause) {
        // A rate change need not change the glyph (from 1 to 2, say), so an equal value asks for
        // no redraw.
        if (pause == pause_) return;
        pause_ = pause;
        setNeedsDisplay();
    }
    void draw(const CGRect& rect) override {
        UIButton::draw(rect);
        const auto context = UIGraphicsGetCurrentContext();
        if (!context) return;
        const auto b = bounds();
        // The glyph is a centred square of half the shorter side: in a 44 by 44 button, side is 22
        // and left and top are 11.
        const CGFloat side = std::min(b.width(), b.height()) * 0.5;
        const CGFloat left = b.midX() - side / 2, top = b.midY() - side / 2;
        context->setFillColor(UIColor::whiteColor().cgColor());
        if (pause_) {
            // With side 22 and left 11 each bar is 7.04 wide: one from 12.76 to 19.8, the other
            // from 24.2 to 31.24, even about the centre at 22.
            const CGFloat bar = side * 0.32;
            context->fill({left + side * 0.08, top, bar, side});
            context->fill({left + side * 0.92 - bar, top, bar, side});
            return;
        }
        context->beginPath();
        context->move({left + side * 0.12, top});
        context->addLine({left + side, top + side / 2});
        context->addLine({left + side * 0.12, top + side});
        context->closePath();
        context->fillPath();
    }

private:
    bool pause_ = false;
};

// The track of the time played: its white part spans `fraction` of its width.
class PlayedTrackView : public UIView {
public:
    PlayedTrackView() : played_(Foundation::makeShared<UIView>()) {}
    // The first call puts the white part into the track; before it, layoutSubviews sizes a view
    // that is not shown. installControls makes that call.
    const std::shared_ptr<UIView>& played() {
        if (!played_->superview()) addSubview(played_);
        return played_;
    }
    void setFraction(double fraction) {
        // Only stored here, as the width may not be settled yet; the next layout pass turns it
        // into a frame.
        fraction_ = std::clamp(fraction, 0.0, 1.0);
        setNeedsLayout();
    }
    void layoutSubviews() override {
        const auto b = bounds();
        // A track 300 wide at fraction 0.25 gets a white part 75 wide. Reading the fraction here
        // keeps it right when the track itself is resized.
        played_->setFrame({0, 0, b.width() * fraction_, b.height()});
    }

private:
    std::shared_ptr<UIView> played_;
    double fraction_ = 0;
};

std::shared_ptr<UILabel> timeLabel(NSTextAlignment alignment) {
    auto label = Foundation::makeShared<UILabel>();
    label->setFont(UIFont::systemFont(12, UIFont::Weight::medium));
    label->setTextColor(timeColor);
    label->setTextAlignment(alignment);
    // NaN stands for a time not known, so a new label reads "--:--" until the first updateTimes.
    label->setText(AVPlayerViewController::timeText(std::nan("")));
    return label;
}

} // namespace

AVPlayerViewController::AVPlayerViewController()
    : playerLayer_(Foundation::makeShared<AVPlayerLayer>()) {
    playerLayer_->setVideoGravity(AVLayerVideoGravity::resizeAspect);
    // The system player takes the whole screen when presented, not a sheet.
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

AVPlayerViewController::~AVPlayerViewController() {
    // The clock exists only once the view has loaded. Its block holds the controller weakly, so it
    // does not stop this destructor from running.
    if (clock_) clock_->invalidate();
}

void AVPlayerViewController::setPlayer(std::shared_ptr<AVPlayer> player) {
    player_ = std::move(player);
    playerLayer_->setPlayer(player_);
    rateObservation_ = {};
    if (player_) {
        // The observer must not own the controller: the controller owns the player and the token,
        // so a strong capture would close a ring. shared_from_this needs a controller already
        // owned by a shared_ptr, so a non-null player cannot be set in a constructor.
        std::weak_ptr<AVPlayerViewController> weak =
            std::static_pointer_cast<AVPlayerViewController>(shared_from_this());
        rateObservation_ = player_->observeRate([weak](float) {
            if (const auto self = weak.lock()) self->updatePlayPauseTitle();
        });
    }
    updatePlayPauseTitle();
}

const std::shared_ptr<UIView>& AVPlayerViewController::contentOverlayView() {
    // The overlay is made in loadView, so asking for it loads the whole screen. valueForKey does
    // not load, and gives null before then.
    loadViewIfNeeded();
    return contentOverlayView_;
}

std::shared_ptr<UIView> AVPlayerViewController::valueForKey(const std::string& key) {
    if (key == "contentView") return contentView_;
    return nullptr;
}

std::string AVPlayerViewController::timeText(double seconds) {
    // Tested before the cast, because converting NaN or an infinite value to an integer is
    // undefined.
    if (!std::isfinite(seconds) || seconds < 0) return "--:--";
    // Fractions are cut, not rounded: 75.9 gives "1:15". 3725 gives 1 hour, 62 % 60 = 2 minutes
    // and 5 seconds, "1:02:05".
    const auto whole = static_cast<long long>(seconds);
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                      whole % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}

void AVPlayerViewController::loadView() {
    auto root = Foundation::makeShared<UIView>();
    root->setBackgroundColor(UIColor::blackColor());
    setView(root);

    contentView_ = Foundation::makeShared<PlayerContentView>(playerLayer_);
    contentOverlayView_ = Foundation::makeShared<UIView>();
    root->addSubview(contentView_);
    contentView_->addSubview(contentOverlayView_);
    contentView_->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    contentOverlayView_->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Runs after setView, because it reads view(), and after the content view is added, so that
    // the controls lie above the picture and the overlay.
    installControls();

    std::weak_ptr<AVPlayerViewController> weak =
        std::static_pointer_cast<AVPlayerViewController>(shared_from_this());
    // "Done" stops playback where it stands, then closes the screen.
    doneButton_->addTarget(UIControlEvents::touchUpInside, [weak] {
        // The locked pointer keeps the controller alive to the end of the block, even if
        // dismissing drops its last other owner.
        const auto self = weak.lock();
        if (!self) return;
        if (self->player_) self->player_->pause();
        self->dismiss(true);
    });
    playPauseButton_->addTarget(UIControlEvents::touchUpInside, [weak] {
        if (const auto self = weak.lock()) self->togglePlayback();
    });
    clock_ = Foundation::Timer::scheduledTimer(0.5, true, [weak](Foundation::Timer& timer) {
        const auto self = weak.lock();
        if (!self) return timer.invalidate();
        self->updateTimes();
    });
    // Catches up with a player set before loading, when setPlayer had no button to update.
    updatePlayPauseTitle();
    updateTimes();
}

void AVPlayerViewController::installControls() {
    const auto root = view();
    doneButton_ = Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    doneButton_->setTitle("Done");
    doneButton_->setTitleColor(UIColor::whiteColor());
    doneButton_->titleLabel()->setFont(UIFont::systemFont(17, UIFont::Weight::semibold));
    doneButton_->setBackgroundColor(backdropColor);
    // Half the height of 34 set below, which makes the ends round; the track's radius of 2 is
    // likewise half of its 4.
    doneButton_->layer()->setCornerRadius(17);
    doneButton_->setContentEdgeInsets({0, 16, 0, 16});

    controlsView_ = Foundation::makeShared<UIView>();
    controlsView_->setBackgroundColor(backdropColor);
    controlsView_->layer()->setCornerRadius(18);
    playPauseButton_ = Foundation::makeShared<PlaybackGlyphButton>();
    playPauseButton_->setAccessibilityIdentifier("player.playPause");
    // Kept under its own type because trackView_ is a plain UIView, through which played() cannot
    // be reached; updateTimes casts back to set the fraction.
    const auto track = Foundation::makeShared<PlayedTrackView>();
    trackView_ = track;
    trackView_->setBackgroundColor(trackColor);
    trackView_->layer()->setCornerRadius(2);
    playedView_ = track->played();
    playedView_->setBackgroundColor(UIColor::whiteColor());
    playedView_->layer()->setCornerRadius(2);
    elapsedLabel_ = timeLabel(NSTextAlignment::left);
    remainingLabel_ = timeLabel(NSTextAlignment::right);

    // Every control joins its parent before any constraints are made, as these refer to superviews
    // and siblings.
    root->addSubview(doneButton_);
    root->addSubview(controlsView_);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             playPauseButton_, trackView_, elapsedLabel_, remainingLabel_})
        controlsView_->addSubview(part);

    const auto guide = root->safeAreaLayoutGuide();
    doneButton_->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(guide->topAnchor()).offset(8);
        make.left().equalToSuperview().offset(16);
        make.height().equalTo(34);
    });
    // The panel gets no height here. The chain from its top to its bottom sets it: 10 + 44 + 10 +
    // 4 + 6 + 12 = 86, plus the height of the elapsed label.
    controlsView_->makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalTo(guide->bottomAnchor()).offset(-12);
    });
    playPauseButton_->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.centerX().equalToSuperview();
        make.width().height().equalTo(44);
    });
    trackView_->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(playPauseButton_->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview().inset(16);
        make.height().equalTo(4);
    });
    elapsedLabel_->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(trackView_->bottomAnchor()).offset(6);
        make.left().equalTo(trackView_);
        make.bottom().equalToSuperview().offset(-12);
    });
    remainingLabel_->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(elapsedLabel_);
        make.right().equalTo(trackView_);
    });
}

void AVPlayerViewController::togglePlayback() {
    if (!player_) return;
    // The same test as in updatePlayPauseTitle, so a tap does what the glyph shows.
    if (player_->rate() > 0) player_->pause();
    else player_->play();
}

void AVPlayerViewController::updatePlayPauseTitle() {
    // Recorded even when there is no button yet, so showsPause() is right before the view loads.
    // No player counts as not playing.
    showsPause_ = player_ && player_->rate() > 0;
    if (const auto glyph = std::dynamic_pointer_cast<PlaybackGlyphButton>(playPauseButton_))
        glyph->setShowsPause(showsPause_);
}

// Setting a player does not call this, so one set after loading shows its times at the next tick.
// With 12.7 of 120 seconds played the labels read "0:12" and "-1:48" (120 - 12 = 108); taking off
// 12.7 would leave 107.3, shown as "-1:47".
void AVPlayerViewController::updateTimes() {
    if (!elapsedLabel_) return;
    const auto item = player_ ? player_->currentItem() : nullptr;
    const double played = player_ ? CMTimeGetSeconds(player_->currentTime()) : std::nan("");
    const double length = item && !item->duration().isIndefinite()
                              ? CMTimeGetSeconds(item->duration())
                              : std::nan("");
    // A length of zero counts as not known, which also keeps the division below from dividing by
    // zero.
    const bool known = std::isfinite(length) && length > 0;
    const double at = std::isfinite(played) ? std::max(0.0, played) : 0;
    // Without a player this reads "--:--"; with a player whose time is not known, "0:00".
    elapsedLabel_->setText(timeText(player_ ? at : std::nan("")));
    // What is left of the whole seconds shown as played, so the two add up to the duration.
    remainingLabel_->setText(known ? "-" + timeText(std::max(0.0, length - std::floor(at)))
                                   : timeText(std::nan("")));
    // Uses the unrounded time, so the track moves between whole seconds; the clamp covers a time
    // past the end.
    playedFraction_ = known ? std::clamp(at / length, 0.0, 1.0) : 0;
    if (const auto track = std::dynamic_pointer_cast<PlayedTrackView>(trackView_))
        track->setFraction(playedFraction_);
}
