#pragma once
// A quiz section page: the step's title, subtitle, its animation (played once; paused and
// restored over the background) and a footer above a Continue button, which sends the shown step
// once one is configured. A missing animation file leaves the animation area empty. Made with
// make<>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizStep.hpp"

#include "Rx/PublishRelay.hpp"

#include <memory>
#include <optional>

class BouncingButton;
class UILabel;
class UIScrollView;

class OnboardingQuizViewQuizMiddleView : public AppSubView {
public:
    OnboardingQuizViewQuizMiddleView();

    [[nodiscard]] std::string className() const override { return "QuizMiddleView"; }

    Rx::PublishRelay<QuizStep> didTabTagSubjct;
    const std::shared_ptr<UIScrollView> scrollView;
    const std::shared_ptr<UIView> containerView;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UILabel> subtitleLabel;
    const std::shared_ptr<UIView> animationView;
    const std::shared_ptr<UILabel> footerLabel;
    const std::shared_ptr<BouncingButton> continueButton;
    std::optional<QuizStep> quiz;

    // Adds and starts the step's animation; once, right after creation.
    void setUpAnimation(QuizStep step);
    void configure(QuizStep step);

protected:
    void setupViews() override;
    void setup() override;
};
