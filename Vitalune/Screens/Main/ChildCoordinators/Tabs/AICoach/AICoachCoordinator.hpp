#pragma once
// The coach tab's flow: builds the coach screen and its view model for the tab's navigation
// controller. The service container must have made the coach service before the tab is built.
// Made with make<AICoachCoordinator>(navigationController, dependencies) by the main coordinator;
// main queue only.

#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachViewModel.hpp"

#include <memory>

class UINavigationController;

class AICoachCoordinator : public NavigationCoordinator {
public:
    AICoachCoordinator(const std::shared_ptr<UINavigationController>& navigationController,
                       std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<AICoachViewController> viewController;
    const std::shared_ptr<AICoachViewModel> viewModel;

protected:
    std::shared_ptr<UIViewController> createViewController() override;
};
