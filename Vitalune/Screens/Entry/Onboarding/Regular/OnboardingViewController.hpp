#pragma once
// The regular onboarding screen: configures its pager from the view model's settings (the `old`
// cards when none is set; the welcome card only for a user without a signed-in profile), opens
// the legal links in the in-app browser and wires the pager to the view model. After its first
// appearance only it lets swiping follow the tracking switch. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingViewModel.hpp"

// What both onboarding screens read of the model when they are bound: the user properties for the
// card set `type` are set, and the pager's welcome flag (the switch on and no signed-in profile)
// and tracking flag are given.
struct OnboardingScreenFlags {
    bool welcome = false;
    bool att = false;
};
[[nodiscard]] OnboardingScreenFlags onboardingScreenFlags(const OnboardingViewModel& model,
                                                          OnboardingType type);
// Opens the terms or privacy address of `settings` in the in-app browser over `screen`; nothing
// without one.
void openOnboardingLink(UIViewController& screen, const MediaSourceSettings& settings,
                        ConsentURLType type);

class OnboardingViewController : public AppViewController<OnboardingView, OnboardingViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void bind() override;
};
