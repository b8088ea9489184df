#pragma once
// The coach screen's state and what the user does there: sends a question through the coach
// service while showing it with a thinking line, applies the outcome (the answer, or a notice),
// keeps answered exchanges in the history, clears the chat, and gives the terms address. Made by
// the coach coordinator with make(), one per coach screen.
//
// Threads: questions and resets come on the main queue. The first history list and every
// outcome are applied on the main queue too: at once when they arrive there, else posted to it;
// a posted outcome of a question that a reset has since dropped is not applied.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Services/AICoach/AICoachService.hpp"

#include "Foundation/URL.hpp"
#include "Rx/BehaviorRelay.hpp"
#include "Rx/BehaviorSubject.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ConnectionService;

class AICoachViewModel : public AppViewModelProtocol,
                         public std::enable_shared_from_this<AICoachViewModel> {
    struct Passkey {};

public:
    // Subscribes to the service's history and puts its first list into itemsSubject.
    [[nodiscard]] static std::shared_ptr<AICoachViewModel>
    make(MediaSourceSettings mediaSourceSettings, std::shared_ptr<AICoachService> aiCoachService,
         std::shared_ptr<ConnectionService> connectionService);

    AICoachViewModel(Passkey, MediaSourceSettings mediaSourceSettings,
                     std::shared_ptr<AICoachService> aiCoachService,
                     std::shared_ptr<ConnectionService> connectionService);
    AICoachViewModel(const AICoachViewModel&) = delete;
    AICoachViewModel& operator=(const AICoachViewModel&) = delete;

    // True from a sent question until its outcome is applied.
    Rx::BehaviorSubject<bool> sentRequestSubject{false};
    // The chat as the screen shows it, oldest line first.
    Rx::BehaviorRelay<std::vector<AICoachChatItem>> itemsSubject{std::vector<AICoachChatItem>{}};
    // A notice to show: (title, message).
    Rx::PublishSubject<std::pair<std::string, std::string>> errorSubject;
    // A question refused because the device is offline (or no status is known yet).
    Rx::PublishSubject<std::string> offlineSubject;

    const MediaSourceSettings mediaSourceSettings;
    const std::shared_ptr<AICoachService> aiCoachService;
    const std::shared_ptr<ConnectionService> connectionService;

    void sendQuestion(const std::string& question);
    void resetChat();
    // "ai_coach_terms_url" when it is a web address, else "terms_url" when it is one, else none.
    [[nodiscard]] std::optional<Foundation::URL> termsURL() const;

private:
    void bindHistory();
    void handle(const AICoachService::Response& response, const AICoachChatItem& userItem);
    // Runs `work` on the main queue (at once when already there) unless a reset has come since
    // `generation` was read.
    void onMain(std::uint64_t generation, std::function<void(AICoachViewModel&)> work);

    std::uint64_t generation_ = 0; // main queue only; counts resets
    Rx::DisposeBag disposeBag;
};
