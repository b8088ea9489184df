#pragma once
// The height step: a wheel of feet and inches or metres and centimetres beside a unit column
// ("ft/in", "m/cm"), at 5 ft 7 in first. The height is kept in decimal feet whatever the unit
// shown; a unit switch moves the number columns to the same height. Nothing leaves the step.
// Made with make<>(); main queue only.

#include "Vitalune/Models/User/ProfileUnits.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Step.hpp"
#include "Vitalune/Screens/Shared/SettingsView+ProfileView+BaseRowPicker+PickerView.hpp"

#include <optional>

class OnboardingPersonalizedViewPersonalizationViewHeightView
    : public OnboardingPersonalizedViewPersonalizationViewStepView {
public:
    OnboardingPersonalizedViewPersonalizationViewHeightView();

    [[nodiscard]] std::string className() const override { return "HeightView"; }

    const std::shared_ptr<SettingsViewProfileViewBaseRowPickerPickerView> heightView;
    const ProfileItemType type = ProfileItemType::height;
    UnitSystem unitSystem = UnitSystem::imperial;
    // Decimal feet.
    std::optional<std::string> currentValue;

    // What a person's pick on the wheel does: a unit switch or a new height.
    void selectionChanged();

protected:
    void fillPicker() override;
    void layoutPicker() override;

private:
    void setColumns();
};
