#pragma once
// The sign-in method flow: presents, full screen, a navigation stack rooted at the method screen;
// the e-mail and birthday screens are pushed onto it. Tracks the screen-open events (the auth
// family, or the symptoms family with a symptom spot), runs the after-sign-in step for Apple and
// Google, and closes the whole stack on the close button or the router's closeAuthFlowSubject.
// Opened for the symptom prompt it starts in sign-up mode, stores "signUpMeasurementDate" at each
// appearance and reports finishedAllFlowSubject once it has gone. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Models/SymptomSpot.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodSpot.hpp"

#include <memory>
#include <optional>

class AuthMethodViewController;
class AuthMethodViewModel;

class AuthMethodCoordinator : public BaseCoordinator {
public:
    using Spot = AuthMethodSpot;

    // Tracks "sign_in_screen_open" with the spot unless the spot is `symptoms`.
    AuthMethodCoordinator(std::shared_ptr<Dependencies> dependencies,
                          const std::shared_ptr<BaseCoordinator>& parent, Spot spot,
                          std::optional<SymptomSpot> symptomSpot = std::nullopt);

    const std::shared_ptr<AuthMethodViewController> viewController;
    const std::shared_ptr<AuthMethodViewModel> viewModel;
    const Spot spot;
    const std::optional<SymptomSpot> symptomSpot;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
