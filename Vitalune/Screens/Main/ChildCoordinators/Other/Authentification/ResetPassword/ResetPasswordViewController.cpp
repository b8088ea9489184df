/*
 * Connects the reset screen's two inputs, closing and a submitted e-mail, to its model. Each
 * submitted address is lower-cased and becomes one request, and exactly one of two outcomes is
 * handled: success emits the address on the model's subject, failure shows an alert. The loading
 * state set before the request has to be undone on both paths, or the screen stays blocked. bind()
 * needs the view model to be set already.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/ResetPassword/ResetPasswordViewController.hpp"

#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Alert.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthBindings.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthFormFields.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthLocalization.hpp"
#include "Vitalune/Services/Network/AuthEndpoint.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"

void ResetPasswordViewController::bind() {
    const auto view = rootView();
    Authentification::bindClose(view->closeButton, viewModel(), disposeBag);
    // The subscriptions below live in the controller's own bag, so a strong capture would make the
    // controller keep itself alive. Each callback locks the pointer again because the screen may
    // have gone between the tap and the reply.
    const auto weak = std::weak_ptr<ResetPasswordViewController>(
        std::static_pointer_cast<ResetPasswordViewController>(shared_from_this()));
    view->sendToEmailSubject.asObservable()
        .subscribe([weak](const std::string& typed) {
            const auto self = weak.lock();
            if (!self) return;
            const auto email = Authentification::lowercased(typed);
            showLoading(*self, false);
            // The request goes into the same bag as the other subscriptions, so its callbacks are
            // tied to the controller's lifetime.
            self->viewModel()
                ->networkService
                ->makeRequest<bool>(AuthEndpoint::sendPasswordInstractions(email), "bind()",
                                    "Vitalune/ResetPasswordViewController")
                .subscribe(
                    [weak, email](const bool&) {
                        const auto controller = weak.lock();
                        if (!controller) return;
                        showLoading(*controller, true);
                        // Sends the lower-cased address captured for this request, not what the
                        // field holds by now. Loading ends first, so listeners meet an unblocked
                        // screen.
                        controller->viewModel()->sendToEmailSubject.onNext(email);
                    },
                    [weak](std::exception_ptr) {
                        const auto controller = weak.lock();
                        if (!controller) return;
                        showLoading(*controller, true);
                        showAlert(*controller,
                                  Authentification::localized("registration_reset_password_error"),
                                  Authentification::localized(
                                      "registration_reset_password_error_description"),
                                  Authentification::localized("common_words_ok"),
                                  UIAlertActionStyle::cancel, {});
                    })
                .disposed(self->disposeBag);
        })
        .disposed(disposeBag);
}
