#pragma once
// Scenes: the app's connected user interfaces. This platform shows one window scene, which holds
// every window of the process, once the first window has joined; before that no scene is
// connected. Main queue only.

#include <memory>
#include <vector>

class UIWindow;

class UIScene {
public:
    virtual ~UIScene() = default;
};

class UIWindowScene : public UIScene {
public:
    // The process's windows, lowest level first.
    [[nodiscard]] std::vector<std::shared_ptr<UIWindow>> windows() const;
};

// `UIApplication.shared.connectedScenes`.
[[nodiscard]] std::vector<std::shared_ptr<UIScene>> connectedScenes();
