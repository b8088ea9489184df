#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodViewModel.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Network/AuthEndpoint.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/User/UserService.hpp"


AuthMethodViewModel::AuthMethodViewModel(AuthMethodSpot entrySpot, MediaSourceSettings settings,
                                         std::shared_ptr<UserService> users,
                                         std::shared_ptr<NetworkService> network)
    : mediaSourceSettings(std::move(settings)), userService(std::move(users)),
      networkService(std::move(network)), spot(entrySpot) {}

void AuthMethodViewModel::performAppleSignIn() {
    const auto request = appleIDProvider->createRequest();
    request->requestedScopes = {ASAuthorizationScope::fullName, ASAuthorizationScope::email};
    const auto controller = Foundation::makeShared<ASAuthorizationController>(
        std::vector<std::shared_ptr<ASAuthorizationAppleIDRequest>>{request});
    controller->setDelegate(std::static_pointer_cast<ASAuthorizationControllerDelegate>(
        shared_from_this()));
    controller->performRequests();
}

void AuthMethodViewModel::authorizationControllerDidComplete(ASAuthorizationController&,
                                                             const ASAuthorization& authorization) {
    const auto credential =
        std::dynamic_pointer_cast<ASAuthorizationAppleIDCredential>(authorization.credential);
    if (!credential || !credential->identityToken) return;
    const auto& bytes = *credential->identityToken;
    std::string token(bytes.begin(), bytes.end());
    if (!Foundation::isValidUTF8(token)) return;
    gotAppleSignInAccessToken.onNext(token);
}

Rx::Observable<AuthProfileResponse> AuthMethodViewModel::exchange(Provider provider,
                                                                 const std::string& token) {
    const bool apple = provider == Provider::apple;
    const std::weak_ptr<AuthMethodViewModel> weak = weak_from_this();
    return networkService
        ->request(apple ? AuthEndpoint::loginWithApple(token) : AuthEndpoint::loginWithGoogle(token),
                  apple ? "loginWithApple(token:)" : "loginWithGoogle(token:)",
                  "AuthMethodViewModel")
        .doOnNext([weak, apple](const AuthProfileResponse& response) {
            Foundation::print(std::string(apple ? "Login with Apple info:" : "Login with Google info:") +
                              " " + response.data.email + " " + response.data.id);
            if (const auto self = weak.lock()) {
                self->userService->storeSignedInUser(response);
                (apple ? self->authWithAppleIsCompleted : self->authWithGoogleIsCompleted)
                    .onNext(response);
            }
            AnalyticsService::shared()->track(AnalyticsEvent::auth(AnalyticsAuthEvent::signInFinish(
                apple ? AnalyticsAuthEvent::AuthMethod::apple
                      : AnalyticsAuthEvent::AuthMethod::google)));
        });
}

Rx::Observable<AuthProfileResponse> AuthMethodViewModel::loginWithApple(const std::string& token) {
    return exchange(Provider::apple, token);
}

Rx::Observable<AuthProfileResponse> AuthMethodViewModel::loginWithGoogle(const std::string& token) {
    return exchange(Provider::google, token);
}
