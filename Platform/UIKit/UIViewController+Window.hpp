#pragma once
// How a window's root view controller comes and goes: the window keeps its root; the root's view
// fills the window and the root appears once the window is visible. UIWindow's root-controller
// accessors call these. Main queue only.

#include <memory>

class UIViewController;
class UIWindow;

class UIViewControllerWindowRoot {
public:
    UIViewControllerWindowRoot() = delete;

    [[nodiscard]] static std::shared_ptr<UIViewController>
    rootViewController(const UIWindow& window);
    // Replaces the root. The old root leaves the screen with everything it presents (they
    // disappear at once); the new root's view becomes the window's root view, and on the next
    // turn the new root appears if the window is not hidden.
    static void setRootViewController(UIWindow& window,
                                      std::shared_ptr<UIViewController> controller);
    // The window became visible: its root appears on the next turn if it has not yet.
    static void windowDidBecomeVisible(UIWindow& window);
};
