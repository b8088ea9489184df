#pragma once
// The FAQ flow: the FAQ page pushed (animated, the tab bar kept) on the navigation controller it
// is given, with its address read from the remote settings when the flow is made; a close request
// of the page pops it. Main queue only.

#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Faq/FaqViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Faq/FaqViewModel.hpp"

#include <memory>

class FaqCoordinator : public NavigationCoordinator {
public:
    FaqCoordinator(const std::shared_ptr<UINavigationController>& navigationController,
                   std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<FaqViewController> viewController;
    const std::shared_ptr<FaqViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
