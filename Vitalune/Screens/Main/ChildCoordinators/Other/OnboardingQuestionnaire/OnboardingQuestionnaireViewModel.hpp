#pragma once
// The questionnaire screen's streams to its coordinator: close taps, the answers at each finish,
// and the start screen's close signal (fed by the coordinator; nothing reads it). Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+RootView.hpp"

#include "Rx/PublishSubject.hpp"

#include <variant>

class OnboardingQuestionnaireViewModel : public AppViewModelProtocol {
public:
    Rx::PublishSubject<std::monostate> closeSubject;
    Rx::PublishSubject<OnboardingQuestionnaireView::Answers> questionnaireFinishedSubject;
    Rx::PublishSubject<std::monostate> startContentAppearingAnimationSubject;
};
