/*
 * Merges the given age and gender into the stored profile and reports where the answers came from.
 * The profile is read before it is written, because the reported source depends on what was there
 * earlier. Saving comes first, then the push tags and the analytics events, and the close signal
 * is last.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileViewModel.hpp"

#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/Notification/NotificationService.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Foundation/UserDefaults.hpp"

namespace {

// Tests that a value is present, not that it is true. A missing service or missing defaults counts
// as not connected.
bool storesAnyBool(const std::shared_ptr<HealthKitService>& healthKitService) {
    return healthKitService && healthKitService->userDefaults &&
           healthKitService->userDefaults->optionalBool(HealthKitService::acceptedPermissionKey)
               .has_value();
}

} // namespace

HRVProfileViewModel::HRVProfileViewModel(std::shared_ptr<UserService> users,
                                         std::shared_ptr<NotificationService> notifications,
                                         const std::shared_ptr<HealthKitService>& healthKitService)
    : userService(std::move(users)), notificationService(std::move(notifications)),
      isHealthConnected(storesAnyBool(healthKitService)) {}

void HRVProfileViewModel::save(std::int64_t age, Gender gender) {
    std::optional<VitaluneUser> stored;
    if (const auto object = userService->storedUserObject()) stored = VitaluneUser(*object);
    // Taken before the new answers are set below; read afterwards, both flags would be true on
    // every save.
    const bool hadBoth = stored && stored->age && stored->gender;
    const bool hadAny = stored && (stored->age || stored->gender);
    // With no stored profile the answers go into a default-made user.
    VitaluneUser user = stored.value_or(VitaluneUser{});
    user.gender = gender;
    user.age = age;
    // A failed save is logged; the result is interpreted for the profile stored.
    (void)userService->save(user);
    if (notificationService) {
        notificationService->sendAgeRangeTag();
        notificationService->sendGenderTag();
    }
    const char* source = "manual";
    // The stricter test goes first, since hadAny also holds when hadBoth does. When connected, a
    // profile with an age but no gender gives "mixed".
    if (isHealthConnected && hadBoth) source = "apple";
    else if (isHealthConnected && hadAny) source = "mixed";
    const auto analytics = AnalyticsService::shared();
    analytics->track(AnalyticsEvent::settings(AnalyticsSettingsEvent::profileAccountDetailsSaved(source)));
    analytics->track(AnalyticsEvent::newResult(AnalyticsNewResultEvent::passedPersonalisedProfileScreen()));
    closeSubject.onNext({});
}
