#pragma once
// A fresh process on the simulated clock with a key window whose root is a navigation stack, and
// a host flow owning that stack for the flows under test to be shown over or pushed on. English
// texts on an iPhone 13 Pro (a notch) unless a test asks for another phone. The remote settings a
// flow reads come from the built-in document with a test's values laid over it. At the end every
// text the screens laid out must have had its glyphs.

#include "Backend/RemoteConfig.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Core/UI/UIViewController+TopMost.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessViewController.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "ScreenContainerTestSupport.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace screen_host {

// The built-in remote settings document with `organic` laid over its "organic" values and
// `remote` beside them.
inline nlohmann::json remoteDocument(const nlohmann::json& organic = nlohmann::json::object(),
                                     const nlohmann::json& remote = nlohmann::json::object()) {
    std::ifstream in(std::filesystem::path(Foundation::Bundle::main()->resourcePath()) /
                     "RemoteConfig" / "RemoteConfigDefaults.json");
    auto document = nlohmann::json::parse(in);
    document["organic"].update(organic);
    document.update(remote);
    return document;
}

// The remote settings service over remoteDocument(organic, remote); its fetches fail (offline),
// so these values stay.
inline std::shared_ptr<RemoteConfigService>
remoteSettings(const nlohmann::json& organic = nlohmann::json::object(),
               const nlohmann::json& remote = nlohmann::json::object()) {
    Backend::RemoteConfig::Seams seams;
    seams.fetchError = Backend::RemoteConfigError{"offline"};
    Backend::RemoteConfig::shared()->setSeams(seams);
    auto service = RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
    const auto document = remoteDocument(organic, remote);
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    service->remoteConfig()->setDefaults(std::move(values));
    return service;
}

// The console lines of texts with a character no font draws (the text layout logs each).
[[nodiscard]] inline int missingGlyphLines() {
    int count = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        count += line.find("Text: no font draws") != std::string::npos;
    return count;
}

// The number of analytics events whose line contains `part`.
[[nodiscard]] inline int trackedEvents(const std::string& part) {
    int count = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find(part) != std::string::npos) ++count;
    return count;
}

// Whether a console line contains `part`.
[[nodiscard]] inline bool consoleContains(const std::string& part) {
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// The engine service as the app makes it over the container's user, server, session and remote
// settings (without a server nothing is synchronised), and no coach service; for a container's
// setupServices().
inline Dependencies::SettingsServices engineService(const Dependencies& container) {
    return {
        .healthMonitorService =
            HealthMonitor::Service::make(container.userService, container.networkService,
                                         container.sessionService,
                                         container.remoteConfigService),
        .aiCoachService = nullptr,
    };
}

// A fresh process (on the simulated clock unless asked) and a container of the services a
// screen's model reads, the engine set up when `engine` is given. Ends the process at the end.
class ScreenServices {
public:
    explicit ScreenServices(
        const std::function<Dependencies::Services()>& services,
        std::function<Dependencies::SettingsServices(const Dependencies&)> engine = {},
        Foundation::ClockMode clockMode = Foundation::ClockMode::simulated) {
        Foundation::ProcessOptions process;
        process.clockMode = clockMode;
        Foundation::Process::launch(process);
        Foundation::Console::shared().setEcho(false);
        const bool setUp = static_cast<bool>(engine);
        container_ = makeScreenContainer(services(), std::move(engine));
        if (setUp) container_->setupServices();
        Foundation::RunLoop::main().runUntilIdle();
    }
    ~ScreenServices() {
        container_.reset();
        Foundation::Process::terminate();
    }
    ScreenServices(const ScreenServices&) = delete;
    ScreenServices& operator=(const ScreenServices&) = delete;

    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    static void runUntilIdle() { Foundation::RunLoop::main().runUntilIdle(); }

    [[nodiscard]] Dependencies& dependencies() const { return *container_; }
    [[nodiscard]] const std::shared_ptr<Dependencies>& container() const { return container_; }
    // The engine's measurement store.
    [[nodiscard]] const std::shared_ptr<HealthMonitor::Private::StorageSystemService>&
    storage() const {
        return dependencies().healthMonitorService->storageService();
    }

private:
    std::shared_ptr<Dependencies> container_;
};

// The flow that owns the window's navigation stack: the parent of the flows under test.
class HostCoordinator final : public BaseCoordinator {
public:
    HostCoordinator(std::shared_ptr<Dependencies> dependencies,
                    std::shared_ptr<UINavigationController> navigation)
        : BaseCoordinator(std::move(dependencies)), navigation_(std::move(navigation)) {}

protected:
    std::shared_ptr<UIViewController> createViewController() override { return navigation_; }

private:
    std::shared_ptr<UINavigationController> navigation_;
};

struct HostOptions {
    std::string machineIdentifier = "iPhone14,2";
    // The whole device when a test needs another than the default notched phone.
    std::optional<UIDeviceProfile> device;
    std::string locale = "en_US";
};

// Launches a new process and shows the window; `services` make the container the flows read
// (with the bundle's deployment settings), the engine set up when `engine` is given.
class ScreenHost {
public:
    explicit ScreenHost(
        const std::function<Dependencies::Services()>& services, const HostOptions& options = {},
        std::function<Dependencies::SettingsServices(const Dependencies&)> engine = {}) {
        Foundation::ProcessOptions process;
        process.machineIdentifier = options.machineIdentifier;
        Foundation::Process::launch(process);
        Foundation::Console::shared().setEcho(false);
        if (options.device) UIDevice::current()->setProfile(*options.device);
        Foundation::Locale::setCurrent(Foundation::Locale(options.locale));
        const bool setUp = static_cast<bool>(engine);
        container = makeScreenContainer(services ? services() : Dependencies::Services{},
                                        std::move(engine), bundledAppSettings());
        if (setUp) container->setupServices();
        window = Foundation::makeShared<UIWindow>();
        root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        host = make<HostCoordinator>(container, navigation);
        (void)host->controller();
        settle();
    }
    ~ScreenHost() {
        EXPECT_EQ(missingGlyphLines(), 0) << "a text with a character no font draws";
        host.reset();
        navigation.reset();
        root.reset();
        window.reset();
        container.reset();
        Foundation::Process::terminate();
    }
    ScreenHost(const ScreenHost&) = delete;
    ScreenHost& operator=(const ScreenHost&) = delete;

    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    static void runUntilIdle() { Foundation::RunLoop::main().runUntilIdle(); }
    // Runs what is due and lays the window out.
    static void settle() {
        runUntilIdle();
        UIWindow::keyWindow()->layoutIfNeeded();
    }
    [[nodiscard]] static std::shared_ptr<UIViewController> top() {
        return topMostViewController(UIWindow::keyWindow()->rootViewController());
    }
    [[nodiscard]] static int events(const std::string& part) { return trackedEvents(part); }
    [[nodiscard]] static std::vector<std::string> lines() {
        return Foundation::Console::shared().lines();
    }
    // Whether a console line starts with `prefix`.
    [[nodiscard]] static bool logged(const std::string& prefix) {
        const auto all = lines();
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
    // The readiness screen on top, in its navigation controller.
    [[nodiscard]] static std::shared_ptr<ReadinessViewController> readinessOnTop() {
        auto screen = top();
        if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen))
            screen = navigation->viewControllers().front();
        return std::dynamic_pointer_cast<ReadinessViewController>(screen);
    }
    // The result screen on top, alone or in its navigation controller.
    [[nodiscard]] static std::shared_ptr<HRVResultViewController> resultOnTop() {
        auto screen = top();
        if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen))
            if (!navigation->viewControllers().empty()) screen = navigation->viewControllers().front();
        return std::dynamic_pointer_cast<HRVResultViewController>(screen);
    }

    std::shared_ptr<Dependencies> container;
    std::shared_ptr<UIWindow> window;
    // The root of the navigation stack, under everything the tests show.
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<HostCoordinator> host;
};

// A camera measurement of 70 bpm taken `secondsAgo` before now, stored under `id`.
inline HealthVariability record(const std::string& id, double secondsAgo) {
    HealthVariability item;
    item.id = id;
    item.date = Foundation::Date::now().addingTimeInterval(-secondsAgo);
    item.bpm.mean = 70;
    item.bpm.rrIntervals.assign(40, 850);
    item.bpm.rrBpmIntervals.assign(40, 60000.0 / 850);
    item.bio.energy = 60;
    item.bio.stress = 40;
    item.source.monitor = HMHealthVariability::Source::Monitor::ppg;
    return item;
}

// Brings `view` to the middle of every scroll view holding it (in code, innermost first, within
// the content), then taps it. What is still queued (cards shown or hidden) lands first, so the
// offsets are worked out on the column as it stands.
inline void tapPanel(const std::shared_ptr<UIView>& view) {
    ScreenHost::settle();
    for (auto holder = view->superview(); holder; holder = holder->superview()) {
        const auto scroll = std::dynamic_pointer_cast<UIScrollView>(holder);
        if (!scroll) continue;
        const auto frame = view->convert(view->bounds(), scroll.get());
        const auto size = scroll->bounds().size;
        const auto low = scroll->minimumContentOffset();
        const auto high = scroll->maximumContentOffset();
        scroll->setContentOffset({std::clamp(frame.midX() - size.width / 2, low.x, high.x),
                                  std::clamp(frame.midY() - size.height / 2, low.y, high.y)});
        ScreenHost::settle();
    }
    if (const auto reason = UIInput::unreachableReason(*view)) FAIL() << *reason;
    UIInput::tap(view);
    ScreenHost::settle();
}

// Stores the health store's "acceptedPermission" as given; none removes it (never offered).
inline void storeAcceptedPermission(const Dependencies& container, std::optional<bool> accepted) {
    const auto& defaults = container.healthKitService->userDefaults;
    if (accepted)
        defaults->set(*accepted, HealthKitService::acceptedPermissionKey);
    else
        defaults->removeObject(HealthKitService::acceptedPermissionKey);
}

// How a child flow is shown: its modal transition, "push" for a pushed flow.
inline std::string shownAs(const std::shared_ptr<BaseCoordinator>& child) {
    std::ostringstream text;
    if (const auto modal = std::dynamic_pointer_cast<ModalCoordinator>(child))
        text << modal->modalTransition();
    else if (std::dynamic_pointer_cast<NavigationCoordinator>(child))
        text << "push";
    else if (child->transition())
        text << *child->transition();
    return text.str();
}

// The children of `parent` that were not among `before`.
inline std::vector<std::shared_ptr<BaseCoordinator>>
newChildren(const BaseCoordinator& parent, const std::set<Foundation::UUID>& before) {
    std::vector<std::shared_ptr<BaseCoordinator>> added;
    for (const auto& [id, child] : parent.childCoordinators())
        if (!before.contains(id)) added.push_back(child);
    return added;
}

inline std::set<Foundation::UUID> childIds(const BaseCoordinator& parent) {
    std::set<Foundation::UUID> ids;
    for (const auto& [id, child] : parent.childCoordinators()) ids.insert(id);
    return ids;
}

} // namespace screen_host
