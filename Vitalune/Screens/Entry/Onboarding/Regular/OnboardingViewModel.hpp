#pragma once
// The regular onboarding's model: the subjects the screen and its flow talk through, the remote
// settings and the stored profile as they were when the flow was made. No behaviour of its own.
// Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/OnboardingBehavior.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include "Rx/PublishSubject.hpp"

#include <optional>
#include <variant>

class OnboardingViewModel : public AppViewModelProtocol {
public:
    OnboardingViewModel(MediaSourceSettings mediaSourceSettings,
                        std::optional<VitaluneUser> currentUser)
        : mediaSourceSettings(std::move(mediaSourceSettings)), currentUser(std::move(currentUser)) {}

    Rx::PublishSubject<std::monostate> loginButtonTapped;
    Rx::PublishSubject<OnboardingBehavior> continueButtonTapped;
    Rx::PublishSubject<std::monostate> showNextStepTapped;
    // Fed when the last card is first shown; nothing in this flow listens.
    Rx::PublishSubject<std::monostate> requestPushNotificationPermissionSubject;
    const MediaSourceSettings mediaSourceSettings;
    const std::optional<VitaluneUser> currentUser;
};
