#pragma once
// The questionnaire result's data (the main goal, the level of each answered category) and its
// streams: back and continue taps, and the go for the entrance animation. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Content.hpp"

#include "Rx/PublishSubject.hpp"

#include <map>
#include <string>
#include <variant>

class OnboardingQuestionnaireResultViewModel : public AppViewModelProtocol {
public:
    OnboardingQuestionnaireResultViewModel(
        OnboardingQuestionnaireView::GoalPageType goal,
        std::map<OnboardingQuestionnaireView::CategoryType, std::string> categories)
        : goal(goal), categories(std::move(categories)) {}

    Rx::PublishSubject<std::monostate> closeSubject;
    Rx::PublishSubject<std::monostate> continueButtonSubject;
    Rx::PublishSubject<std::monostate> startAnimationSubject;
    const OnboardingQuestionnaireView::GoalPageType goal;
    const std::map<OnboardingQuestionnaireView::CategoryType, std::string> categories;
};
