#pragma once
// The password-reset screen: sends the instructions request for the lower-cased e-mail with the
// screen blocked, reports an accepted one to the model and alerts on any failure (the screen and
// its text stay). Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/ResetPassword/ResetPasswordView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/ResetPassword/ResetPasswordViewModel.hpp"

class ResetPasswordViewController
    : public AppViewController<ResetPasswordView, ResetPasswordViewModel> {
public:
    void bind() override;
};
