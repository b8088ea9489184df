#pragma once
// The consent screens' model: one event per tap of the accept button, and the remote settings as
// they were when the flow was made (for the terms and privacy addresses). Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"

#include "Rx/PublishSubject.hpp"

#include <variant>

class ConsentViewModel : public AppViewModelProtocol {
public:
    explicit ConsentViewModel(MediaSourceSettings mediaSourceSettings)
        : mediaSourceSettings(std::move(mediaSourceSettings)) {}

    Rx::PublishSubject<std::monostate> acceptButtonTapped;
    const MediaSourceSettings mediaSourceSettings;
};
