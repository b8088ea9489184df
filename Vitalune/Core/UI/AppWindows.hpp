#pragma once
// What screens need of the application delegate: the auxiliary windows it makes at launch (the
// media player's, the update notice's). The delegate implements it; screens reach it through the
// application object and never name the delegate, so they stand below the application layer.
// Main queue only.

#include <memory>

class UIWindow;

class AppWindows {
public:
    virtual ~AppWindows() = default;

    // The hidden window the media player is presented in; none before launch.
    [[nodiscard]] virtual std::shared_ptr<UIWindow> mediaPlayerWindow() const = 0;
    // The window of the update notice, above the status bar; none before launch.
    [[nodiscard]] virtual std::shared_ptr<UIWindow> updateNotificationWindow() const = 0;

    // The windows of the application's delegate; none when there is no delegate or it has none.
    [[nodiscard]] static std::shared_ptr<AppWindows> ofApplication();
};
