/*
 * Declares the meeting point between the e-mail screen and the flow around it: subjects for
 * events, shared services and two request methods. The controller feeds the forgot-password and
 * mode subjects, while the model itself fires loggedInSubject or signedUpSubject after an accepted
 * request. An instance must be owned by a shared_ptr, because the follow-up to a reply finds the
 * model through a weak pointer to itself and is skipped without one.
 */
#pragma once
// The e-mail screen's model: sends the sign-in or sign-up request and, for an accepted one,
// stores the signed-in user, synchronises the measurements with the server and reports the reply
// (each step only while the model is alive). Main queue only.

#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/User/AuthProfileResponse.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodSpot.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>

class ConnectionService;
class NetworkService;
class UserService;
namespace HealthMonitor {
class Service;
}

class AuthWithEmailViewModel : public AppViewModelProtocol,
                               public std::enable_shared_from_this<AuthWithEmailViewModel> {
public:
    // networkService and userService are used without a check and must not be null.
    // healthMonitorService may be null, which skips the synchronisation, and so may
    // connectionService, which makes a failed request count as offline.
    AuthWithEmailViewModel(AuthWithEmailView::AuthType type, AuthMethodSpot spot,
                           std::shared_ptr<NetworkService> networkService,
                           std::shared_ptr<UserService> userService,
                           std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                           std::shared_ptr<ConnectionService> connectionService);

    Rx::PublishSubject<std::monostate> closeSubject;
    Rx::PublishSubject<AuthProfileResponse> loggedInSubject;
    Rx::PublishSubject<AuthProfileResponse> signedUpSubject;
    // Receives the e-mail field's text as it stands at the tap, neither validated nor lower-cased.
    Rx::PublishSubject<std::optional<std::string>> forgotPasswordSubject;
    Rx::PublishSubject<AuthWithEmailView::AuthType> screenTypeChangedSubject;
    const std::shared_ptr<NetworkService> networkService;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::shared_ptr<ConnectionService> connectionService;
    // The mode the screen opens with. It is const and does not follow later switches; the current
    // mode is the view's type().
    const AuthWithEmailView::AuthType type;
    const AuthMethodSpot spot;

    // The returned observable must be subscribed to for the follow-up to run, and each
    // subscription that gets a reply runs it again.
    [[nodiscard]] Rx::Observable<AuthProfileResponse> login(const std::string& email,
                                                            const std::string& password);
    [[nodiscard]] Rx::Observable<AuthProfileResponse> signUp(const std::string& email,
                                                             const std::string& password);

private:
    [[nodiscard]] Rx::Observable<AuthProfileResponse>
    afterReply(Rx::Observable<AuthProfileResponse> reply,
               Rx::PublishSubject<AuthProfileResponse> AuthWithEmailViewModel::*subject);
};
