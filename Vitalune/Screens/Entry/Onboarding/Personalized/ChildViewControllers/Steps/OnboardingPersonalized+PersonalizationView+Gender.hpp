#pragma once
// The gender step: "Male", "Female" and "Other" rows stacked in the picker area, "male" chosen at
// first; a tap on a row chooses it alone. The choice stays in the step. Made with make<>(); main
// queue only.

#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Gender+Item.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Step.hpp"

class UIStackView;

class OnboardingPersonalizedViewPersonalizationViewGenderView
    : public OnboardingPersonalizedViewPersonalizationViewStepView {
public:
    using ItemView = OnboardingPersonalizedViewPersonalizationViewGenderViewItemView;

    OnboardingPersonalizedViewPersonalizationViewGenderView();

    [[nodiscard]] std::string className() const override { return "GenderView"; }

    const std::shared_ptr<ItemView> maleItemView;
    const std::shared_ptr<ItemView> femaleItemView;
    const std::shared_ptr<ItemView> otherItemView;
    [[nodiscard]] const std::shared_ptr<UIStackView>& stackView();
    // "male", "female" or "other".
    std::string selectedGender = "male";

protected:
    void fillPicker() override;
    void layoutPicker() override;

private:
    void choose(const std::string& gender);

    std::shared_ptr<UIStackView> stackView_;
};
