#pragma once
// The device-name screen's requests: back, and send with the typed name (trimmed, never empty).
// Owned by FakedoorEnterDeviceCoordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"

#include <string>
#include <variant>

class FakedoorEnterDeviceViewModel : public AppViewModelProtocol {
public:
    Rx::PublishSubject<std::monostate> closeSubject;
    Rx::PublishSubject<std::string> sendButtonTappedSubject;
};
