/*
 * Animates two of the splash's views to alpha 0, holding the root view weakly so that a released
 * splash is skipped.
 */
#include "Vitalune/Screens/Entry/Splash/Application/SplashViewController.hpp"

void SplashViewController::hideContent() {
    const std::weak_ptr<SplashView> weak = rootView();
    UIView::animate(0.25, [weak] {
        const auto view = weak.lock();
        if (!view) return;
        view->animationImageView->setAlpha(0);
        view->poweredByImage->setAlpha(0);
    });
}
