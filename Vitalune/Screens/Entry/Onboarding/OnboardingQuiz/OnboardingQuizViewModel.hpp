#pragma once
// A quiz page's model: its step, the answer chosen on it (none until one is), its own next-step
// relay, and the two relays every page shares with the quiz flow: the step on screen and the end
// of the quiz. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizStep.hpp"

#include "Rx/PublishRelay.hpp"

#include <optional>
#include <variant>

class OnboardingQuizViewModel : public AppViewModelProtocol {
public:
    OnboardingQuizViewModel(Rx::PublishRelay<QuizStep> coordinatorStep,
                            Rx::PublishRelay<std::monostate> dismissSubject, QuizStep currentStep)
        : coordinatorStep(std::move(coordinatorStep)), dismissSubject(std::move(dismissSubject)),
          currentStep(currentStep) {}

    Rx::PublishRelay<QuizStep> nextStepButtonTapped;
    const Rx::PublishRelay<QuizStep> coordinatorStep;
    const Rx::PublishRelay<std::monostate> dismissSubject;
    const QuizStep currentStep;
    std::optional<int> tag;
};
