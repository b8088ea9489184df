#pragma once
// The e-mail sign-in / sign-up flow, pushed on the sign-in stack: tracks the taps and finishes of
// its mode, runs the after-sign-in step (birthday or close), opens the password reset and
// confirms sent instructions. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodSpot.hpp"

#include <memory>

class AuthWithEmailViewController;
class AuthWithEmailViewModel;

class AuthWithEmailCoordinator : public BaseCoordinator {
public:
    // Tracks "sign_up_tap" or "sign_in_tap" with "email" for the mode.
    AuthWithEmailCoordinator(std::shared_ptr<Dependencies> dependencies,
                             const std::shared_ptr<BaseCoordinator>& parent,
                             AuthWithEmailView::AuthType type, AuthMethodSpot spot);

    const std::shared_ptr<AuthWithEmailViewController> viewController;
    const std::shared_ptr<AuthWithEmailViewModel> viewModel;
    const AuthMethodSpot spot;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
