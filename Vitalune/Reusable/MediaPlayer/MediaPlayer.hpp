#pragma once
// The app's full-screen media player: the root of a window of its own, it forces the device to
// portrait, presents the system player over the URL (seeking to the start time once the media is
// ready) and, when that closes, reports once how long the media is and where playback stood, or
// that the media could not be read, then hides the window. One presentation per player. Main
// queue only.
//
// Ownership: the window holds the player as its root while it shows; the window's owner (the
// application) keeps the window, and the player points back to it weakly, so a window let go
// while it still shows the player takes the player with it. The system player holds this one
// weakly.

#include "Foundation/URL.hpp"
#include "UIKit/UIStatusBarStyle.hpp"
#include "UIKit/UIViewController.hpp"

#include <functional>
#include <memory>
#include <optional>

class UIView;
class UIWindow;

class InternalMediaPlayerObserver {
public:
    virtual ~InternalMediaPlayerObserver() = default;
    // The system player is gone or going: hide the player window.
    virtual void dismissMediaPlayer() = 0;
    // Both in seconds; both none when there is no position to tell. `itemFailed`: the media could
    // not be read (then both are none).
    virtual void updateMediaPlayer(std::optional<float> duration, std::optional<float> currentTime,
                                   bool itemFailed) = 0;
};

class MediaPlayer : public UIViewController, public InternalMediaPlayerObserver {
public:
    // (duration, current time) in seconds, called at most once per presentation; both none when
    // there is no position to tell. `itemFailed` is true when the media could not be read, so
    // the caller keeps what it had stored of it.
    using DismissCallback = std::function<void(std::optional<float> duration,
                                               std::optional<float> currentTime, bool itemFailed)>;

    // What the landscape close's slide lasts, in seconds.
    static constexpr double closeSlideDuration = 0.35;

    MediaPlayer(Foundation::URL url, std::optional<float> startTime,
                UIStatusBarStyle statusBarStyle, std::shared_ptr<UIView> placeholder);

    // Set before present(in:).
    DismissCallback dismissCallback;

    // Turns the device to portrait, keeps `window`, becomes its root and shows it.
    void present(const std::shared_ptr<UIWindow>& window);

    [[nodiscard]] UIStatusBarStyle preferredStatusBarStyle() const override {
        return statusBarStyle_;
    }
    [[nodiscard]] const Foundation::URL& url() const { return url_; }
    [[nodiscard]] std::optional<float> startTime() const { return startTime_; }
    [[nodiscard]] const std::shared_ptr<UIWindow>& snapshotWindow() const { return snapshotWindow_; }

    void viewDidAppear(bool animated) override;
    void dismissMediaPlayer() override;
    void updateMediaPlayer(std::optional<float> duration, std::optional<float> currentTime,
                           bool itemFailed) override;

private:
    void hideWindow();

    Foundation::URL url_;
    std::optional<float> startTime_;
    UIStatusBarStyle statusBarStyle_;
    std::weak_ptr<UIWindow> window_;
    bool didOnce_ = false;
    std::shared_ptr<UIView> placeholder_;
    std::shared_ptr<UIViewController> snapshotViewController_;
    std::shared_ptr<UIWindow> snapshotWindow_;
};
