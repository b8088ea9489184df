/*
 * Builds the two authentication requests and attaches the same follow-up to both. login and signUp
 * differ in the endpoint and in the subject that hears the reply; afterReply adds the shared steps
 * to the observable they return. Those steps run as part of the caller's subscription, and an
 * error passes by them straight to the caller.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailViewModel.hpp"

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Network/AuthEndpoint.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

AuthWithEmailViewModel::AuthWithEmailViewModel(
    AuthWithEmailView::AuthType authType, AuthMethodSpot entrySpot,
    std::shared_ptr<NetworkService> network, std::shared_ptr<UserService> users,
    std::shared_ptr<HealthMonitor::Service> healthMonitor,
    std::shared_ptr<ConnectionService> connection)
    : networkService(std::move(network)), userService(std::move(users)),
      healthMonitorService(std::move(healthMonitor)), connectionService(std::move(connection)),
      type(authType), spot(entrySpot) {}

// The subject is given as a pointer to member and looked up on the live model when the reply
// arrives, so the closure holds no reference into a model that may be gone.
Rx::Observable<AuthProfileResponse>
AuthWithEmailViewModel::afterReply(
    Rx::Observable<AuthProfileResponse> reply,
    Rx::PublishSubject<AuthProfileResponse> AuthWithEmailViewModel::*subject) {
    const std::weak_ptr<AuthWithEmailViewModel> weak = weak_from_this();
    return reply.doOnNext([weak, subject](const AuthProfileResponse& response) {
        const auto self = weak.lock();
        // Skips only the follow-up; the reply itself still reaches the subscriber.
        if (!self) return;
        // The user is stored before the synchronisation starts and before the subject fires, so
        // listeners already find the signed-in user in place.
        self->userService->storeSignedInUser(response);
        if (self->healthMonitorService) self->healthMonitorService->syncMeasurements();
        ((*self).*subject).onNext(response);
    });
}

Rx::Observable<AuthProfileResponse> AuthWithEmailViewModel::login(const std::string& email,
                                                                  const std::string& password) {
    return afterReply(networkService->request(AuthEndpoint::login(email, password),
                                              "login(email:password:)", "AuthWithEmailViewModel"),
                      &AuthWithEmailViewModel::loggedInSubject);
}

Rx::Observable<AuthProfileResponse> AuthWithEmailViewModel::signUp(const std::string& email,
                                                                   const std::string& password) {
    return afterReply(networkService->request(AuthEndpoint::signUp(email, password),
                                              "signUp(email:password:)", "AuthWithEmailViewModel"),
                      &AuthWithEmailViewModel::signedUpSubject);
}
