#pragma once
// The personalisation's screen: the step host, "onb_personalization" on its first appearance, and
// the end of the steps (the loading step's completion) told to its delegate, held weakly. Main
// queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/OnboardingPersonalized+PersonalizationView.hpp"

#include <memory>

class PersonalizationViewControllerDelegate {
public:
    virtual ~PersonalizationViewControllerDelegate() = default;
    virtual void personalizationDidComplete() = 0;
};

class OnboardingPersonalizedViewControllerPersonalizationViewController
    : public AppViewController<OnboardingPersonalizedViewPersonalizationView,
                               AppViewModelProtocol> {
public:
    std::weak_ptr<PersonalizationViewControllerDelegate> delegate;

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    [[nodiscard]] bool isInteractivePopEnabled() const override { return false; }
    void viewDidLoad() override;
};
