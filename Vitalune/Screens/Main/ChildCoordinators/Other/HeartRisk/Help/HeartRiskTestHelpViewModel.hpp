#pragma once
// The help screen's model: the guideline's address, and the close taps its coordinator turns into
// a dismissal. Made by the help flow's coordinator; main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"

#include "Rx/PublishSubject.hpp"

#include <string>
#include <variant>

class HeartRiskTestHelpViewModel : public AppViewModelProtocol {
public:
    // The published guideline's path on the journal's host.
    static constexpr const char* guidelinePath = "/doi/pdf/10.1161/01.cir.0000437741.48606.98";

    // `journalHost` is "https://host" of the deployment's settings.
    explicit HeartRiskTestHelpViewModel(const std::string& journalHost)
        : guidelineAddress(journalHost.empty() ? std::string() : journalHost + guidelinePath) {}

    Rx::PublishSubject<std::monostate> closeSubject;
    // Empty when the settings name no journal host.
    const std::string guidelineAddress;
};
