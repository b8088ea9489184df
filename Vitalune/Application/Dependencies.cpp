/*
 * Builds the service container in its constructor and later feeds analytics from it. Settings come
 * first, then product analytics and the hosted backend, with the services ordered so that each is
 * made after those it is given. setupServices fills the two remaining service pointers from what
 * the constructor made. identifyUser passes on the user's identity before it calls
 * updateUserProperties, which turns the stored profile, the install date and the remote settings
 * into properties on the shared analytics service. The helpers ahead of the constructor turn
 * settings failures into defaults or absent values.
 */
#include "Vitalune/Application/Dependencies.hpp"

#include "AppTrackingTransparency/ATTrackingManager.hpp"
#include "Backend/Messaging.hpp"
#include "Backend/ProductAnalytics.hpp"
#include "Backend/PushService.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/FileManager.hpp"
#include "Foundation/ProcessInfo.hpp"
#include "Foundation/Shared.hpp"
#include "SocialKits/SocialKits.hpp"
#include "UIKit/UIDevice.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Bundle+AppVersion.hpp"
#include "Vitalune/Services/AICoach/AICoachService.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"
#include "Vitalune/Services/Course/CourseService.hpp"
#include "Vitalune/Services/FirebaseLogin/FirebaseLoginService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+DownloadService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/Notification/NotificationService.hpp"
#include "Vitalune/Services/RateUs/RateUsService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"
#include "Vitalune/Services/RemoteConfig/SessionAppTrackingTransparencyConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Vitalune/Services/Video/VideoPreloaderService.hpp"
#include "Vitalune/Services/Video/VideoService.hpp"

#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using Foundation::Console;

// The system's tracking prompt for the tracking record.
class SystemTrackingAuthorization final : public TrackingAuthorizationProvider {
public:
    [[nodiscard]] TrackingAuthorizationStatus status() const override {
        return convert(ATTrackingManager::trackingAuthorizationStatus());
    }
    // The system's reply is translated before it is passed on. Only the answer is captured, by
    // copy, so the prompt does not depend on this object still being alive when the user decides.
    void request(std::function<void(TrackingAuthorizationStatus)> answer) override {
        ATTrackingManager::requestTrackingAuthorization(
            [answer](ATTrackingManagerAuthorizationStatus status) { answer(convert(status)); });
    }

private:
    static TrackingAuthorizationStatus convert(ATTrackingManagerAuthorizationStatus status) {
        switch (status) {
        case ATTrackingManagerAuthorizationStatus::notDetermined:
            return TrackingAuthorizationStatus::notDetermined;
        case ATTrackingManagerAuthorizationStatus::restricted:
            return TrackingAuthorizationStatus::restricted;
        case ATTrackingManagerAuthorizationStatus::denied: return TrackingAuthorizationStatus::denied;
        case ATTrackingManagerAuthorizationStatus::authorized:
            return TrackingAuthorizationStatus::authorized;
        }
        // A status the switch does not name is treated as undetermined, neither as consent nor as
        // refusal.
        return TrackingAuthorizationStatus::notDetermined;
    }
};

// Only joins names; whether the document exists is found out by whoever opens it.
std::filesystem::path settingsResource(const std::string& name) {
    return Foundation::Bundle::main()->resourcePath() / "Settings" / name;
}

// The untracked secrets file: $VITALUNE_SECRETS, else "secrets.json" in the data folder.
std::filesystem::path secretsFile() {
    const auto environment = Foundation::ProcessInfo::processInfo().environment();
    // The variable takes precedence whenever it is present, even with an empty value; the data
    // folder serves only when it is absent.
    if (const auto found = environment.find("VITALUNE_SECRETS"); found != environment.end()) {
        return found->second;
    }
    return std::filesystem::path(Foundation::NSHomeDirectory()) / "secrets.json";
}

// A settings document that cannot be read is reported (without any value) and its defaults
// stand in, so that the app still starts and shows what it can.
template <class T, class Load> T loadSettings(const char* name, Load load) {
    // The load runs inside the try, so callers pass a closure and not a finished value. On failure
    // the whole document falls back to T{}; there is no partly filled result. The message from
    // what() is printed, so loaders must keep values out of it.
    try {
        return load();
    } catch (const std::exception& error) {
        Console::shared().print(std::string("Settings ") + name + " not usable: " + error.what());
        return T{};
    }
}

// The public host whose reachability is watched when the settings resource cannot be used.
constexpr const char* fallbackReachabilityHost = "example.com";

// The REST server's address, a setting of this installation: $VITALUNE_SERVER_URL, else the
// "serverBaseURL" of "server.json" in the data folder; none (the app runs offline) without
// either. Throws ServerSettingsError for a file that cannot be read.
std::optional<std::string> serverAddress() {
    const auto environment = Foundation::ProcessInfo::processInfo().environment();
    // Both conditions matter: a variable that is set but empty falls through to the file, as if it
    // were not there.
    if (const auto found = environment.find("VITALUNE_SERVER_URL");
        found != environment.end() && !found->second.empty())
        return found->second;
    const auto file = std::filesystem::path(Foundation::NSHomeDirectory()) / "server.json";
    // Tells "no file", which is allowed and gives no address, from "bad file", which throws out of
    // loadAddress to the handler in loadServerSettings.
    if (!std::filesystem::exists(file)) return std::nullopt;
    return ServerSettings::loadAddress(file);
}

// The coach function's full address, a setting of this installation: $VITALUNE_COACH_URL, else
// the "coachFunctionURL" of the server settings resource; none without either. The service
// checks its form.
std::optional<std::string> coachFunctionAddress() {
    const auto environment = Foundation::ProcessInfo::processInfo().environment();
    // Unlike the server address, an empty value is not skipped here: it is returned and the
    // resource is left unread.
    if (const auto found = environment.find("VITALUNE_COACH_URL"); found != environment.end())
        return found->second;
    try {
        std::ifstream in(settingsResource("Server.json"));
        // Parsing also covers the missing file, since a stream that failed to open yields no JSON
        // and parse throws. Errors are logged and end in no address.
        const auto document = nlohmann::json::parse(in);
        // Looked up with find and checked for type, so an absent or non-string entry gives no
        // address without raising an exception.
        if (const auto found = document.find("coachFunctionURL");
            found != document.end() && found->is_string())
            return found->get<std::string>();
    } catch (const std::exception& error) {
        Console::shared().print(std::string("Settings Server.json not usable: ") + error.what());
    }
    return std::nullopt;
}

// The resource is read first because the override needs its error domain, reachability host and
// timeout. For example, a resource with its own timeout and an address from the environment give
// settings with that address and that timeout.
ServerSettings loadServerSettings() {
    ServerSettings settings;
    try {
        settings = ServerSettings::load(settingsResource("Server.json"));
    } catch (const std::exception& error) {
        Console::shared().print(std::string("Settings Server.json not usable: ") + error.what());
        // Leaves the address empty but still names a host to watch, which the constructor needs
        // for the connection service.
        settings = ServerSettings::make(std::nullopt, "com.vitalune", fallbackReachabilityHost);
    }
    try {
        if (const auto address = serverAddress())
            return ServerSettings::make(*address, settings.errorDomain, settings.reachabilityHost,
                                        settings.requestTimeout);
    } catch (const std::exception& error) {
        // What is wrong is said, never the address itself; the app then stays offline.
        Console::shared().print(std::string("Server address not usable: ") + error.what());
        // A failed override also removes the resource's address, if it had one, so a mistyped
        // setting cannot send requests to a different server. Without an override, the settings
        // are returned as the first step left them.
        settings.baseURL.reset();
    }
    return settings;
}

// Passed by name to the tracking config in the constructor; the analytics service is fetched at
// the time of the tap.
void trackTrackingTapped(const std::string& tapped) {
    AnalyticsService::shared()->track(AnalyticsEvent::appTrackingTransparency(
        AnalyticsAppTrackingTransparencyEvent::tapped(tapped)));
}

} // namespace

// No service is handed the container itself, only the other services it needs. shared_from_this
// cannot be used in here, because no shared pointer owns the object until the constructor has
// finished.
Dependencies::Dependencies(std::optional<LaunchOptions> options) {
    auto& console = Console::shared();
    console.print("Project directory: " + Foundation::NSHomeDirectory());
    console.print("Device info: " + Device::modelDescription() + ", iOS" +
                  UIDevice::current()->systemVersion() +
                  ", idfv:" + Device::vendorIdentifier().value_or("unknown") +
                  ", wideCamera: " + (Device::isWideCameraActive() ? "true" : "false"));
    // Both settings members are filled before anything reads them: the analytics key, the download
    // queue prefix and the notification service below depend on them.
    serviceKeys_ = loadSettings<Backend::ServiceKeys>("ServiceKeys.json", [] {
        return Backend::ServiceKeys::load(settingsResource("ServiceKeys.json"), secretsFile());
    });
    appSettings_ = loadSettings<AppSettings>("App.json", [] {
        return AppSettings::load(settingsResource("App.json"), secretsFile());
    });
    const auto serverSettings = loadServerSettings();

    const auto productAnalytics = AnalyticsService::shared()->productAnalytics;
    // Ten minutes (600000 ms), set before the key is handed over.
    productAnalytics->setMinTimeBetweenSessionsMillis(600000);
    productAnalytics->initializeApiKey(serviceKeys_.productAnalyticsAPIKey);
    connectionService = ConnectionService::make(serverSettings.reachabilityHost);
    launchOptions = std::move(options);
    // Configures the backend only if that has not happened yet in this process, so making another
    // container does not repeat it.
    if (!Backend::App::isConfigured()) Backend::App::configure();
    // The callback captures nothing, so the user service holds no pointer back to the container.
    userService = Foundation::makeShared<UserService>([](bool registered) {
        AnalyticsService::shared()->setUserProperty(AnalyticsUserProperty::registeredUser(registered));
    });
    networkService = Foundation::makeShared<NetworkService>(userService, serverSettings);
    sessionService = Foundation::makeShared<SessionService>(
        Foundation::makeShared<SessionAppTrackingTransparencyConfig>(
            Foundation::makeShared<SystemTrackingAuthorization>(), trackTrackingTapped));
    firebaseLoginService = Foundation::makeShared<FirebaseLoginService>();
    // Made ahead of the rate, content and notification services, which take it as an argument;
    // moving it below them would hand them an empty pointer.
    remoteConfigService = RemoteConfigService::make(
        Foundation::makeShared<StandardRemoteConfigSession>(), analyticsUserPropertySink());
    rateUsService = Foundation::makeShared<RateUsService>(remoteConfigService, sessionService);
    SocialKits::SocialNetworkKit::shared()->setDataProcessingOptions({""}, 0, 0);
    instaContentService = InstaContentService::make(remoteConfigService, userService);
    // Must stay after both the content service and the app settings are made. If App.json could
    // not be used, this is the prefix of a default AppSettings.
    instaContentService->downloadService->queueNamePrefix = appSettings_.reverseDomainPrefix;
    heartHealthExportService = Foundation::makeShared<HeartHealthExportService>();
    videoService =
        Foundation::makeShared<VideoService>(Foundation::makeShared<VideoPreloaderService>());
    courseService = Foundation::makeShared<CourseService>();
    notificationService = NotificationService::make(remoteConfigService, userService, serviceKeys_);
    healthKitService = HealthKitService::make(userService);
}

// Members are released in reverse order of their declaration in the class, not of the assignments
// above: router_ goes before aiCoachService, and firebaseLoginService goes last.
Dependencies::~Dependencies() = default;

bool Dependencies::isNewOnboardingFlow() {
    if (!isNewOnboardingFlow_) {
        // The answer is fixed by the first call. If the switch is unset then, false is stored and
        // stays, even if a later fetch turns it on, so calling this too early settles the flow too
        // early.
        isNewOnboardingFlow_ =
            remoteConfigService->settings()->mediaSource()._newOnbAfterMeasurement.value_or(false);
    }
    return *isNewOnboardingFlow_;
}

void Dependencies::setupServices() {
    // Uses pointers set by the constructor. A further call replaces both members, while code that
    // kept an earlier pointer goes on with the earlier instance, so read them from the container
    // after each call.
    healthMonitorService = HealthMonitor::Service::make(userService, networkService, sessionService,
                                                        remoteConfigService);
    aiCoachService = AICoachService::make(userService, remoteConfigService, coachFunctionAddress());
}

void Dependencies::identifyUser() {
    // The names are bound by reference to the user service's pair, not copied, so they follow any
    // change made to it while this method runs.
    const auto& [userId, deviceId] = userService->authentication;
    Console::shared().print("Identify user with UserId:" + userId + " && DeviceId:" + deviceId);
    // The identity is set before the properties, so that those sent below come after the change of
    // user.
    AnalyticsService::shared()->setUser(userId, deviceId);
    Backend::PushService::shared()->login(userId);
    updateUserProperties();
    // A constant, unlike the properties set from the remote settings just before.
    AnalyticsService::shared()->setUserProperty(AnalyticsUserProperty::abBundleVideo("hrv_light"));
}

void Dependencies::updateUserProperties() {
    const auto analytics = AnalyticsService::shared();
    const auto set = [&](const AnalyticsUserProperty& property) {
        analytics->setUserProperty(property);
    };
    // Reads the stored user afresh on each call and gives none when nothing is stored, in which
    // case age and gender are both skipped.
    const auto profile = [&]() -> std::optional<VitaluneUser> {
        if (const auto stored = userService->storedUserObject()) return VitaluneUser(*stored);
        return std::nullopt;
    };
    // The copy made in the if statement lives through its body, so the age is still valid when it
    // is read. Without an age, no property is sent.
    if (const auto user = profile(); user && user->age) set(AnalyticsUserProperty::userAge(*user->age));
    // Anything other than Gender::male is sent as "female", so a new case in Gender would need its
    // own branch here.
    if (const auto user = profile(); user && user->gender) {
        set(AnalyticsUserProperty::userGender(*user->gender == Gender::male ? "male" : "female"));
    }
    const auto calendar = Foundation::Calendar::current();
    // Cutting today back to midnight keeps the cohort from changing in the course of a day. With
    // an install date of Monday at midnight, Thursday at 15:00 becomes Thursday at midnight and
    // gives 3.
    const auto today = calendar.startOfDay(Foundation::Date::now());
    const auto days = calendar.dateComponents({Foundation::Calendar::Component::day},
                                              sessionService->installDate(), today);
    // Tests whether a count is present, not whether it differs from zero, so the day of the
    // install is reported as 0.
    if (days.day) set(AnalyticsUserProperty::lifecycleCohort(*days.day));
    set(AnalyticsUserProperty::version(appVersion()));
    // Fetches the settings at each use instead of keeping one copy, so each property reflects the
    // settings in force when it is set.
    const auto settings = [&] { return remoteConfigService->settings()->mediaSource(); };
    set(AnalyticsUserProperty::chatsTesting(settings().isAIChatEnabled() ? "ai" : "off"));
    // Sent only when the setting has a value; if it is later withdrawn, nothing is sent to replace
    // the earlier one.
    if (const auto typeView = settings()._typeView) set(AnalyticsUserProperty::typeView(*typeView));
    // Unset counts as false, and the flags below are sent on every run. A switch that was on and
    // is then removed is therefore reported as false, but analytics cannot tell unset from
    // switched off.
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
