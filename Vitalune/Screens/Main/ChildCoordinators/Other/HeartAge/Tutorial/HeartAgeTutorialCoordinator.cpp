/*
 * Runs the tutorial as a fading modal flow: the constructor makes the controller,
 * createViewController connects it to the view model and this coordinator, and interactions waits
 * for the continue tap, which records the flag and dismisses.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialCoordinator.hpp"

#include "Foundation/UserDefaults.hpp"
#include "Rx/Rx.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

HeartAgeTutorialCoordinator::HeartAgeTutorialCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies, std::shared_ptr<HeartAgeTutorialViewModel> viewModel)
    : ModalCoordinator(parentViewController, std::move(dependencies),
                       ModalTransition::animation(ModalTransitionStyle::fade)),
      viewController(make<HeartAgeTutorialViewController>()), viewModel(std::move(viewModel)) {}

std::shared_ptr<UIViewController> HeartAgeTutorialCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void HeartAgeTutorialCoordinator::interactions() {
    // The coordinator owns the view model it listens to, so the handler holds the coordinator
    // weakly to avoid a reference cycle.
    const auto weak = weakSelf<HeartAgeTutorialCoordinator>();
    viewModel->continueButtonTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Without a session service the flag is skipped, but the overlay still closes.
            if (self->dependencies && self->dependencies->sessionService)
                self->dependencies->sessionService->userDefaults->set(true, shownKey);
            self->dismiss();
        })
        .disposed(disposeBag);
}
