#pragma once
// The heart-score help's state: the close requests, and the host of the published guideline the
// sources section links to (a setting). Owned by its coordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"

#include <string>
#include <variant>

class HeartScoreHelpViewModel : public AppViewModelProtocol {
public:
    explicit HeartScoreHelpViewModel(std::string journalHost = {})
        : journalHost(std::move(journalHost)) {}

    // The close button was tapped.
    Rx::PublishSubject<std::monostate> closeSubject;
    const std::string journalHost;
};
