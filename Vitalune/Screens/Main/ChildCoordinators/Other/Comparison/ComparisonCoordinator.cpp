#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonCoordinator.hpp"

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"

ComparisonCoordinator::ComparisonCoordinator(
    const std::shared_ptr<UINavigationController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : NavigationCoordinator(navigationController, std::move(dependencies),
                            NavigationProperties{.animated = true,
                                                 .hidesBottomBarWhenPushed = false}),
      viewModel(placeholderModel("Comparison")) {}

std::shared_ptr<UIViewController> ComparisonCoordinator::createViewController() {
    return placeholderScreen(viewModel, shared_from_this());
}
