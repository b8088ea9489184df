#pragma once
// The age step: a wheel of whole years 13 to 125, at 30 until the user turns it. The age stays in
// the step. Made with make<>(); main queue only.

#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Step.hpp"
#include "Vitalune/Screens/Shared/SettingsView+ProfileView+BaseRowPicker+PickerView.hpp"

class OnboardingPersonalizedViewPersonalizationViewAgeView
    : public OnboardingPersonalizedViewPersonalizationViewStepView {
public:
    OnboardingPersonalizedViewPersonalizationViewAgeView();

    [[nodiscard]] std::string className() const override { return "AgeView"; }

    const std::shared_ptr<SettingsViewProfileViewBaseRowPickerPickerView> ageView;
    int selectedAge = 30;

protected:
    void fillPicker() override;
    void layoutPicker() override;
};
