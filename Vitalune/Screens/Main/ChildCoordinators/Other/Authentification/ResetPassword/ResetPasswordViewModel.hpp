#pragma once
// The password-reset screen's model: its two subjects and the network service. Main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"

#include <memory>
#include <string>
#include <variant>

class NetworkService;

class ResetPasswordViewModel : public AppViewModelProtocol {
public:
    explicit ResetPasswordViewModel(std::shared_ptr<NetworkService> service)
        : networkService(std::move(service)) {}

    Rx::PublishSubject<std::monostate> closeSubject;
    // The accepted e-mail, lower-cased.
    Rx::PublishSubject<std::string> sendToEmailSubject;
    const std::shared_ptr<NetworkService> networkService;
};
