/*
 * Holds the services handed over at launch and makes the remaining ones on demand with the
 * installed makers. setupServices fills the two late services, _router creates the router on first
 * use, and isNewOnboardingFlow freezes its first answer; all three keep their result in private
 * members. identifyUser announces the user to the outside kits and then runs updateUserProperties,
 * which gathers the stored profile, the install date and the remote settings into analytics
 * properties.
 */
#include "Vitalune/Services/Dependencies/Dependencies.hpp"

#include "Backend/PushService.hpp"
#include "Backend/ServiceKeys.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Date.hpp"
#include "Vitalune/Extensions/Bundle+AppVersion.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/AICoach/AICoachService.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <cassert>
#include <utility>

Dependencies::Dependencies(std::optional<LaunchOptions> options, Services services,
                           Installation installation)
    : firebaseLoginService(std::move(services.firebaseLoginService)),
      sessionService(std::move(services.sessionService)),
      remoteConfigService(std::move(services.remoteConfigService)),
      rateUsService(std::move(services.rateUsService)),
      instaContentService(std::move(services.instaContentService)),
      connectionService(std::move(services.connectionService)),
      networkService(std::move(services.networkService)),
      userService(std::move(services.userService)),
      heartHealthExportService(std::move(services.heartHealthExportService)),
      videoService(std::move(services.videoService)),
      courseService(std::move(services.courseService)),
      notificationService(std::move(services.notificationService)),
      healthKitService(std::move(services.healthKitService)),
      launchOptions(std::move(options)), serviceKeys_(std::move(installation.serviceKeys)),
      appSettings_(std::move(installation.appSettings)),
      makeSettingsServices_(std::move(installation.makeSettingsServices)),
      makeRouter_(std::move(installation.makeRouter)) {
    // serviceKeys() and appSettings() dereference these pointers without a test, so both must be
    // present from the start. The services themselves are not checked, since a container may be
    // given only some of them.
    assert(serviceKeys_ && appSettings_ && "the container needs the deployment's settings");
}

Dependencies::~Dependencies() = default;

bool Dependencies::isNewOnboardingFlow() {
    // The optional separates "not read yet" from a stored false. If the switch is missing at the
    // first read, false is kept, and a later settings update that turns it on does not change the
    // answer.
    if (!isNewOnboardingFlow_) {
        isNewOnboardingFlow_ =
            remoteConfigService->settings()->mediaSource()._newOnbAfterMeasurement.value_or(false);
    }
    return *isNewOnboardingFlow_;
}

void Dependencies::setupServices() {
    assert(makeSettingsServices_ && "no maker of the engine and coach services installed");
    // The maker sees the container before the results are stored: on the first call both late
    // services are still empty, on a repeated call they are the previous ones. The public
    // references follow the new pointers, while a shared_ptr copied earlier keeps the old service
    // alive.
    auto made = makeSettingsServices_(*this);
    healthMonitorService_ = std::move(made.healthMonitorService);
    aiCoachService_ = std::move(made.aiCoachService);
}

Router& Dependencies::_router() {
    if (!router_) {
        assert(makeRouter_ && "no router factory installed");
        // shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the container. router_
        // is set only once the factory returns, so a factory that itself called _router() would
        // start over instead of getting the router.
        router_ = makeRouter_(shared_from_this());
    }
    return *router_;
}

void Dependencies::identifyUser() {
    const auto& [userId, deviceId] = userService->authentication;
    Foundation::Console::shared().print("Identify user with UserId:" + userId +
                                        " && DeviceId:" + deviceId);
    AnalyticsService::shared()->setUser(userId, deviceId);
    Backend::PushService::shared()->login(userId);
    updateUserProperties();
    // Sent only from here, so calling updateUserProperties alone does not refresh it.
    AnalyticsService::shared()->setUserProperty(AnalyticsUserProperty::abBundleVideo("hrv_light"));
}

void Dependencies::updateUserProperties() {
    const auto analytics = AnalyticsService::shared();
    const auto set = [&](const AnalyticsUserProperty& property) {
        analytics->setUserProperty(property);
    };
    // Looks up the stored user on each call and gives nullopt when there is none. A missing user,
    // age or gender then sends no property at all, rather than a placeholder.
    const auto profile = [&]() -> std::optional<VitaluneUser> {
        if (const auto stored = userService->storedUserObject()) return VitaluneUser(*stored);
        return std::nullopt;
    };
    if (const auto user = profile(); user && user->age) set(AnalyticsUserProperty::userAge(*user->age));
    if (const auto user = profile(); user && user->gender) {
        set(AnalyticsUserProperty::userGender(*user->gender == Gender::male ? "male" : "female"));
    }
    const auto calendar = Foundation::Calendar::current();
    // Cutting today to its start makes the count the same at any hour. With an install date of 10
    // May 00:00, every moment of 13 May gives 3.
    const auto today = calendar.startOfDay(Foundation::Date::now());
    const auto days = calendar.dateComponents({Foundation::Calendar::Component::day},
                                              sessionService->installDate(), today);
    if (days.day) set(AnalyticsUserProperty::lifecycleCohort(*days.day));
    set(AnalyticsUserProperty::version(appVersion()));
    // Fetches the settings anew at each use, so these properties follow the settings in force now,
    // unlike the frozen answer of isNewOnboardingFlow.
    const auto settings = [&] { return remoteConfigService->settings()->mediaSource(); };
    set(AnalyticsUserProperty::chatsTesting(settings().isAIChatEnabled() ? "ai" : "off"));
    if (const auto typeView = settings()._typeView) set(AnalyticsUserProperty::typeView(*typeView));
    // A flag that is not set is reported as false, whereas the type view above is left out when it
    // is not set.
    const auto flag = [](const std::optional<bool>& value) { return value.value_or(false); };
    set(AnalyticsUserProperty::isAttDuringOnboardingEnabled(flag(settings()._isAttDuringOnboardingEnabled)));
    set(AnalyticsUserProperty::isWelcomeOnboardingEnabled(flag(settings()._isWelcomeOnboardingEnabled)));
    set(AnalyticsUserProperty::isDashboardCalendarEnabled(flag(settings()._isDashboardCalendarEnabled)));
    set(AnalyticsUserProperty::dashChartsClose(flag(settings()._dashChartsClose)));
    set(AnalyticsUserProperty::isSymptomsOnb(flag(settings()._isSymptomsOnb)));
    set(AnalyticsUserProperty::isSignupOnb(flag(settings()._isSignupOnb)));
    set(AnalyticsUserProperty::isSymptomsMeasure(flag(settings()._isSymptomsMeasure)));
    set(AnalyticsUserProperty::isSignupMeasure(flag(settings()._isSignupMeasure)));
    set(AnalyticsUserProperty::dashboardNewActivityMeasurementStyle(
        flag(settings()._dashboardNewActivityMeasurementStyle)));
    set(AnalyticsUserProperty::resultTutor(flag(settings()._resultTutor)));
    set(AnalyticsUserProperty::newResultCard(flag(settings()._newResultCard)));
    set(AnalyticsUserProperty::newResultCardTutor(flag(settings()._newResultCardTutor)));
    set(AnalyticsUserProperty::adsShown(flag(settings()._adsShown)));
}
