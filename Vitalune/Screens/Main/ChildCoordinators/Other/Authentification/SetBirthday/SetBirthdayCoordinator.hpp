#pragma once
// The birthday step pushed by the sign-in flows when no age is known: tracks
// "sign_up_date_terms_screen_open" at creation and turns the screen's close into the router's
// closeAuthFlowSubject, which closes the whole sign-in stack. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include <memory>

class SetBirthdayViewController;
class SetBirthdayViewModel;

class SetBirthdayCoordinator : public BaseCoordinator {
public:
    SetBirthdayCoordinator(std::shared_ptr<Dependencies> dependencies,
                           const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<SetBirthdayViewController> viewController;
    const std::shared_ptr<SetBirthdayViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
