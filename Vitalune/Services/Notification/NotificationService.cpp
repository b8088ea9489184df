/*
 * Drives the push kit from the permission request to the user tags. make() registers the service
 * as permission observer, setupPushService() starts the kit, and requestPushPermission() hands the
 * kit's answer to handlePermissionAnswer(), which compares it with two user-defaults keys to
 * decide what to report and whether to send the tags. The tags draw on the stored profile and on a
 * counter in the user defaults. configure() has to run before the first acceptance for the points
 * tag to be part of that one sending.
 */
#include "Vitalune/Services/Notification/NotificationService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Backend/ServiceKeys.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

constexpr const char* ageRangeTag = "age_range";
constexpr const char* genderTag = "gender";
constexpr const char* pointsTag = "points";

// Unicode lower-casing, the same in every locale, so words with non-ASCII letters come out right.
std::string lowerCased(const std::string& text) {
    // Malformed UTF-8 does not fail here; ICU turns it into U+FFFD.
    auto unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Under Turkish rules "I" would become a dotless letter; the root locale gives "i", so the
    // same word yields the same tag on every device.
    unicode.toLower(icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

const char* genderWordKey(Gender gender) {
    return gender == Gender::female ? "common_words_female" : "common_words_male";
}

// Reads the profile anew at each call, so a tag reflects what is stored at the moment of sending.
std::optional<VitaluneUser> storedProfile(const UserService& userService) {
    const auto stored = userService.storedUserObject();
    if (!stored) return std::nullopt;
    return VitaluneUser(*stored);
}

} // namespace

std::shared_ptr<NotificationService>
NotificationService::make(std::shared_ptr<RemoteConfigService> remoteConfigService,
                          std::shared_ptr<UserService> userService,
                          const Backend::ServiceKeys& keys) {
    auto service = Foundation::makeShared<NotificationService>(
        Passkey{}, std::move(remoteConfigService), std::move(userService), keys.pushAppID);
    // Registration passes a shared pointer to the service, which does not exist yet inside the
    // constructor.
    service->kit_->addPermissionObserver(service);
    // The property has three states: none until the user has answered, then true or false from
    // onNotificationPermissionDidChange().
    if (service->kit_->permissionNative() == Backend::PushPermissionState::notDetermined)
        AnalyticsService::shared()->setUserProperty(
            AnalyticsUserProperty::pushPermissionStatus(std::nullopt));
    return service;
}

NotificationService::NotificationService(Passkey,
                                         std::shared_ptr<RemoteConfigService> remoteConfigService,
                                         std::shared_ptr<UserService> userService,
                                         std::string pushAppID)
    : userDefaults(Foundation::UserDefaults::standard()),
      remoteConfigService(std::move(remoteConfigService)), userService(std::move(userService)),
      pushAppID_(std::move(pushAppID)), kit_(Backend::PushService::shared()) {
    // The parameters remoteConfigService and userService hide the members here and are already
    // moved from; userDefaults is the member.
    userDefaults->registerDefaults({{didInitConfigurationKey, false}});
}

NotificationService::~NotificationService() {
    // No shared pointer to the object can be obtained in its destructor, so the observer is
    // removed by address.
    kit_->removePermissionObserver(this);
}

void NotificationService::setupPushService(
    const std::optional<Foundation::PropertyListValue::Dictionary>& launchOptions) {
    kit_->setLogLevel(Backend::PushLogLevel::none);
    kit_->initialize(pushAppID_, launchOptions);
    kit_->setLocationShared(false);
    // shared_from_this() throws std::bad_weak_ptr unless a shared pointer owns the service, as
    // make() arranges.
    kit_->addClickListener(shared_from_this());
}

void NotificationService::configure(
    std::shared_ptr<HealthMonitor::Private::StorageSystemService> healthMonitorService) {
    std::lock_guard lock(mutex_);
    healthMonitorService_ = std::move(healthMonitorService);
}

void NotificationService::requestPushPermission(std::function<void(bool accepted)> completion) {
    // The weak capture does not keep the service alive while the question is open; if it is gone
    // by the answer, `completion` is not called either.
    kit_->requestPermission(
        [weak = weak_from_this(), completion = std::move(completion)](bool accepted) {
            Foundation::print(std::string("User accepted notifications: ") +
                              (accepted ? "true" : "false"));
            const auto self = weak.lock();
            if (!self) return;
            if (completion) completion(accepted);
            self->handlePermissionAnswer(accepted);
        });
}

void NotificationService::handlePermissionAnswer(bool accepted) {
    const auto resolved = userDefaults->optionalBool(permissionResolvedKey);
    // An absent key differs from both answers, so a first denial is reported too: none then false
    // tracks, false then false does not, false then true tracks again.
    if (resolved != accepted) {
        userDefaults->set(accepted, permissionResolvedKey);
        AnalyticsService::shared()->track(
            AnalyticsEvent::notification(AnalyticsNotificationEvent::resolved(accepted)));
    }
    // A denial leaves the flag unset, so an acceptance that comes later still sends the tags;
    // after that every answer stops here.
    if (!accepted || userDefaults->boolForKey(didInitConfigurationKey)) return;
    userDefaults->set(true, didInitConfigurationKey);
    sendPointsTag();
    sendAgeRangeTag();
    sendGenderTag();
}

void NotificationService::sendAgeRangeTag() {
    const auto profile = storedProfile(*userService);
    if (!profile || !profile->age) return;
    // The value is the age itself as text, not a span of years.
    kit_->sendTag(ageRangeTag, std::to_string(*profile->age));
}

void NotificationService::sendGenderTag() {
    const auto profile = storedProfile(*userService);
    if (!profile || !profile->gender) return;
    const auto word = Foundation::Bundle::main()->localizedString(genderWordKey(*profile->gender),
                                                                  "", "Localization");
    kit_->sendTag(genderTag, lowerCased(word));
}

void NotificationService::sendPointsTag() {
    {
        // The lock covers just the test of the link and is released before the kit is called.
        std::lock_guard lock(mutex_);
        if (!healthMonitorService_) return;
    }
    // The measurement store counts in the standard user defaults.
    const auto count = Foundation::UserDefaults::standard()->optionalInt(
        HealthMonitor::Private::StorageSystemService::didMeasurementCountKey);
    kit_->sendTag(pointsTag, std::to_string(count.value_or(0)));
}

void NotificationService::onNotificationPermissionDidChange(bool /*permission*/) {
    // The passed flag is ignored in favour of the kit's native state, so any state other than
    // authorized is reported as false.
    const bool authorized = kit_->permissionNative() == Backend::PushPermissionState::authorized;
    AnalyticsService::shared()->setUserProperty(
        AnalyticsUserProperty::pushPermissionStatus(authorized));
}

void NotificationService::onClickNotification(const Backend::PushNotification& notification) {
    AnalyticsService::shared()->track(AnalyticsEvent::push(AnalyticsPushEvent::tapped(
        notification.notificationId.value_or(""), notification.title.value_or(""),
        notification.subtitle.value_or(""), notification.body.value_or(""))));
}
