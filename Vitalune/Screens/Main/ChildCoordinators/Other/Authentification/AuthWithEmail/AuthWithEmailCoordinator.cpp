#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthFlowFinish.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/ResetPassword/ResetPasswordCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

namespace {

using EmailAuthType = AuthWithEmailView::AuthType;
using Method = AnalyticsAuthEvent::AuthMethod;

void trackTap(EmailAuthType type) {
    AnalyticsService::shared()->track(AnalyticsEvent::auth(
        type == EmailAuthType::signUp ? AnalyticsAuthEvent::signUpTap(Method::email)
                                 : AnalyticsAuthEvent::signInTap(Method::email)));
}

std::shared_ptr<AuthWithEmailViewModel> emailViewModel(const Dependencies& container, EmailAuthType type,
                                                       AuthMethodSpot spot) {
    return Foundation::makeShared<AuthWithEmailViewModel>(
        type, spot, container.networkService, container.userService, container.healthMonitorService,
        container.connectionService);
}

} // namespace

AuthWithEmailCoordinator::AuthWithEmailCoordinator(std::shared_ptr<Dependencies> container,
                                                   const std::shared_ptr<BaseCoordinator>& parent,
                                                   EmailAuthType type,
                                                   AuthMethodSpot entrySpot)
    : BaseCoordinator(container, parent), viewController(make<AuthWithEmailViewController>()),
      viewModel(emailViewModel(*container, type, entrySpot)), spot(entrySpot) {
    trackTap(type);
}

void AuthWithEmailCoordinator::interactions() {
    const auto weak = weakSelf<AuthWithEmailCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss(true, {});
        })
        .disposed(disposeBag);
    viewModel->screenTypeChangedSubject.asObservable()
        .subscribe([](const EmailAuthType& type) { trackTap(type); })
        .disposed(disposeBag);
    const auto finished = [weak](const AuthProfileResponse& response) {
        if (const auto self = weak.lock())
            Authentification::finishSignIn(self, self->dependencies, response);
    };
    viewModel->loggedInSubject.asObservable()
        .doOnNext([](const AuthProfileResponse&) {
            AnalyticsService::shared()->track(
                AnalyticsEvent::auth(AnalyticsAuthEvent::signInFinish(Method::email)));
        })
        .subscribe(finished)
        .disposed(disposeBag);
    viewModel->signedUpSubject.asObservable()
        .doOnNext([](const AuthProfileResponse&) {
            AnalyticsService::shared()->track(
                AnalyticsEvent::auth(AnalyticsAuthEvent::signUpFinish(Method::email)));
        })
        .subscribe(finished)
        .disposed(disposeBag);
    viewModel->forgotPasswordSubject.asObservable()
        .subscribe([weak](const std::optional<std::string>& email) {
            const auto self = weak.lock();
            if (!self) return;
            make<ResetPasswordCoordinator>(self->dependencies, self, email)
                ->show(ModalTransition::slide());
        })
        .disposed(disposeBag);
    dependencies->_router()
        .observers.authentification.passwordInstractionsAreSentSubject.asObservable()
        .subscribe([weak](const std::string& email) {
            if (const auto self = weak.lock())
                self->viewController->showCheckEmailAlert(email);
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> AuthWithEmailCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
