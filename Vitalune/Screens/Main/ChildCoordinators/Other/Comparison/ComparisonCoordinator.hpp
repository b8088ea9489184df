#pragma once
// The comparison of the user's recent measurements with other users of an age range and group,
// pushed (animated, the tab bar kept) on the navigation controller it is given; a close request
// of the view model pops it. Main queue only.

#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonViewModel.hpp"

#include <memory>

class ComparisonCoordinator : public NavigationCoordinator {
public:
    ComparisonCoordinator(const std::shared_ptr<UINavigationController>& navigationController,
                          std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<ComparisonViewController> viewController;
    const std::shared_ptr<ComparisonViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
