#pragma once
// The personalisation's step host: one continue button walks the six steps in order (intro,
// gender, age, height, weight, loading), each pushed in from the right, under a four-segment bar
// that fades in with the first profile step and darkens a segment per step. The fifth tap fades
// bar and button out for the loading step ("onb_loading", once); a tap past it does nothing. The
// host reads no step's value; the loading step's completedSubject is its only output. Made with
// make<>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Age.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Gender.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Height.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Main.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Progress.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Weight.hpp"

#include <memory>
#include <vector>

class BouncingButton;
class UIStackView;

class OnboardingPersonalizedViewPersonalizationView : public AppView {
public:
    using MainView = OnboardingPersonalizedViewPersonalizationViewMainView;
    using GenderView = OnboardingPersonalizedViewPersonalizationViewGenderView;
    using AgeView = OnboardingPersonalizedViewPersonalizationViewAgeView;
    using HeightView = OnboardingPersonalizedViewPersonalizationViewHeightView;
    using WeightView = OnboardingPersonalizedViewPersonalizationViewWeightView;
    using ProgressView = OnboardingPersonalizedViewPersonalizationViewProgressView;

    explicit OnboardingPersonalizedViewPersonalizationView(const CGRect& frame = CGRect::zero());

    [[nodiscard]] std::string className() const override { return "PersonalizationView"; }

    const std::shared_ptr<BouncingButton> continueButton;
    const std::shared_ptr<UIStackView> stackView;
    const std::shared_ptr<UIView> stepContainer = Foundation::makeShared<UIView>();
    // The six steps, made on first read.
    [[nodiscard]] const std::vector<std::shared_ptr<AppSubView>>& steps();
    int currentStep = 0;
    const std::shared_ptr<ProgressView> progressView;
    const bool isProgressBarHidden = true;

    // Shows `step` in the container, pushed in from the right over `duration` seconds.
    void showStep(const std::shared_ptr<AppSubView>& step, double duration);
    // What every continue tap does.
    void showNextStep();

protected:
    void setupViews() override;
    void setup() override;

private:
    std::vector<std::shared_ptr<AppSubView>> steps_;
};
