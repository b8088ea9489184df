/*
 * Plays a media address in the system player, shown over a host controller that is the root of its
 * own window. The host presents the inner player on its first appearance; the inner player seeks,
 * plays and, on closing, reports its position and then asks the host to dismiss it. The host
 * passes the position to dismissCallback and takes the window down, after a slide if the device is
 * in landscape. The inner player refers back to the host weakly, so the two do not keep each other
 * alive.
 */
#include "Vitalune/Reusable/MediaPlayer/MediaPlayer.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVKit/AVPlayerViewController.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"

#include <cmath>

namespace {

bool deviceIsLandscape() { return UIDeviceOrientationIsLandscape(UIDevice::current()->orientation()); }

void turnDeviceToPortrait() { UIDevice::current()->setValue(1, "orientation"); }

// The system player as the media player presents it: plays the media, seeks to the start time
// once the media is ready, closes itself at the end and reports the position once.
//
// The close is reported from whichever comes first: the will-disappear of a close in landscape
// (before the rotation back to portrait), or the end of the dismissal in any orientation (so a
// turn to landscape while a portrait close runs still reports and hides the window). The
// `isDestroied` flag guards both.
class InternalMediaPlayer : public AVPlayerViewController {
public:
    std::weak_ptr<InternalMediaPlayerObserver> observer;
    // In seconds. Must be set before the view loads, since viewDidLoad() decides from it whether
    // to watch for readiness.
    std::optional<float> startTime;

    [[nodiscard]] bool prefersStatusBarHidden() const override {
        return Device::hasNotch() || isStatusBarHidden_;
    }
    [[nodiscard]] const std::shared_ptr<UIPanGestureRecognizer>& panGesture() const {
        return panGesture_;
    }

protected:
    void viewDidLoad() override {
        AVPlayerViewController::viewDidLoad();
        contentView_ = valueForKey("contentView");
        if (contentView_) contentView_->addGestureRecognizer(panGesture_);
        // The recogniser works in landscape only; viewWillTransition() repeats this test at each
        // change of size.
        panGesture_->setEnabled(deviceIsLandscape());
        if (startTime) observeReadiness();
        const auto item = player() ? player()->currentItem() : nullptr;
        std::weak_ptr<InternalMediaPlayer> weak =
            std::static_pointer_cast<InternalMediaPlayer>(shared_from_this());
        // Registered for no particular sender, so the block hears the end of any item and compares
        // the sender with the watched one. Both are held weakly, so the observation keeps neither
        // the player nor the item alive.
        endObservation_ = Foundation::NotificationCenter::defaultCenter()->addObserver(
            AVPlayerItemDidPlayToEndTimeNotification, std::nullopt,
            [weak, item = std::weak_ptr<AVPlayerItem>(item)](const Foundation::Notification& n) {
                const auto self = weak.lock();
                const auto watched = item.lock();
                if (!self || !watched || n.object.get() != watched.get()) return;
                self->playerDidEndPlaying();
            });
    }

    void viewDidAppear(bool animated) override {
        AVPlayerViewController::viewDidAppear(animated);
        // With a notch the status bar is hidden from the start, so there is nothing to update.
        if (Device::hasNotch()) return;
        isStatusBarHidden_ = true;
        setNeedsStatusBarAppearanceUpdate();
    }

    void viewWillDisappear(bool animated) override {
        AVPlayerViewController::viewWillDisappear(animated);
        // Must come before the rotation back to portrait, as dismissMediaPlayer() chooses the
        // sliding close by the landscape orientation.
        if (deviceIsLandscape()) close();
    }

    void viewDidDisappear(bool animated) override {
        AVPlayerViewController::viewDidDisappear(animated);
        // The view also disappears when something else covers it; only a real dismissal may report
        // and close.
        if (isBeingDismissed()) close();
    }

    void viewWillTransition(
        CGSize size,
        const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) override {
        AVPlayerViewController::viewWillTransition(size, coordinator);
        panGesture_->setEnabled(deviceIsLandscape());
    }

private:
    // Watches the player and its item, because either may become ready last. Each path seeks with
    // zero tolerance, to land on the exact second instead of a nearby key frame.
    void observeReadiness() {
        const auto watched = player();
        const auto item = watched ? watched->currentItem() : nullptr;
        if (!watched || !item) return;
        std::weak_ptr<InternalMediaPlayer> weak =
            std::static_pointer_cast<InternalMediaPlayer>(shared_from_this());
        playerStatusObservation_ = watched->observeStatus([weak](AVPlayerStatus status) {
            const auto self = weak.lock();
            if (!self || status != AVPlayerStatus::readyToPlay || !self->player()) return;
            const auto current = self->player()->currentItem();
            // A ready player may still hold an item that is loading; its duration is not known
            // yet, so the seek is left to the item's observer.
            if (!current || current->status() != AVPlayerItemStatus::readyToPlay) return;
            if (const auto target = self->seekTarget(*current))
                self->player()->seek(*target, kCMTimeZero, kCMTimeZero);
        });
        itemStatusObservation_ = item->observeStatus(
            [weak, item = std::weak_ptr<AVPlayerItem>(item)](AVPlayerItemStatus status) {
                const auto self = weak.lock();
                const auto current = item.lock();
                if (!self || !current || status != AVPlayerItemStatus::readyToPlay) return;
                if (const auto target = self->seekTarget(*current))
                    current->seek(*target, kCMTimeZero, kCMTimeZero);
            });
    }

    // The whole second to start from: the start time, or 0 when it lies at or past the end; none
    // while the duration is unknown or not positive.
    [[nodiscard]] std::optional<CMTime> seekTarget(const AVPlayerItem& item) const {
        if (!startTime) return std::nullopt;
        const double duration = CMTimeGetSeconds(item.duration());
        // Written as a negation so that NaN, which an indefinite duration gives, is refused along
        // with zero and negative values.
        if (!(duration > 0)) return std::nullopt;
        // For a 120 s item, a start of 95.7 gives a ratio below 1 and is cut to 95; a start of 130
        // gives a ratio above 1 and plays from 0.
        const double target = *startTime / duration >= 1 ? 0.0 : static_cast<double>(*startTime);
        return CMTimeMake(static_cast<CMTimeValue>(std::trunc(target)), 1);
    }

    // Only starts the dismissal; the disappearance callbacks that follow lead to close().
    void playerDidEndPlaying() { dismiss(true); }

    void close() {
        if (isDestroied_) return;
        // Set before calling out, since the observer dismisses this controller and the
        // disappearance callbacks can come back here. The position is reported first, while the
        // player is still presented.
        isDestroied_ = true;
        reportPlaybackPosition();
        if (const auto watcher = observer.lock()) watcher->dismissMediaPlayer();
    }

    void reportPlaybackPosition() {
        const auto watcher = observer.lock();
        if (!watcher) return;
        const auto watched = player();
        const float currentTime =
            watched ? static_cast<float>(CMTimeGetSeconds(watched->currentTime())) : 0.0f;
        const auto item = watched ? watched->currentItem() : nullptr;
        // A position of zero, NaN or a missing item counts as nothing played: both times are left
        // out and only the failure flag tells a broken item from one closed before it began.
        if (!(currentTime > 0) || !item) {
            const bool failed = item && item->status() == AVPlayerItemStatus::failed;
            watcher->updateMediaPlayer(std::nullopt, std::nullopt, failed);
            return;
        }
        const auto duration = static_cast<float>(CMTimeGetSeconds(item->asset()->duration()));
        watcher->updateMediaPlayer(duration, currentTime, false);
    }

    std::shared_ptr<UIView> contentView_;
    const std::shared_ptr<UIPanGestureRecognizer> panGesture_ =
        Foundation::makeShared<UIPanGestureRecognizer>();
    bool isDestroied_ = false;
    bool isStatusBarHidden_ = false;
    Foundation::ObservationToken itemStatusObservation_;
    Foundation::ObservationToken playerStatusObservation_;
    Foundation::ObservationToken endObservation_;
};

// A quarter turn, written as the platform's players write it (22.5π turns the same as π/2).
constexpr double quarterTurn = 70.68583470577035;

} // namespace

MediaPlayer::MediaPlayer(Foundation::URL url, std::optional<float> startTime,
                         UIStatusBarStyle statusBarStyle, std::shared_ptr<UIView> placeholder)
    : url_(std::move(url)), startTime_(startTime), statusBarStyle_(statusBarStyle),
      placeholder_(std::move(placeholder)), snapshotViewController_(make<UIViewController>()),
      snapshotWindow_(Foundation::makeShared<UIWindow>(UIScreen::mainScreen()->bounds())) {}

// The window keeps this controller alive as its root, while window_ refers back weakly; the caller
// has to hold the window for as long as it is shown.
void MediaPlayer::present(const std::shared_ptr<UIWindow>& window) {
    turnDeviceToPortrait();
    window_ = window;
    view()->setFrame(window->bounds());
    window->setRootViewController(std::static_pointer_cast<UIViewController>(shared_from_this()));
    window->setHidden(false);
}

void MediaPlayer::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // The view can appear again after the inner player goes away; without the flag that would
    // start a second player.
    if (didOnce_) return;
    didOnce_ = true;
    const auto internal = make<InternalMediaPlayer>();
    // The start time, observer and player are set before anything can load the inner view, whose
    // viewDidLoad() reads the start time and the player's item.
    internal->startTime = startTime_;
    internal->observer = std::static_pointer_cast<MediaPlayer>(shared_from_this());
    internal->setPlayer(Foundation::makeShared<AVPlayer>(url_));
    internal->setAllowsPictureInPicturePlayback(false);
    internal->setUpdatesNowPlayingInfoCenter(false);
    if (placeholder_) {
        internal->contentOverlayView()->addSubview(placeholder_);
        placeholder_->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    }
    std::weak_ptr<InternalMediaPlayer> weak = internal;
    UIViewController::present(internal, true, [weak] {
        // A close asked for while the player was coming up wins over the play.
        const auto shown = weak.lock();
        if (shown && !shown->isBeingDismissed() && shown->player()) shown->player()->play();
    });
}

void MediaPlayer::updateMediaPlayer(std::optional<float> duration,
                                    std::optional<float> currentTime, bool itemFailed) {
    Foundation::Console::shared().print("update MediaPlayer");
    if (itemFailed)
        Foundation::Console::shared().print("[Error] The media at " + url_.absoluteString() +
                                            " could not be read");
    if (dismissCallback) dismissCallback(duration, currentTime, itemFailed);
}

// In landscape, replaces the live player with two still pictures, turns the device to portrait
// beneath them and slides them away before dismissing. Otherwise it dismisses and hides the window
// at once.
void MediaPlayer::dismissMediaPlayer() {
    Foundation::Console::shared().print("dismiss MediaPlayer");
    // Read before the device is turned, because the turn changes the value that decides the path
    // and the sign below.
    const auto orientation = UIDevice::current()->orientation();
    const auto presented = presentedViewController();
    std::shared_ptr<UIView> turned;
    std::shared_ptr<UIView> upright;
    if (UIDeviceOrientationIsLandscape(orientation) && presented) {
        // Two snapshots are needed as a view has one parent: one goes to the overlay window, the
        // other into this controller's view.
        turned = presented->view()->snapshotView(true);
        upright = presented->view()->snapshotView(true);
    }
    // Reached in portrait, with nothing presented, or when a snapshot could not be made.
    if (!turned || !upright) {
        dismiss(false);
        hideWindow();
        return;
    }
    const double sign = orientation == UIDeviceOrientation::landscapeRight ? -1.0 : 1.0;
    turnDeviceToPortrait();
    presented->view()->setHidden(true);
    view()->addSubview(upright);
    upright->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });

    const auto overlay = snapshotViewController_->view();
    overlay->setFrame(UIScreen::mainScreen()->bounds());
    snapshotWindow_->setWindowLevel(UIWindowLevel::normal);
    snapshotWindow_->setRootViewController(snapshotViewController_);
    snapshotWindow_->makeKeyAndVisible();
    overlay->addSubview(turned);
    const auto size = overlay->bounds().size;
    // Width and height are swapped because the quarter turn swaps them back: in a 390 by 844
    // overlay the picture is laid out 844 by 390 and, once turned about its centre, covers 390 by
    // 844.
    turned->makeConstraints([&](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalTo(size.height);
        make.height().equalTo(size.width);
    });
    turned->setTransform(CGAffineTransform::rotation(sign * quarterTurn));
    // Lays both pictures out now, so that the animation starts from their final places and does
    // not animate the constraints as well.
    overlay->layoutIfNeeded();
    view()->layoutIfNeeded();

    const double height = size.height;
    std::weak_ptr<MediaPlayer> weak = std::static_pointer_cast<MediaPlayer>(shared_from_this());
    UIView::animate(
        closeSlideDuration,
        [overlay, upright, sign, height] {
            auto frame = overlay->frame();
            // For a height of 844 the overlay moves down by 844, while the other picture moves
            // sideways by 844, to the left for landscapeRight and to the right otherwise.
            frame.origin.y += height;
            overlay->setFrame(frame);
            upright->setTransform(CGAffineTransform::translation(sign * height, 0));
        },
        [weak](bool) {
            const auto self = weak.lock();
            if (!self) return;
            // The player goes without animation, as the slide has already been shown, and portrait
            // is set again once it is gone.
            self->dismiss(false, [] { turnDeviceToPortrait(); });
            self->hideWindow();
        });
}

// Clearing the root releases the window's hold on this controller, so callers need a strong
// reference of their own during the call. Does nothing once the window is gone.
void MediaPlayer::hideWindow() {
    const auto window = window_.lock();
    if (!window) return;
    window->setRootViewController(nullptr);
    window->setHidden(true);
}
