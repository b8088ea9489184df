/*
 * Joins the calculating screen's controller and view model, and turns the model's close event into
 * a router signal followed by the coordinator's own removal.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireCalculating/OnboardingQuestionnaireCalculatingCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"

OnboardingQuestionnaireCalculatingCoordinator::OnboardingQuestionnaireCalculatingCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(parentViewController, std::move(dependencies), ModalTransition::asChild()),
      viewController(make<OnboardingQuestionnaireCalculatingViewController>()),
      viewModel(Foundation::makeShared<OnboardingQuestionnaireCalculatingViewModel>()) {}

void OnboardingQuestionnaireCalculatingCoordinator::interactions() {
    ModalCoordinator::interactions();
    const auto weak = weakSelf<OnboardingQuestionnaireCalculatingCoordinator>();
    // A publish subject does not replay, so this subscription must exist before the fade ends,
    // about two seconds after bind() starts the count (1 s count, 0.5 s hold, 0.5 s fade).
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The router hears of the close before the dismissal begins. Without dependencies the
            // signal is skipped, but the screen is still removed.
            if (self->dependencies)
                self->dependencies->_router()
                    .observers.onboardingQuestionnaire.calculationScreenClosed.onNext({});
            self->dismiss();
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> OnboardingQuestionnaireCalculatingCoordinator::createViewController() {
    // The model goes in before bind(), which reads it to wire the close event.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
