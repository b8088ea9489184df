#pragma once
// The challenge start screen's two requests: close, and the slider slid to its end. Owned by its
// coordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"

#include <variant>

class StartChallengeViewModel : public AppViewModelProtocol {
public:
    Rx::PublishSubject<std::monostate> closeSubject;
    Rx::PublishSubject<std::monostate> startButtonIsSlidedSubject;
};
