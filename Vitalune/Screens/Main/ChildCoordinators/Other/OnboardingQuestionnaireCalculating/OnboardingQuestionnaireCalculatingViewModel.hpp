#pragma once
// The calculating interstitial's one stream: it has faded out. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"

#include "Rx/PublishSubject.hpp"

#include <variant>

class OnboardingQuestionnaireCalculatingViewModel : public AppViewModelProtocol {
public:
    Rx::PublishSubject<std::monostate> closeSubject;
};
