#pragma once
// The profile questions (age and gender), presented over `parentViewController` in a navigation
// controller of their own with `transition`. Next with an answer saves it, the screen is taken
// away without animation, and the router hears where the flow goes on: the result subject with
// the measurement for the after-onboarding and after-measure spots (nothing without a
// measurement), the heart-risk subject for the heart-risk spot, nothing for the others. Main
// queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include <memory>
#include <optional>

class HRVProfileViewController;
class HRVProfileViewModel;

class HRVProfileCoordinator : public ModalCoordinator {
public:
    HRVProfileCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                          const std::shared_ptr<Dependencies>& dependencies,
                          std::optional<HealthVariability> item, HRVResultSpot spot,
                          ModalTransition transition);

    const std::shared_ptr<HRVProfileViewController> viewController;
    const std::shared_ptr<HRVProfileViewModel> viewModel;
    const std::optional<HealthVariability> item;
    const HRVResultSpot spot;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    // Tells the router the profile screen has gone, as the spot says.
    void routeOn();
};
