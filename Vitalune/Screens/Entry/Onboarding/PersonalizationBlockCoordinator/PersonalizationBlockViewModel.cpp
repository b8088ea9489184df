/*
 * Saves the age and gender from the first page and reports where those details came from. The
 * stored profile is read afresh at each save, and its state before the save, together with the
 * health flag fixed at construction, decides the reported source.
 */
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockViewModel.hpp"

#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/Notification/NotificationService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/UserDefaults.hpp"

namespace {

std::optional<VitaluneUser> storedProfile(const UserService& service) {
    const auto stored = service.storedUserObject();
    if (!stored) return std::nullopt;
    return VitaluneUser(*stored);
}

} // namespace

PersonalizationBlockViewModel::PersonalizationBlockViewModel(
    MediaSourceSettings mediaSourceSettings, std::shared_ptr<UserService> userService,
    std::optional<VitaluneUser> currentUser,
    std::shared_ptr<NotificationService> notificationService,
    const std::shared_ptr<HealthKitService>& healthKitService)
    : mediaSourceSettings(std::move(mediaSourceSettings)), currentUser(std::move(currentUser)),
      userService(std::move(userService)), notificationService(std::move(notificationService)),
      isHealthConnected(healthKitService &&
                        healthKitService->userDefaults->optionalBool(
                            HealthKitService::acceptedPermissionKey)
                            .has_value()) {}

// Judges by what the profile held before the user's input. When connected, a stored age and gender
// give "apple", an age alone gives "mixed" and neither gives "manual"; when not connected the
// result is "manual" whatever is stored.
std::string PersonalizationBlockViewModel::detailsSource(bool isHealthConnected,
                                                         const std::optional<VitaluneUser>& stored) {
    if (!isHealthConnected || !stored) return "manual";
    const bool hasAge = stored->age.has_value();
    const bool hasGender = stored->gender.has_value();
    if (hasAge && hasGender) return "apple";
    if (hasAge || hasGender) return "mixed";
    return "manual";
}

void PersonalizationBlockViewModel::saveUserInfo(int age, Gender gender) {
    const auto stored = storedProfile(*userService);
    // Must come before the fields are set and saved: read afterwards, the profile would hold both
    // values and a connected user would be reported as "apple" each time.
    const auto source = detailsSource(isHealthConnected, stored);
    // Starting from the stored profile keeps its other fields; only a user with nothing stored
    // gets a new one.
    auto profile = stored.value_or(VitaluneUser());
    profile.age = age;
    profile.gender = gender;
    // A failed save is logged; what the app shows and tags is the profile stored.
    (void)userService->save(profile);
    // The tags follow the save so that they reflect the new age and gender.
    notificationService->sendAgeRangeTag();
    notificationService->sendGenderTag();
    const auto analytics = AnalyticsService::shared();
    analytics->track(
        AnalyticsEvent::settings(AnalyticsSettingsEvent::profileAccountDetailsSaved(source)));
    analytics->track(
        AnalyticsEvent::newResult(AnalyticsNewResultEvent::passedPersonalisedProfileScreen()));
}
