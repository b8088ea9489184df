#pragma once
// The weight step: a wheel of pounds or kilograms beside a unit column ("lb", "kg"), at 140 lb
// first. The weight is kept in the unit shown: the picked row's text, or after a unit switch the
// converted weight. Nothing leaves the step. Made with make<>(); main queue only.

#include "Vitalune/Models/User/ProfileUnits.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Step.hpp"
#include "Vitalune/Screens/Shared/SettingsView+ProfileView+BaseRowPicker+PickerView.hpp"

#include <optional>

class OnboardingPersonalizedViewPersonalizationViewWeightView
    : public OnboardingPersonalizedViewPersonalizationViewStepView {
public:
    OnboardingPersonalizedViewPersonalizationViewWeightView();

    [[nodiscard]] std::string className() const override { return "WeightView"; }

    const std::shared_ptr<SettingsViewProfileViewBaseRowPickerPickerView> weightView;
    const ProfileItemType type = ProfileItemType::weight;
    UnitSystem unitSystem = UnitSystem::imperial;
    // In the unit shown.
    std::optional<std::string> currentValue = std::string();

    // What a person's pick on the wheel does: a unit switch or a new weight.
    void selectionChanged();

protected:
    void fillPicker() override;
    void layoutPicker() override;

private:
    void setColumns();
};
