/*
 * start() sets the root first, then runs the cross-dissolve with empty blocks; once the window has
 * gone, it only returns the stream.
 */
#include "Vitalune/Core/Coordinators/RootCoordinator.hpp"

#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"

Rx::Observable<BaseCoordinator::Event> RootCoordinator::start() {
    const auto screen = controller();
    if (const auto window = window_.lock()) {
        window->setRootViewController(screen);
        UIView::transition(window, 0.3, UIViewAnimationOptions::transitionCrossDissolve, {}, {});
    }
    return firstAppearanceAndDismissals(screen);
}
