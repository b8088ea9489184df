/*
 * Walks from a controller one step at a time until nothing leads further, for example from a tab
 * bar to its selected navigation controller to that one's visible screen.
 */
#include "Vitalune/Core/UI/UIViewController+TopMost.hpp"

#include "UIKit/UINavigationController.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UIViewController.hpp"

std::shared_ptr<UIViewController> topMostViewController(std::shared_ptr<UIViewController> from) {
    auto current = std::move(from);
    while (current) {
        // What is presented lies over the tabs and the navigation stack, so it comes first.
        std::shared_ptr<UIViewController> next = current->presentedViewController();
        if (!next) {
            if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(current))
                next = navigation->visibleViewController();
            else if (const auto tabs = std::dynamic_pointer_cast<UITabBarController>(current))
                next = tabs->selectedViewController();
        }
        // The self check ends the walk when a container names itself, which would otherwise loop
        // forever.
        if (!next || next == current) return current;
        current = std::move(next);
    }
    // Reached only when `from` is null.
    return current;
}
