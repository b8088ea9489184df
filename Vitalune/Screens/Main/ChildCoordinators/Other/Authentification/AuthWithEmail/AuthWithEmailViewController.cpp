/*
 * Connects the e-mail form to its model and turns the outcome of a request into what the user
 * sees. bind() wires the view's subjects; a reported pair then runs through performAuth, which
 * starts the loading state, subscribes to the model's login or signUp and ends the loading state
 * on either outcome. An error goes on to showError, which looks at the connection status first and
 * then at the exception, sorted by failureOf into a Failure that picks the alert. The alerts go
 * through presentAlert, which also does the tracking. Callbacks hold the controller, view and
 * model weakly, so a late reply does not keep the screen alive.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Network/NetworkError.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthBindings.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthFormFields.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthLocalization.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"
#include "Vitalune/Services/Network/NetworkServiceError.hpp"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

using Authentification::lowercased;

namespace {

// Presents an alert with the actions, animated, and tracks the auth-error event with its message unless
// told otherwise.
void presentAlert(UIViewController& from, const std::string& title, const std::string& message,
                  std::vector<std::shared_ptr<UIAlertAction>> actions, bool tracked = true) {
    const auto alert = make<UIAlertController>(title, message, UIAlertControllerStyle::alert);
    for (auto& action : actions)
        alert->addAction(std::move(action));
    from.present(alert, true, {});
    // The event carries the same localised message the user reads, not an error code, so its value
    // differs with the app's language.
    if (tracked)
        AnalyticsService::shared()->track(
            AnalyticsEvent::auth(AnalyticsAuthEvent::authError(message)));
}

// What a failed request came to, as the user is told it.
enum class Failure {
    noServer,
    refused,
    unreachable,
    // Also the fallback for a missing exception, an exception of an unknown type and a reply that
    // is too large.
    serverFault,
    otherRefusal,
    untrusted,
    cutShort,
    dropped
};

// `refusal` is the status with which the server refuses the address or the password.
Failure failureOf(const std::exception_ptr& error, int refusal) {
    // Rethrowing a null exception_ptr is undefined behaviour, so an absent error is settled before
    // the try block.
    if (!error) return Failure::serverFault;
    try {
        // Handlers are tried from top to bottom and the first match wins, so a type derived from
        // another must stay above its base; the general NetworkError therefore comes after the
        // other Network types.
        std::rethrow_exception(error);
    } catch (const Network::CertificateError&) {
        return Failure::untrusted;
    } catch (const Network::ReplyCutShortError&) {
        return Failure::cutShort;
    } catch (const Network::ConnectionDroppedError&) {
        return Failure::dropped;
    } catch (const Network::TransportError&) {
        return Failure::noServer;
    } catch (const Network::ReplyTooLargeError&) {
        return Failure::serverFault;
    } catch (const Network::NetworkError&) {
        return Failure::unreachable;
    } catch (const NetworkServiceError& failure) {
        const int code = failure.code();
        // This must come before the range test, because 401 and 409 both lie within 400 to 499.
        // For a sign-in (refusal 401), 401 gives refused, 409 gives otherRefusal and 500 gives
        // serverFault; for a sign-up 401 and 409 change places.
        if (code == refusal) return Failure::refused;
        if (code >= 400 && code <= 499) return Failure::otherRefusal;
        return Failure::serverFault;
    } catch (...) {
    }
    // Reached from the catch-all above, so an exception of any other type still ends in an alert
    // instead of leaving this function.
    return Failure::serverFault;
}

std::shared_ptr<UIAlertAction> action(const char* key, UIAlertActionStyle style,
                                      UIAlertAction::Handler handler = {}) {
    return Foundation::makeShared<UIAlertAction>(Authentification::localized(key), style,
                                                 std::move(handler));
}

} // namespace

// The button exists from construction on, so leftBarItem() and bind() work on the same object
// whichever runs first.
AuthWithEmailViewController::AuthWithEmailViewController()
    : backNavButton(Foundation::makeShared<AppBarButtonItem>(
          UIImage::named("Settings/Profile/ico_arrow"), std::nullopt)) {}

LeftBarItem AuthWithEmailViewController::leftBarItem() const {
    return LeftBarItem::custom(backNavButton);
}

// Needs the view model to be set and the controller to be owned by a shared_ptr, since
// shared_from_this() throws otherwise.
void AuthWithEmailViewController::bind() {
    const auto view = rootView();
    const auto& model = viewModel();
    // Set before the mode subject is bound below: a publish subject does not replay, so this first
    // mode is not sent back to the model and only later switches are.
    view->setType(model->type);
    const std::weak_ptr<AuthWithEmailViewModel> weakModel = model;
    backNavButton->button->setAccessibilityIdentifier("auth.back");
    Authentification::bindClose(backNavButton->button, model, disposeBag);
    view->screenTypeChangedSubject.asObservable()
        .bind(model->screenTypeChangedSubject)
        .disposed(disposeBag);
    // The subscriptions are kept in this controller's disposeBag, so a strong capture here would
    // make the controller keep itself alive.
    const auto weak = std::weak_ptr<AuthWithEmailViewController>(
        std::static_pointer_cast<AuthWithEmailViewController>(shared_from_this()));
    view->performAuthSubject.asObservable()
        .subscribe([weak](const std::pair<std::string, std::string>& pair) {
            if (const auto self = weak.lock()) self->performAuth(pair.first, pair.second);
        })
        .disposed(disposeBag);
    const std::weak_ptr<AuthWithEmailView> weakView = view;
    tap(view->forgotPasswordButton)
        .subscribe([weakView, weakModel](const std::monostate&) {
            const auto v = weakView.lock();
            const auto m = weakModel.lock();
            if (!v || !m) return;
            // A field always holds a text object here; an empty text is passed on as such.
            m->forgotPasswordSubject.onNext(v->emailView()->textField->text());
        })
        .disposed(disposeBag);
}

void AuthWithEmailViewController::performAuth(const std::string& email,
                                              const std::string& password) {
    const auto mode = rootView()->type();
    showLoading(*this, false);
    // Only the address is normalised; the password goes out exactly as typed.
    const auto address = lowercased(email);
    const auto& model = viewModel();
    // type() is optional, and an empty one compares unequal to signIn and would count as a
    // sign-up; bind() sets a mode before it subscribes to the pairs.
    const bool signIn = mode == AuthWithEmailView::AuthType::signIn;
    const auto request = signIn ? model->login(address, password) : model->signUp(address, password);
    const auto weak = std::weak_ptr<AuthWithEmailViewController>(
        std::static_pointer_cast<AuthWithEmailViewController>(shared_from_this()));
    // The model's follow-up in afterReply runs ahead of this success handler, so the user is
    // already stored and the model's subject has fired when the loading state ends. Nothing else
    // is left to do here on success.
    request
        .subscribe(
            [weak](const AuthProfileResponse&) {
                if (const auto self = weak.lock()) showLoading(*self, true);
            },
            [weak, signIn](std::exception_ptr error) {
                const auto self = weak.lock();
                if (!self) return;
                // Ended before the error is examined, so that the screen is unblocked whichever
                // alert follows.
                showLoading(*self, true);
                self->showError(error, signIn);
            })
        .disposed(disposeBag);
}

void AuthWithEmailViewController::showError(const std::exception_ptr& error, bool signIn) {
    const auto& connection = viewModel()->connectionService;
    // A missing service and an unknown status both give nullopt and are treated like offline. This
    // check outranks the exception: a 401 that arrives while the status reads offline shows the
    // no-internet alert, not the sign-in error.
    const auto status = connection ? connection->_status() : std::nullopt;
    if (!status || *status == ConnectionStatus::offline) return showNoInternetError();
    // The switch lists each Failure and has no default, so a compiler that warns about unhandled
    // enumerators can point here when one is added.
    switch (failureOf(error, signIn ? 401 : 409)) {
    case Failure::noServer: return showNoInternetError();
    case Failure::refused: return signIn ? showLoginError() : showSignUpError();
    case Failure::unreachable:
        return showFailure(signIn, "registration_server_unreachable_error_description");
    case Failure::serverFault: return showFailure(signIn, "registration_server_error_description");
    case Failure::untrusted:
        return showFailure(signIn, "registration_certificate_error_description");
    case Failure::cutShort: return showFailure(signIn, "registration_reply_cut_error_description");
    case Failure::dropped:
        return showFailure(signIn, "registration_connection_dropped_error_description");
    case Failure::otherRefusal:
        return showFailure(signIn, "registration_request_refused_error_description");
    }
}

// The mode chooses the title and the failure chooses the text: a time-out during a sign-up puts
// the sign-up title over the server-unreachable description.
void AuthWithEmailViewController::showFailure(bool signIn, const char* messageKey) {
    presentAlert(*this,
                 Authentification::localized(signIn ? "registration_login_error"
                                                    : "registration_signup_error"),
                 Authentification::localized(messageKey),
                 {action("common_words_ok", UIAlertActionStyle::default_)});
}

void AuthWithEmailViewController::showLoginError() {
    const std::weak_ptr<AuthWithEmailView> weakView = rootView();
    presentAlert(*this, Authentification::localized("registration_login_error"),
                 Authentification::localized("registration_login_error_description"),
                 {action("registration_create_acc", UIAlertActionStyle::default_,
                         [weakView](UIAlertAction&) {
                             // Replays a tap on the form's own mode button, so the switch takes
                             // the same path as when the user presses it. The weak capture keeps
                             // the alert from extending the view's life.
                             if (const auto v = weakView.lock())
                                 v->haveAccButton->sendActions(UIControlEvents::touchUpInside);
                         }),
                  action("common_words_cancel", UIAlertActionStyle::cancel)});
}

void AuthWithEmailViewController::showSignUpError() {
    presentAlert(*this, Authentification::localized("registration_signup_error"),
                 Authentification::localized("registration_signup_error_description"),
                 {action("common_words_ok", UIAlertActionStyle::default_)});
}

// Reached in two ways: the status is offline or unknown, or the status looks fine but the request
// ended in a TransportError.
void AuthWithEmailViewController::showNoInternetError() {
    presentAlert(*this, Authentification::localized("registration_no_internet_error"),
                 Authentification::localized("registration_no_internet_error_description"),
                 {action("common_words_ok", UIAlertActionStyle::default_)});
}

std::string AuthWithEmailViewController::checkEmailMessage(std::string message,
                                                         const std::string& email) {
    const std::string marker = "<email>";
    // The search resumes behind the inserted address, so an address that itself contains the
    // marker is not expanded again and the loop ends. With the marker at index 8 and a 6-character
    // address, 7 characters are replaced and the search goes on from 14.
    for (auto at = message.find(marker); at != std::string::npos;
         at = message.find(marker, at + email.size()))
        message.replace(at, marker.size(), email);
    return message;
}

void AuthWithEmailViewController::showCheckEmailAlert(const std::string& email) {
    const auto message =
        checkEmailMessage(Authentification::localized("registration_we_sent_email"), email);
    // Passes false for tracking: this is no error, and the message now contains the user's
    // address, which thus stays out of the auth-error event.
    presentAlert(*this, Authentification::localized("registration_check_email"), message,
                 {action("common_words_ok", UIAlertActionStyle::default_)}, false);
}
