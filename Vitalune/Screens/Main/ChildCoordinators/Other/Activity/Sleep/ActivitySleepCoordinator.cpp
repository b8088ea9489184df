/*
 * Shows one night as a full-screen modal: the constructor wraps the given night in a view model,
 * createViewController joins that model to the screen inside a navigation controller, and
 * interactions turns close requests into a dismissal.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UINavigationController.hpp"

ActivitySleepCoordinator::ActivitySleepCoordinator(
    std::shared_ptr<HKSleepHeartRate> sleep,
    const std::shared_ptr<UIViewController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(navigationController, std::move(dependencies),
                       ModalTransition::fullScreen()),
      viewController(make<ActivitySleepViewController>()),
      viewModel(Foundation::makeShared<ActivitySleepViewModel>(std::move(sleep))) {}

// Runs only once a shared_ptr owns the coordinator, because shared_from_this needs that owner.
std::shared_ptr<UIViewController> ActivitySleepCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}

void ActivitySleepCoordinator::interactions() {
    const auto weak = weakSelf<ActivitySleepCoordinator>();
    // The closure lives in a subject this coordinator owns through viewModel, so capturing it
    // strongly would form a cycle.
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
}
