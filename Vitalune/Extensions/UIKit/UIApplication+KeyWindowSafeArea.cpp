/*
 * Goes from the first connected scene to its key window and returns that window's insets, with
 * zero as the fallback; the application argument is not read.
 */
#include "Vitalune/Extensions/UIKit/UIApplication+KeyWindowSafeArea.hpp"

#include "UIKit/UIScene.hpp"
#include "UIKit/UIWindow.hpp"

UIEdgeInsets keyWindowSafeAreaInsets(const UIApplication& /*application*/) {
    const auto scenes = connectedScenes();
    if (scenes.empty()) return UIEdgeInsets::zero();
    const auto scene = std::dynamic_pointer_cast<UIWindowScene>(scenes.front());
    if (!scene) return UIEdgeInsets::zero();
    for (const auto& window : scene->windows())
        if (window->isKeyWindow()) return window->safeAreaInsets();
    return UIEdgeInsets::zero();
}
