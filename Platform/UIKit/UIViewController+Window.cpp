/*
 * Swaps a window's root controller: the outgoing root is torn down and made to disappear before
 * the incoming view is installed. Appearance of the new root is posted to the main queue, both
 * after a swap and when the window becomes visible. That block reads the root afresh, so the
 * latest root wins.
 */
#include "UIKit/UIViewController+Window.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"

#include <utility>

namespace {

void appearOnNextTurn(UIWindow& window) {
    std::weak_ptr<UIWindow> weak = std::static_pointer_cast<UIWindow>(window.shared_from_this());
    Foundation::DispatchQueue::main().async([weak] {
        const auto window = weak.lock();
        if (!window || window->isHidden()) return;
        // Both callers may post in one turn; the second block finds the root no longer disappeared
        // and stops.
        const auto& root = window->rootViewController();
        if (!root || root->appearanceState() != UIViewController::AppearanceState::disappeared)
            return;
        root->beginAppearanceTransition(true, false);
        root->endAppearanceTransition();
    });
}

} // namespace

std::shared_ptr<UIViewController>
UIViewControllerWindowRoot::rootViewController(const UIWindow& window) {
    return window.rootViewController_;
}

void UIViewControllerWindowRoot::setRootViewController(
    UIWindow& window, std::shared_ptr<UIViewController> controller) {
    if (window.rootViewController_ == controller) return;
    // The window already names the new root while the old one's hooks run.
    const auto old = std::exchange(window.rootViewController_, controller);
    if (old) {
        old->tearDownPresentedChain();
        if (old->appearanceState() != UIViewController::AppearanceState::disappeared) {
            old->beginAppearanceTransition(false, false);
            old->endAppearanceTransition();
        }
    }
    if (!controller) {
        window.setRootView(nullptr);
        return;
    }
    window.setRootView(controller->view());
    appearOnNextTurn(window);
}

void UIViewControllerWindowRoot::windowDidBecomeVisible(UIWindow& window) {
    if (window.rootViewController_) appearOnNextTurn(window);
}
