#pragma once
// The e-mail sign-in / sign-up screen: the form with a back arrow. A valid pair is sent with the
// screen blocked by the loading indicator; a failed request shows an alert that says what happened,
// tracked as the auth-error event with its message:
//   - offline or unknown connection, or no server answered (none is set or none listens): no internet;
//   - the server's refusal of the address or password (401 to a sign-in, 409 to a sign-up): the
//     sign-in or sign-up error;
//   - a time-out: the server could not be reached;
//   - a server error, a reply that does not decode or is too long: something went wrong on the server;
//   - any other refusal (4xx): the server refused the request.
// Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailViewModel.hpp"

#include <exception>
#include <memory>
#include <string>

class AuthWithEmailViewController
    : public AppViewController<AuthWithEmailView, AuthWithEmailViewModel> {
public:
    AuthWithEmailViewController();

    const std::shared_ptr<AppBarButtonItem> backNavButton;

    [[nodiscard]] LeftBarItem leftBarItem() const override;
    void bind() override;

    void performAuth(const std::string& email, const std::string& password);
    void showLoginError();
    void showSignUpError();
    void showNoInternetError();
    void showCheckEmailAlert(const std::string& email);
    // `message` with every "<email>" replaced by `email`, as plain text.
    [[nodiscard]] static std::string checkEmailMessage(std::string message, const std::string& email);

private:
    // The alert that says what `error` was, for a sign-in or a sign-up.
    void showError(const std::exception_ptr& error, bool signIn);
    // The sign-in or sign-up error's title over `messageKey`'s text, with OK only.
    void showFailure(bool signIn, const char* messageKey);
};
