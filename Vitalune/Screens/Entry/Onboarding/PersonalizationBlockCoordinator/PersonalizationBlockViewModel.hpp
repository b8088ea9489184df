#pragma once
// The personalisation block's model: the subjects the screen and its flow talk through, the
// remote settings and the stored profile as they were when the block was made, whether the
// health question was ever answered, and the saving of the user-info page into the profile.
// Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/OnboardingBehavior.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include "Rx/PublishSubject.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>

class HealthKitService;
class NotificationService;
class UserService;

class PersonalizationBlockViewModel : public AppViewModelProtocol {
public:
    PersonalizationBlockViewModel(MediaSourceSettings mediaSourceSettings,
                                  std::shared_ptr<UserService> userService,
                                  std::optional<VitaluneUser> currentUser,
                                  std::shared_ptr<NotificationService> notificationService,
                                  const std::shared_ptr<HealthKitService>& healthKitService);

    // Fed by the screen; nothing in the block listens.
    Rx::PublishSubject<std::monostate> showNextStepTapped;
    // Not fed by the screen; the flow ends on `close`.
    Rx::PublishSubject<OnboardingBehavior> continueButtonTapped;
    Rx::PublishSubject<std::monostate> requestPushNotificationPermissionSubject;
    const MediaSourceSettings mediaSourceSettings;
    const std::optional<VitaluneUser> currentUser;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<NotificationService> notificationService;
    // The health permission question was answered (either way) when the block was made.
    const bool isHealthConnected;

    // Saves the age and gender into the stored profile (a new one when none is stored), sends the
    // age-range and gender tags, then "Settings_profile_account_details_saved" with the source
    // and "HRV_new_result_passed_profile_screen".
    void saveUserInfo(int age, Gender gender);
    // "apple" when the health question was answered and `stored` has both an age and a gender,
    // "mixed" when answered and it has one of them, "manual" otherwise.
    [[nodiscard]] static std::string detailsSource(bool isHealthConnected,
                                                   const std::optional<VitaluneUser>& stored);
};
