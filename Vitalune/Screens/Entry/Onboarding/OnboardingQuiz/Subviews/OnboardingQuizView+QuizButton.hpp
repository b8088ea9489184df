#pragma once
// One answer of a quiz question: a rounded box with the answer's text, pink and white when
// selected. Its position in the answer list is the view's tag, set by the question before it is
// configured; a tap sends the step and that tag, once a step is set. Made with make<>(); main
// queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizStep.hpp"

#include "Rx/PublishRelay.hpp"

#include <memory>
#include <optional>
#include <string>

class UIButton;
class UILabel;

class OnboardingQuizViewQuizButton : public AppSubView {
public:
    OnboardingQuizViewQuizButton();

    [[nodiscard]] std::string className() const override { return "QuizButton"; }

    Rx::PublishRelay<QuizData> didTabTagSubjct;
    std::optional<QuizStep> quiz;
    const std::shared_ptr<UIView> containerView;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UIButton> button;

    void configure(const std::string& title, QuizStep step, bool isSelected);

protected:
    void setupViews() override;
    void setup() override;
};
