#pragma once
// The personalised onboarding, shown full screen by the launch when "onboarding_version" is
// `personalization`: the regular onboarding's flow over its own cards, with the personalisation
// steps pushed on the flow's navigation controller. It ends when the steps are done or 0.7 s
// after a sign-in leaves a signed-in profile; once its screen has gone it stores the onboarding's
// passed flag. The steps store nothing. Main queue only.

#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingCoordinator.hpp"

#include <memory>

class OnboardingPersonalizedViewController;
class OnboardingPersonalizedViewModel;

class OnboardingPersonalizedCoordinator : public OnboardingFlowCoordinator {
public:
    OnboardingPersonalizedCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                                      const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<OnboardingPersonalizedViewController> viewController;

protected:
    std::shared_ptr<UIViewController> createViewController() override;
    [[nodiscard]] std::shared_ptr<UIView> screenView() override;
};
