#pragma once
// A quiz question: the step's title above its answers, one button per answer, the chosen one
// drawn selected; the disclaimer under it on the first step only. Each configuration rebuilds the
// answers and ends the old buttons' subscriptions; every answer tap goes out on didTabTagSubjct.
// Made with make<>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizStep.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/PublishRelay.hpp"

#include <memory>
#include <optional>

class UILabel;
class UIScrollView;
class UIStackView;

class OnboardingQuizViewQuizView : public AppSubView {
public:
    OnboardingQuizViewQuizView();

    [[nodiscard]] std::string className() const override { return "QuizView"; }

    Rx::PublishRelay<QuizData> didTabTagSubjct;
    Rx::DisposeBag localDisposeBag;
    const std::shared_ptr<UILabel> disclaimer;
    const std::shared_ptr<UIScrollView> scrollView;
    const std::shared_ptr<UIView> containerView;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UIStackView> stackView;

    void configure(QuizStep step, std::optional<int> selectedTag);

protected:
    void setupViews() override;
    void setup() override;
};
