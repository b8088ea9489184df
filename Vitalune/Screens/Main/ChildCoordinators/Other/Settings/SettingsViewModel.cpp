/*
 * Reads the stored profile, saves an edited one and requests deletion of the account. Saving and
 * deleting both begin with storedUser(), which goes back to the store each time, so they work from
 * the profile as it stands at that moment. A save passes through fixed stages: compare, store,
 * analytics, push tags. An unchanged profile, or one the store refuses, stops before any event or
 * tag.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsViewModel.hpp"

#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Network/AuthEndpoint.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/Notification/NotificationService.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <tuple>

namespace {

void trackSettings(const AnalyticsSettingsEvent& event) {
    AnalyticsService::shared()->track(AnalyticsEvent::settings(event));
}

// The six fields the editor changes.
auto editedFields(const VitaluneUser& user) {
    // The tuple holds references into `user`, not copies, so it must not outlive the profile it
    // was made from.
    return std::tie(user.unitSystem, user.gender, user.age, user.race, user.weight, user.height);
}

} // namespace

SettingsViewModel::SettingsViewModel(std::shared_ptr<UserService> userService,
                                     std::shared_ptr<NotificationService> notificationService,
                                     std::shared_ptr<HealthKitService> healthKitService,
                                     MediaSourceSettings mediaSourceSettings,
                                     std::shared_ptr<NetworkService> networkService)
    : userService(std::move(userService)), notificationService(std::move(notificationService)),
      healthKitService(std::move(healthKitService)),
      mediaSourceSettings(std::move(mediaSourceSettings)),
      networkService(std::move(networkService)) {}

std::optional<VitaluneUser> SettingsViewModel::storedUser() const {
    if (!userService) return std::nullopt;
    const auto stored = userService->storedUserObject();
    if (!stored) return std::nullopt;
    return VitaluneUser(*stored);
}

void SettingsViewModel::saveProfile(const VitaluneUser& user) {
    // Read before the save, because the later checks need the old values. With nothing stored, a
    // default profile stands in, so a first save goes through only if one of the six fields
    // differs from its default.
    const auto prior = storedUser().value_or(VitaluneUser{});
    if (editedFields(user) == editedFields(prior)) return;
    // Only a profile the store took is reported as saved.
    if (!userService || !userService->save(user)) return;
    if (user.unitSystem != prior.unitSystem) trackSettings(AnalyticsSettingsEvent::profileAccountUnitsChanged());
    trackSettings(AnalyticsSettingsEvent::profileAccountDetailsSaved("none"));
    if (!notificationService) return;
    // Tags are sent only for what changed: a new weight alone reaches the store and analytics but
    // sends no tag.
    if (user.age != prior.age) notificationService->sendAgeRangeTag();
    if (user.gender != prior.gender) notificationService->sendGenderTag();
}

Rx::Observable<bool> SettingsViewModel::deleteAccount() const {
    const auto user = storedUser();
    // The failure travels through the returned stream instead of being thrown, so a subscriber
    // handles it in the same place as a failed request.
    if (!user || !user->userId || user->userId->empty() || !networkService)
        return Rx::Observable<bool>::error(std::make_exception_ptr(NoUserIdError()));
    return networkService->makeRequest<bool>(AuthEndpoint::deleteAccount(*user->userId),
                                             "deleteAccount()", "SettingsViewModel");
}
