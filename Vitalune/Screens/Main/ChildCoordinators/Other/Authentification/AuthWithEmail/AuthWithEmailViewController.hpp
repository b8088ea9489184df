#pragma once
// The e-mail sign-in / sign-up screen: the form with a back arrow. A valid pair is sent with the
// screen blocked by the loading indicator; a refused or failed request shows the matching alert
// (the no-internet one while the connection is offline or unknown, or when the request found no
// server: none is set or none answered), each tracked as the auth-error event with its message.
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
    // The no-internet alert instead of `otherwise` while the connection is offline or unknown, or
    // when `error` says the request reached no server.
    void showError(const std::exception_ptr& error,
                   void (AuthWithEmailViewController::*otherwise)());
};
