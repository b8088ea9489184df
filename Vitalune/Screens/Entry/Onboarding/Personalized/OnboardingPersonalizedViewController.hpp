#pragma once
// The personalised onboarding's card screen, the root of the flow's navigation controller: it
// configures the pager from the settings (the welcome card only without a signed-in profile),
// opens the legal links in the in-app browser, and on any continue behaviour of the pager pushes
// the personalisation screen, once. When the steps end it asks the flow to close. After its first
// appearance only it lets swiping follow the tracking switch. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/OnboardingPersonalizedViewController+PersonalizationViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedViewModel.hpp"

#include <memory>

class OnboardingPersonalizedViewController
    : public AppViewController<OnboardingPersonalizedView, OnboardingPersonalizedViewModel>,
      public PersonalizationViewControllerDelegate {
public:
    using PersonalizationViewController =
        OnboardingPersonalizedViewControllerPersonalizationViewController;

    OnboardingPersonalizedViewController();

    const std::shared_ptr<PersonalizationViewController> personalizationViewController;

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void bind() override;
    void personalizationDidComplete() override;

private:
    void showPersonalization();
};
