#pragma once
// The password-reset flow over the e-mail screen: prefilled with the e-mail field's text, it
// closes once the server accepted the request and then announces the lower-cased e-mail on the
// router's passwordInstractionsAreSentSubject. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include <memory>
#include <optional>
#include <string>

class ResetPasswordViewController;
class ResetPasswordViewModel;

class ResetPasswordCoordinator : public BaseCoordinator {
public:
    // Tracks "forgot_password_screen_open".
    ResetPasswordCoordinator(std::shared_ptr<Dependencies> dependencies,
                             const std::shared_ptr<BaseCoordinator>& parent,
                             std::optional<std::string> email);

    const std::shared_ptr<ResetPasswordViewController> viewController;
    const std::shared_ptr<ResetPasswordViewModel> viewModel;

protected:
    void didConstruct() override;
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    std::optional<std::string> email_;
};
