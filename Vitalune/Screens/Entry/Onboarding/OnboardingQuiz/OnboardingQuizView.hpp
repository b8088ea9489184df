#pragma once
// The root view of a quiz page: holds the step view of the page's kind (a question or a section;
// nothing for the closing step), reused while the kind stays, and passes its answers on through a
// one-second throttle that keeps the latest (a section's continue as tag 0). Made with make<>();
// main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizStep.hpp"

#include "Rx/PublishRelay.hpp"

#include <optional>

class OnboardingQuizView : public AppView {
public:
    using AppView::AppView;

    [[nodiscard]] std::string className() const override { return "OnboardingQuizView"; }

    Rx::PublishRelay<QuizData> didTabTagSubjct;

    void configure(QuizStep step, std::optional<int> selectedTag);

protected:
    void setup() override;

private:
    void install(const std::shared_ptr<UIView>& stepView);
};
