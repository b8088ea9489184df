/*
 * Builds the workout screen's controller and view model up front, joins them when the screen is
 * created, and dismisses the screen when the view model emits a close request.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UINavigationController.hpp"

ActivityWorkoutCoordinator::ActivityWorkoutCoordinator(
    const std::shared_ptr<UIViewController>& navigationController, HKWorkoutItem item,
    std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(navigationController, std::move(dependencies),
                       ModalTransition::fullScreen()),
      viewController(make<ActivityWorkoutViewController>()),
      viewModel(Foundation::makeShared<ActivityWorkoutViewModel>(std::move(item))) {}

std::shared_ptr<UIViewController> ActivityWorkoutCoordinator::createViewController() {
    // The view model has to be set before bind, which reads the workout's name from it.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}

void ActivityWorkoutCoordinator::interactions() {
    // The coordinator owns the view model whose subject keeps this closure, so a strong capture
    // would form a cycle and neither would be released.
    const auto weak = weakSelf<ActivityWorkoutCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
}
