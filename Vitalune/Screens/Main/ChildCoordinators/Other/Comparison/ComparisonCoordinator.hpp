#pragma once
// The age and gender comparison, pushed (animated) on the navigation controller it is given. For
// now a plain screen with the comparison's name. Main queue only.

#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"

#include <memory>

class PlaceholderViewModel;

class ComparisonCoordinator : public NavigationCoordinator {
public:
    ComparisonCoordinator(const std::shared_ptr<UINavigationController>& navigationController,
                          std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<PlaceholderViewModel> viewModel;

protected:
    std::shared_ptr<UIViewController> createViewController() override;
};
