/*
 * Joins the personalised model and card screen to the shared onboarding flow. The model is built
 * first, as an argument of the base constructor, from the media settings and the stored user; the
 * screen is a member and follows it. The two meet in createViewController.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedViewController.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include "UIKit/UINavigationController.hpp"

OnboardingPersonalizedCoordinator::OnboardingPersonalizedCoordinator(
    const std::shared_ptr<Dependencies>& container, const std::shared_ptr<BaseCoordinator>& parent)
    : OnboardingFlowCoordinator(container, parent,
                                Foundation::makeShared<OnboardingPersonalizedViewModel>(
                                    container->remoteConfigService->settings()->mediaSource(),
                                    storedOnboardingUser(*container))),
      viewController(make<OnboardingPersonalizedViewController>()) {}

std::shared_ptr<UIView> OnboardingPersonalizedCoordinator::screenView() {
    return viewController->view();
}

std::shared_ptr<UIViewController> OnboardingPersonalizedCoordinator::createViewController() {
    viewController->setViewModel(
        std::static_pointer_cast<OnboardingPersonalizedViewModel>(viewModel));
    // bind reads the model at once, so setViewModel has to come first. The static cast above holds
    // because the constructor passes this very model type to the base.
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}
