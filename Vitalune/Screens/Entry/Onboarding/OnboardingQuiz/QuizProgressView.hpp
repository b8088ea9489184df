#pragma once
// The bar above the quiz pages: 184 points long, filled in tenths up to the step it is given,
// each change over 0.2 s (ease out). The quiz flow places it, feeds it and hides it on the closing
// step. Made with make<>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizStep.hpp"

#include "Rx/PublishRelay.hpp"

#include <memory>

class QuizProgressView : public AppSubView {
public:
    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override { return "QuizProgressView"; }

    Rx::PublishRelay<QuizStep> fillStepSubjct;
    // Points.
    const CGFloat width = 184;
    [[nodiscard]] const std::shared_ptr<UIView>& progressView();

protected:
    void setup() override;

private:
    void fill(QuizStep step);

    std::shared_ptr<UIView> progressView_;
};
