#pragma once
// The thanks screen's one request: close the flow. Owned by FakedoorThanksCoordinator; main queue
// only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"

#include <variant>

class FakedoorThanksViewModel : public AppViewModelProtocol {
public:
    Rx::PublishSubject<std::monostate> closeSubject;
};
