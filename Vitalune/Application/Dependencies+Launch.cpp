/*
 * Assembles the service container at launch: it reads the settings documents, sets up product
 * analytics and the hosted backend, makes the services and hands them over with an Installation.
 * The steps run once from top to bottom, because later services take earlier ones; the user and
 * remote config services feed several others. Settings failures end in defaults or an absent
 * address, not in a failed launch. The engine and coach services are not made during this pass:
 * the container receives a closure that makes them from its own services whenever it is called.
 */
#include "Vitalune/Application/Dependencies+Launch.hpp"

#include "AppTrackingTransparency/ATTrackingManager.hpp"
#include "Backend/Messaging.hpp"
#include "Backend/ServiceKeys.hpp"
#include "Backend/ProductAnalytics.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/FileManager.hpp"
#include "Foundation/ProcessInfo.hpp"
#include "Foundation/Shared.hpp"
#include "SocialKits/SocialKits.hpp"
#include "UIKit/UIDevice.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Navigation/FlowRouter.hpp"
#include "Vitalune/Services/AICoach/AICoachService.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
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
    // The closure holds its own copy of the answer and does not capture this object, which works
    // because convert is static. The reply may therefore arrive after the call has returned.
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
        // Reached only by a value outside the four named cases, which then counts as not yet
        // asked.
        return TrackingAuthorizationStatus::notDetermined;
    }
};

// Builds the path without looking at the disk, so a missing document shows up in the loader that
// opens it. For "App.json" the result is Settings/App.json under the main bundle's resource
// folder.
std::filesystem::path settingsResource(const std::string& name) {
    return Foundation::Bundle::main()->resourcePath() / "Settings" / name;
}

// The untracked secrets file: $VITALUNE_SECRETS, else "secrets.json" in the data folder.
std::filesystem::path secretsFile() {
    const auto environment = Foundation::ProcessInfo::processInfo().environment();
    // Being set is enough for the variable to win: an empty value gives an empty path, and the
    // data folder is not tried.
    if (const auto found = environment.find("VITALUNE_SECRETS"); found != environment.end()) {
        return found->second;
    }
    return std::filesystem::path(Foundation::NSHomeDirectory()) / "secrets.json";
}

// A settings document that cannot be read is reported (without any value) and its defaults
// stand in, so that the app still starts and shows what it can.
template <class T, class Load> T loadSettings(const char* name, Load load) {
    // T must be default constructible, since T{} is the fallback. The exception's text goes to the
    // console, so a loader's messages must not quote the values it read. An exception not derived
    // from std::exception passes through to the caller.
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
    // An empty variable counts as unset here, and the search goes on to the file.
    if (const auto found = environment.find("VITALUNE_SERVER_URL");
        found != environment.end() && !found->second.empty())
        return found->second;
    const auto file = std::filesystem::path(Foundation::NSHomeDirectory()) / "server.json";
    // A missing file is a normal state and gives no address. A file that exists but cannot be read
    // throws instead, and loadServerSettings reports it and drops the address.
    if (!std::filesystem::exists(file)) return std::nullopt;
    return ServerSettings::loadAddress(file);
}

// The coach function's full address, a setting of this installation: $VITALUNE_COACH_URL, else
// the "coachFunctionURL" of the server settings resource; none without either. The service
// checks its form.
std::optional<std::string> coachFunctionAddress() {
    const auto environment = Foundation::ProcessInfo::processInfo().environment();
    // A set variable is returned as it is, even when empty, and the resource is then not opened.
    if (const auto found = environment.find("VITALUNE_COACH_URL"); found != environment.end())
        return found->second;
    try {
        std::ifstream in(settingsResource("Server.json"));
        // A file that cannot be opened leaves the stream with nothing to read, so parse throws and
        // the case is reported like malformed JSON. A missing key or a value that is not a string
        // is not reported; it simply gives no address.
        const auto document = nlohmann::json::parse(in);
        if (const auto found = document.find("coachFunctionURL");
            found != document.end() && found->is_string())
            return found->get<std::string>();
    } catch (const std::exception& error) {
        Console::shared().print(std::string("Settings Server.json not usable: ") + error.what());
    }
    return std::nullopt;
}

// Works in two steps: the resource, or its fallback, gives the base settings, then the
// installation's own address is laid over them. Both steps catch their errors, so the caller gets
// usable settings even when both fail.
ServerSettings loadServerSettings() {
    ServerSettings settings;
    try {
        settings = ServerSettings::load(settingsResource("Server.json"));
    } catch (const std::exception& error) {
        Console::shared().print(std::string("Settings Server.json not usable: ") + error.what());
        // The fallback has no server address, but the next step can still supply one from the
        // environment or the data folder.
        settings = ServerSettings::make(std::nullopt, "com.vitalune", fallbackReachabilityHost);
    }
    try {
        // The result is built anew from the address and three carried-over fields, so a further
        // setting read from the resource would be lost here unless it is passed on too.
        if (const auto address = serverAddress())
            return ServerSettings::make(*address, settings.errorDomain, settings.reachabilityHost,
                                        settings.requestTimeout);
    } catch (const std::exception& error) {
        // What is wrong is said, never the address itself; the app then stays offline.
        Console::shared().print(std::string("Server address not usable: ") + error.what());
        // Clears an address the resource may have given as well. If the resource names one server
        // and the override for another fails, the app uses neither, instead of quietly talking to
        // the wrong one.
        settings.baseURL.reset();
    }
    return settings;
}

// The engine and coach services, over the container's services as they stand.
Dependencies::SettingsServices makeSettingsServices(const Dependencies& container) {
    // Takes the user, network, session and remote config services from the container, so they must
    // be in place before the call. The coach address is looked up afresh each time, so a later
    // call sees a changed resource.
    return {
        .healthMonitorService =
            HealthMonitor::Service::make(container.userService, container.networkService,
                                         container.sessionService, container.remoteConfigService),
        .aiCoachService = AICoachService::make(container.userService, container.remoteConfigService,
                                               coachFunctionAddress()),
    };
}

// Handed to the session's tracking config as a plain callback. It looks up the shared analytics
// service when called and so holds no reference of its own.
void trackTrackingTapped(const std::string& tapped) {
    AnalyticsService::shared()->track(AnalyticsEvent::appTrackingTransparency(
        AnalyticsAppTrackingTransparencyEvent::tapped(tapped)));
}

} // namespace

std::shared_ptr<Dependencies>
makeDependencies(std::optional<Dependencies::LaunchOptions> launchOptions,
                 LaunchAdjustments adjustments) {
    auto& console = Console::shared();
    console.print("Project directory: " + Foundation::NSHomeDirectory());
    console.print("Device info: " + Device::modelDescription() + ", iOS" +
                  UIDevice::current()->systemVersion() +
                  ", idfv:" + Device::vendorIdentifier().value_or("unknown") +
                  ", wideCamera: " + (Device::isWideCameraActive() ? "true" : "false"));
    // The keys are constant and shared: the notification service reads the same loaded set that
    // the container receives.
    const auto serviceKeys = std::make_shared<const Backend::ServiceKeys>(
        loadSettings<Backend::ServiceKeys>("ServiceKeys.json", [] {
            // Two files go into one result. If load throws, whichever file was the cause, the keys
            // are all defaults and nothing read from the other file is kept.
            return Backend::ServiceKeys::load(settingsResource("ServiceKeys.json"), secretsFile());
        }));
    const auto appSettings = std::make_shared<const AppSettings>(loadSettings<AppSettings>(
        "App.json", [] { return AppSettings::load(settingsResource("App.json"), secretsFile()); }));
    const auto serverSettings = loadServerSettings();

    const auto productAnalytics = AnalyticsService::shared()->productAnalytics;
    // 600000 ms is 600 s, or ten minutes. It is set first so that the interval is already in place
    // when the key is handed over.
    productAnalytics->setMinTimeBetweenSessionsMillis(600000);
    productAnalytics->initializeApiKey(serviceKeys->productAnalyticsAPIKey);
    Dependencies::Services services;
    services.connectionService = ConnectionService::make(serverSettings.reachabilityHost);
    // The check allows a second assembly in the same process, as when tests build several
    // containers, without configuring the backend twice.
    if (!Backend::App::isConfigured()) Backend::App::configure();
    services.userService = Foundation::makeShared<UserService>([](bool registered) {
        AnalyticsService::shared()->setUserProperty(AnalyticsUserProperty::registeredUser(registered));
    });
    // An alias into services, not a copy of the pointer. It follows any change of that member and
    // is of no use once services has been moved at the end.
    const auto& userService = services.userService;
    services.networkService = Foundation::makeShared<NetworkService>(userService, serverSettings);
    services.sessionService = Foundation::makeShared<SessionService>(
        Foundation::makeShared<SessionAppTrackingTransparencyConfig>(
            Foundation::makeShared<SystemTrackingAuthorization>(), trackTrackingTapped));
    services.firebaseLoginService = Foundation::makeShared<FirebaseLoginService>();
    services.remoteConfigService = RemoteConfigService::make(
        Foundation::makeShared<StandardRemoteConfigSession>(), analyticsUserPropertySink());
    const auto& remoteConfigService = services.remoteConfigService;
    services.rateUsService =
        Foundation::makeShared<RateUsService>(remoteConfigService, services.sessionService);
    SocialKits::SocialNetworkKit::shared()->setDataProcessingOptions({""}, 0, 0);
    services.instaContentService = InstaContentService::make(remoteConfigService, userService);
    // Set after the app settings are loaded and before the container exists, so whoever gets the
    // service from the container finds the prefix in place.
    services.instaContentService->downloadService->queueNamePrefix =
        appSettings->reverseDomainPrefix;
    services.heartHealthExportService = Foundation::makeShared<HeartHealthExportService>();
    services.videoService =
        Foundation::makeShared<VideoService>(Foundation::makeShared<VideoPreloaderService>());
    services.courseService = Foundation::makeShared<CourseService>();
    services.notificationService =
        NotificationService::make(remoteConfigService, userService, *serviceKeys);
    services.healthKitService = HealthKitService::make(userService);
    // Runs when all services in the struct are made. A fake put in here reaches the container, but
    // services built earlier keep what they were given: replacing the user service leaves the
    // network service with the first one.
    if (adjustments.services) adjustments.services(services);

    // Designated initializers must follow the order in which the fields are declared, so keep this
    // order when adding one.
    Dependencies::Installation installation{
        .serviceKeys = serviceKeys,
        .appSettings = appSettings,
        .makeSettingsServices =
            [adjust = std::move(adjustments.settingsServices)](const Dependencies& container) {
                // Works on the container passed at call time, so services replaced by the
                // adjustment above are the ones used. The second adjustment runs on every call,
                // which keeps a fake in place when the services are made again.
                auto made = makeSettingsServices(container);
                if (adjust) adjust(made);
                return made;
            },
        .makeRouter = makeFlowRouter,
    };
    // The services move into the container here; neither services nor the aliases into it may be
    // read afterwards.
    return Foundation::makeShared<Dependencies>(std::move(launchOptions), std::move(services),
                                                std::move(installation));
}
