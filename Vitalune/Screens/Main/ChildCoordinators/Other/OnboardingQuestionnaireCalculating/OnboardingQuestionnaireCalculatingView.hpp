#pragma once
// The calculating interstitial over the questionnaire result: a percentage over "setting up"
// while a black layer darkens with the count. It computes nothing; its controller counts. Made
// with make<OnboardingQuestionnaireCalculatingView>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class CountingLabel;
class UILabel;
class UIStackView;

class OnboardingQuestionnaireCalculatingView : public AppView {
public:
    OnboardingQuestionnaireCalculatingView();
    explicit OnboardingQuestionnaireCalculatingView(const CGRect& frame);

    [[nodiscard]] std::string className() const override {
        return "OnboardingQuestionnaireCalculatingView";
    }

    std::shared_ptr<UIView> darkBackgroundView;
    std::shared_ptr<UIStackView> percentStackView;
    std::shared_ptr<CountingLabel> percentLabel;
    std::shared_ptr<UILabel> setUpLabel;

    // A counted percentage: its whole part followed by "%", and the dark layer at value / 100.
    void updateProgress(double value);

protected:
    void setupViews() override;
    void setup() override;
};
