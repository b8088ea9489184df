#pragma once
// The quiz's closing page: "Quiz_step_10" above the background, played once 1 s after the page
// first comes up ("onb_loader_screen_shown" then); when it has played to its end the page ends
// the quiz through the shared dismiss relay, an interrupted play ends nothing. Its model holds the
// relay and the step. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizStep.hpp"

#include "Rx/PublishRelay.hpp"

#include <memory>
#include <variant>

namespace VectorAnimation {
class AnimationView;
}

class QuizAnimationViewModel : public AppViewModelProtocol {
public:
    explicit QuizAnimationViewModel(Rx::PublishRelay<std::monostate> dismissSubject)
        : dismissSubject(std::move(dismissSubject)) {}

    const Rx::PublishRelay<std::monostate> dismissSubject;
    const QuizStep currentStep = QuizStep::step10;
};

class QuizAnimationView : public AppView {
public:
    using AppView::AppView;

    [[nodiscard]] std::string className() const override { return "QuizAnimationView"; }

    // Emits when the animation has played to its end.
    Rx::PublishRelay<std::monostate> didTabCloseSubjct;
    std::shared_ptr<VectorAnimation::AnimationView> animationView;

    // Plays the animation once; didTabCloseSubjct emits if it reaches its end.
    void playOnce();

protected:
    void setupViews() override;
    void setup() override;
};

class QuizAnimationController
    : public AppViewController<QuizAnimationView, QuizAnimationViewModel> {
public:
    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] bool isInteractivePopEnabled() const override { return false; }
    void bind() override;
};
