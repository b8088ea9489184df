#pragma once
// The onboarding quiz: a modal flow over the launch's root screen, its pages in their own
// navigation stack under a progress bar that follows the step each page reports (hidden on the
// closing page). The closing page's end dismisses the quiz; once the dismissal is done it stores
// "passedQuiz", which moves the launch on. No answer is stored. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizStep.hpp"

#include "Rx/PublishRelay.hpp"

#include <memory>
#include <variant>

class OnboardingQuizController;
class OnboardingQuizViewModel;
class QuizProgressView;

class OnboardingQuizCoordinator : public ModalCoordinator {
public:
    OnboardingQuizCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                              const std::shared_ptr<Dependencies>& dependencies,
                              ModalTransition transition);

    const std::shared_ptr<OnboardingQuizController> viewController;
    Rx::PublishRelay<QuizStep> currentStep;
    Rx::PublishRelay<std::monostate> closeSubject;
    const std::shared_ptr<OnboardingQuizViewModel> viewModel;
    [[nodiscard]] const std::shared_ptr<QuizProgressView>& progressView();

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    std::shared_ptr<QuizProgressView> progressView_;
};
