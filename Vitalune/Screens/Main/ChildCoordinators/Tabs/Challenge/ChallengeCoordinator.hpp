#pragma once
// The challenge tab's flow: builds the tab's screen and view model and turns the view model's
// requests into navigation (the measurement through the router, the heart-risk test with the
// profile steps it needs first, the explainer video, the finish screen). Every route exists from
// the coordinator's construction and holds it weakly. Made with make<ChallengeCoordinator>(
// navigation, dependencies) by the main coordinator; main queue only.

#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeViewModel.hpp"

#include <memory>

class UINavigationController;

class ChallengeCoordinator : public NavigationCoordinator {
public:
    ChallengeCoordinator(const std::shared_ptr<UINavigationController>& navigation,
                         std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<ChallengeViewController> viewController;
    const std::shared_ptr<ChallengeViewModel> viewModel;

protected:
    std::shared_ptr<UIViewController> createViewController() override;
    void interactions() override;
};

// The view model a challenge flow is built with, from the flow's services (the engine service
// asserted in debug builds).
[[nodiscard]] std::shared_ptr<ChallengeViewModel> makeChallengeViewModel(const Dependencies& dependencies);
