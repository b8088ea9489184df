#pragma once
// The regular onboarding screen: configures its pager from the view model's settings (the `old`
// cards when none is set; the welcome card only for a user without a signed-in profile), opens
// the legal links in the in-app browser and wires the pager to the view model. After its first
// appearance only it lets swiping follow the tracking switch. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingViewModel.hpp"

class OnboardingViewController : public AppViewController<OnboardingView, OnboardingViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void bind() override;
};
