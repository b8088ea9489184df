#pragma once
// The first screen of every launch: the app coordinator's own screen, shown while the start-up
// chain runs, with the start-up alerts presented on it. It shows the status bar and has no view
// model of its own. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Entry/Splash/Application/SplashView.hpp"

class SplashViewController : public AppViewController<SplashView, AppViewModel> {
public:
    [[nodiscard]] bool prefersStatusBarHidden() const override { return false; }
    // Fades the heart and the bottom image out over 0.25 s; the spinner stays as it is.
    void hideContent();
};
