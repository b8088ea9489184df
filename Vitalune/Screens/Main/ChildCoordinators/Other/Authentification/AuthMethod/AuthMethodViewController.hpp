#pragma once
// The sign-in method screen: a close button on the right; the e-mail button hands the mode to
// the model; Apple and Google track their tap, then sign in with the provider and exchange its
// token with the screen blocked until the first event of the request. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodViewModel.hpp"

class AuthMethodViewController : public AppViewController<AuthMethodView, AuthMethodViewModel> {
public:
    AuthMethodViewController();

    const std::shared_ptr<AppBarButtonItem> closeButton;

    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override {
        return closeButton;
    }
    void bind() override;

private:
    // Shows the indicator and hides it on the request's first event.
    void exchange(Rx::Observable<AuthProfileResponse> request);
};
