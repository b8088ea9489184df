/*
 * Runs the password-reset screen from opening to closing. Construction prefills the e-mail field
 * and tracks the opening, createViewController hands the controller its model and binds it, and
 * interactions listens to the model's two subjects. Both end in a dismissal, but only a sent
 * request is tracked and then announced on the router.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/ResetPassword/ResetPasswordCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/ResetPassword/ResetPasswordViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

// The container is passed to the base as a copy, not moved, because the viewModel initialiser
// still reads networkService from it afterwards.
ResetPasswordCoordinator::ResetPasswordCoordinator(std::shared_ptr<Dependencies> container,
                                                   const std::shared_ptr<BaseCoordinator>& parent,
                                                   std::optional<std::string> email)
    : BaseCoordinator(container, parent), viewController(make<ResetPasswordViewController>()),
      viewModel(Foundation::makeShared<ResetPasswordViewModel>(container->networkService)),
      email_(std::move(email)) {}

// A missing e-mail simply leaves the field empty.
void ResetPasswordCoordinator::didConstruct() {
    BaseCoordinator::didConstruct();
    // Set in code: the continue button waits for the field's first selection change.
    viewController->rootView()->emailView()->textField->setText(email_.value_or(""));
    AnalyticsService::shared()->track(
        AnalyticsEvent::auth(AnalyticsAuthEvent::forgotPasswordOpen()));
}

void ResetPasswordCoordinator::interactions() {
    // Both subscriptions go into this coordinator's own disposeBag, so they must not hold it
    // strongly.
    const auto weak = weakSelf<ResetPasswordCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss(true, {});
        })
        .disposed(disposeBag);
    viewModel->sendToEmailSubject.asObservable()
        .subscribe([weak](const std::string& email) {
            const auto self = weak.lock();
            if (!self) return;
            AnalyticsService::shared()->track(
                AnalyticsEvent::auth(AnalyticsAuthEvent::instructionsSend()));
            // Announced once the screen has gone, so the e-mail screen is on top again.
            const std::weak_ptr<Dependencies> container = self->dependencies;
            // The completion captures the container and a copy of the e-mail instead of the
            // coordinator, so the announcement does not depend on the coordinator outliving its
            // own dismissal. If the container is gone too, nothing is announced.
            self->dismiss(true, [container, email] {
                if (const auto c = container.lock())
                    c->_router().observers.authentification.passwordInstractionsAreSentSubject
                        .onNext(email);
            });
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> ResetPasswordCoordinator::createViewController() {
    // The model is set ahead of bind() so that it is in place when the controller makes its
    // connections.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
