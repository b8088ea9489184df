#pragma once
// The settings screen's model: the subjects its controller emits into and its coordinator
// listens to, the services the screen needs, the remote settings as they stood when the screen
// was built, the saving of an edited profile and the account-deletion request. Owned by
// SettingsCoordinator; main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

class HealthKitService;
class NetworkService;
class NotificationService;
class UserService;

class SettingsViewModel : public AppViewModel {
public:
    using Event = std::monostate;

    // The account is not deleted because the stored profile has no user id.
    class NoUserIdError : public std::runtime_error {
    public:
        NoUserIdError() : std::runtime_error("no user id: no account to delete") {}
    };

    SettingsViewModel(std::shared_ptr<UserService> userService,
                      std::shared_ptr<NotificationService> notificationService,
                      std::shared_ptr<HealthKitService> healthKitService,
                      MediaSourceSettings mediaSourceSettings,
                      std::shared_ptr<NetworkService> networkService);

    // The stored profile, read afresh.
    [[nodiscard]] std::optional<VitaluneUser> storedUser() const;

    // Stores `user` when one of unit system, gender, age, race, weight or height differs from the
    // stored profile: "Settings_profile_units_changed" for a new unit system, then
    // "Settings_profile_account_details_saved" {"source": "none"}, the save, and the push tags of
    // a changed age or gender. Nothing when all six are equal.
    void saveProfile(const VitaluneUser& user);
    // DELETE "users/<id>" with the stored token; a value (on the main queue) for any 2xx, an error
    // otherwise. Without a user id nothing is sent and the stream fails with NoUserIdError.
    [[nodiscard]] Rx::Observable<bool> deleteAccount() const;

    Rx::PublishSubject<Event> closeSubject;
    Rx::PublishSubject<Event> signInButtonTappedSubject;
    Rx::PublishSubject<Event> healthKitTappedSubject;
    Rx::PublishSubject<Event> faqTappedSubject;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<NotificationService> notificationService;
    const std::shared_ptr<HealthKitService> healthKitService;
    const MediaSourceSettings mediaSourceSettings;
    const std::shared_ptr<NetworkService> networkService;
};
