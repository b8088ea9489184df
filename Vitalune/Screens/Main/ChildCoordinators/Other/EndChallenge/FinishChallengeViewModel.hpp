#pragma once
// The finish screen's requests (close, the bottom button) and the session service it was given.
// Owned by its coordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"

#include <memory>
#include <variant>

class SessionService;

class FinishChallengeViewModel : public AppViewModelProtocol {
public:
    explicit FinishChallengeViewModel(std::shared_ptr<SessionService> sessionService)
        : sessionService(std::move(sessionService)) {}

    Rx::PublishSubject<std::monostate> closeSubject;
    Rx::PublishSubject<std::monostate> nextSubject;
    const std::shared_ptr<SessionService> sessionService;
};
