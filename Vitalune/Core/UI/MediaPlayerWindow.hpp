#pragma once
// The window the media player is presented in: made by the application delegate at launch and
// named here, so that screens reach it without the delegate. Held weakly for the Process; none
// before launch. Main queue only.

#include <memory>

class UIWindow;

class MediaPlayerWindow {
public:
    [[nodiscard]] static std::shared_ptr<UIWindow> window();
    static void setWindow(const std::shared_ptr<UIWindow>& window);
};
