#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonCoordinator.hpp"

#include "Vitalune/Screens/Placeholder/PlaceholderViewController.hpp"

namespace {

std::shared_ptr<PlaceholderViewModel> comparisonModel() {
    auto model = std::make_shared<PlaceholderViewModel>();
    model->title = "Comparison";
    return model;
}

} // namespace

ComparisonCoordinator::ComparisonCoordinator(
    const std::shared_ptr<UINavigationController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : NavigationCoordinator(navigationController, std::move(dependencies),
                            NavigationProperties{.animated = true,
                                                 .hidesBottomBarWhenPushed = false}),
      viewModel(comparisonModel()) {}

std::shared_ptr<UIViewController> ComparisonCoordinator::createViewController() {
    const auto screen = make<PlaceholderViewController>();
    screen->setViewModel(viewModel);
    screen->bind();
    screen->setCoordinator(shared_from_this());
    return screen;
}
