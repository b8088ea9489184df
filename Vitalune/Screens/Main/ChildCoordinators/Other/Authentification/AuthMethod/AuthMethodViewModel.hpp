#pragma once
// The sign-in method screen's model: Apple ID sign-in through the platform's authorisation
// controller (the identity token, when it is UTF-8 text, goes out on gotAppleSignInAccessToken),
// and the token exchange with the server for Apple and Google. An accepted exchange logs the
// e-mail and id (never a token), stores the signed-in user and reports the reply (only while the
// model is alive), then tracks "sign_in_finish". Failures are silent. Main queue only.

#include "AuthenticationServices/ASAuthorization.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/User/AuthProfileResponse.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodSpot.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodView.hpp"

#include <memory>
#include <string>
#include <variant>

class NetworkService;
class UserService;

class AuthMethodViewModel : public AppViewModelProtocol,
                            public ASAuthorizationControllerDelegate,
                            public std::enable_shared_from_this<AuthMethodViewModel> {
public:
    AuthMethodViewModel(AuthMethodSpot spot, MediaSourceSettings mediaSourceSettings,
                        std::shared_ptr<UserService> userService,
                        std::shared_ptr<NetworkService> networkService);

    const std::shared_ptr<ASAuthorizationAppleIDProvider> appleIDProvider =
        Foundation::makeShared<ASAuthorizationAppleIDProvider>();
    const MediaSourceSettings mediaSourceSettings;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<NetworkService> networkService;
    const AuthMethodSpot spot;
    Rx::PublishSubject<std::monostate> closeSubject;
    Rx::PublishSubject<AuthMethodView::AuthType> authWithEmailSubject;
    Rx::PublishSubject<std::monostate> authWithAppleSubject;
    Rx::PublishSubject<std::monostate> authWithGoogleSubject;
    Rx::PublishSubject<std::monostate> haveAccountSubject;
    Rx::PublishSubject<AuthProfileResponse> authWithAppleIsCompleted;
    Rx::PublishSubject<std::string> gotAppleSignInAccessToken;
    Rx::PublishSubject<AuthProfileResponse> authWithGoogleIsCompleted;
    Rx::PublishSubject<AuthMethodView::AuthType> screenTypeChangedSubject;

    void performAppleSignIn();
    // The reply stream of the exchange; its steps run on the reply.
    [[nodiscard]] Rx::Observable<AuthProfileResponse> loginWithApple(const std::string& token);
    [[nodiscard]] Rx::Observable<AuthProfileResponse> loginWithGoogle(const std::string& token);

    void authorizationControllerDidComplete(ASAuthorizationController& controller,
                                            const ASAuthorization& authorization) override;

private:
    enum class Provider { apple, google };
    [[nodiscard]] Rx::Observable<AuthProfileResponse> exchange(Provider provider,
                                                               const std::string& token);
};
