/*
 * Builds the comparison screen and its view model, joins them, and pops the screen when the view
 * model asks to close.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"

namespace {

// Without dependencies the view model is made with null services instead of the null pointer being
// dereferenced.
std::shared_ptr<ComparisonViewModel>
makeComparisonViewModel(const std::shared_ptr<Dependencies>& dependencies) {
    return Foundation::makeShared<ComparisonViewModel>(
        dependencies ? dependencies->healthMonitorService : nullptr,
        dependencies ? dependencies->userService : nullptr);
}

} // namespace

// `dependencies` is copied to the base class, not moved, because the view model's initialiser
// still reads it afterwards.
ComparisonCoordinator::ComparisonCoordinator(
    const std::shared_ptr<UINavigationController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : NavigationCoordinator(
          navigationController, dependencies,
          NavigationProperties{.animated = true, .hidesBottomBarWhenPushed = false}),
      viewController(make<ComparisonViewController>()),
      viewModel(makeComparisonViewModel(dependencies)) {}

void ComparisonCoordinator::interactions() {
    NavigationCoordinator::interactions();
    popOnEach(viewModel->closeSubject.asObservable());
}

std::shared_ptr<UIViewController> ComparisonCoordinator::createViewController() {
    // The view model is set before `bind`, so that binding has a model to connect to.
    viewController->setViewModel(viewModel);
    viewController->bind();
    // `shared_from_this` requires the coordinator itself to be held by a shared pointer.
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
