#pragma once
// The app launched straight onto its main screen over a fresh sandbox on the simulated clock,
// with the remote settings, the device and the camera permission a test asks for. Test support
// for the main-screen tests.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreHelpViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressViewController.hpp"
#include "../Application/LaunchHarness.hpp"
#include "../Screens/ScreenHostTestSupport.hpp"

#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Core/UI/UIViewController+TopMost.hpp"
#include "Vitalune/Screens/Main/MainCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "Vitalune/Screens/Placeholder/MainFlows.hpp"
#include "Vitalune/Screens/Main/MainViewController.hpp"
#include "Vitalune/Screens/Main/TabBarConfiguration/Appearance/TabBarView.hpp"
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderViewController.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace main_harness {

using launch_harness::Launch;

struct MainOptions {
    // Values laid over the built-in "organic" settings.
    nlohmann::json organic = nlohmann::json::object();
    // Further remote values beside "organic" (the insights catalogue, for one).
    nlohmann::json remote = nlohmann::json::object();
    std::string machineIdentifier = "iPhone14,2";
    // The whole device (screen, safe area, machine identifier) when a test needs another than
    // the default notched phone; its machine identifier replaces `machineIdentifier`.
    std::optional<UIDeviceProfile> device;
    AVAuthorizationStatus camera = AVAuthorizationStatus::authorized;
    bool acceptedConsent = true;
    // English, so the coach chat can run in its AI mode.
    std::string locale = "en_US";
    // Live: real threads for the background queues, and waits take real time.
    Foundation::ClockMode clockMode = Foundation::ClockMode::simulated;
    // The fakes the container is made with.
    LaunchAdjustments adjustments;
};

// The options of a launch that opens no measurement at start-up.
inline MainOptions withoutStartupMeasurement() {
    MainOptions options;
    options.organic = {{"startup_measurement", "none"}};
    return options;
}

inline std::string remoteDocument(const nlohmann::json& organic,
                                  const nlohmann::json& remote = nlohmann::json::object()) {
    return screen_host::remoteDocument(organic, remote).dump();
}

// Launches a new process and the app in it; the main screen is up when the constructor returns.
class MainApp {
public:
    explicit MainApp(const MainOptions& options = {}) {
        Foundation::ProcessOptions process;
        process.machineIdentifier = options.machineIdentifier;
        process.clockMode = options.clockMode;
        Foundation::Process::launch(process);
        if (options.device) UIDevice::current()->setProfile(*options.device);
        Foundation::Locale::setCurrent(Foundation::Locale(options.locale));
        AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, options.camera);
        const auto standard = Foundation::UserDefaults::standard();
        standard->set(true, "passedOnboarding");
        launch_harness::LaunchOptions launch;
        launch.remoteDocument = remoteDocument(options.organic, options.remote);
        launch.adjustments = options.adjustments;
        app = std::make_unique<Launch>(launch);
        if (options.acceptedConsent)
            app->dependencies().sessionService->consentConfig->storeConsent(true);
        app->coordinator()->mediaSourceService()->handleConversionFailure({"offline"});
        Launch::advance(6);
    }
    // Every text the screens laid out had its glyphs (the text layout logs a character no font
    // draws).
    ~MainApp() {
        EXPECT_EQ(missingGlyphLines(), 0) << "a text with a character no font draws";
        app.reset();
        Foundation::Process::terminate();
    }
    [[nodiscard]] static int missingGlyphLines() { return screen_host::missingGlyphLines(); }
    MainApp(const MainApp&) = delete;
    MainApp& operator=(const MainApp&) = delete;

    [[nodiscard]] std::shared_ptr<MainCoordinator> main() const {
        return std::dynamic_pointer_cast<MainCoordinator>(app->coordinator()->baseCoordinator());
    }
    [[nodiscard]] Router& router() const { return app->dependencies()._router(); }
    [[nodiscard]] std::shared_ptr<DashboardCoordinator> dashboard() const {
        return main()->dashboardCoordinator;
    }
    [[nodiscard]] std::shared_ptr<DashboardViewController> dashboardScreen() const {
        return dashboard()->dashboardViewController();
    }
    [[nodiscard]] TabBarView& tabBar() const { return *main()->tabBarViewController->tabBarView; }
    // The types of the custom bar's items, left to right.
    [[nodiscard]] std::vector<MainTabBarType> tabs() const {
        std::vector<MainTabBarType> types;
        for (const auto& item : tabBar().items()) types.push_back(item->type);
        return types;
    }
    // The type of the tab-bar controller's selected tab.
    [[nodiscard]] std::optional<MainTabBarType> selectedTab() const {
        const auto selected = std::dynamic_pointer_cast<MainTabBarItemNavigationController>(
            main()->tabBarViewController->selectedViewController());
        if (!selected) return std::nullopt;
        return selected->type;
    }
    // A user's tap on the item of `type`.
    void tap(MainTabBarType type) const {
        tabBar().select(type, true);
        Launch::runUntilIdle();
    }
    // Runs what is due and lays the window out.
    static void settle() {
        Launch::runUntilIdle();
        UIWindow::keyWindow()->layoutIfNeeded();
    }
    [[nodiscard]] static std::shared_ptr<UIViewController> top() {
        return topMostViewController(UIWindow::keyWindow()->rootViewController());
    }
    // The name of the flow on top: the placeholder's title, "Measurement" for the measure screen,
    // or none.
    // The readiness screen on top, in its navigation controller.
    [[nodiscard]] static std::shared_ptr<ReadinessViewController> readinessOnTop() {
        return screen_host::ScreenHost::readinessOnTop();
    }
    // The result screen on top, alone or in its navigation controller.
    [[nodiscard]] static std::shared_ptr<HRVResultViewController> resultOnTop() {
        return screen_host::ScreenHost::resultOnTop();
    }
    // The profile questions on top, in their navigation controller.
    [[nodiscard]] static std::shared_ptr<HRVProfileViewController> profileOnTop() {
        auto screen = top();
        if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen))
            if (!navigation->viewControllers().empty()) screen = navigation->viewControllers().front();
        return std::dynamic_pointer_cast<HRVProfileViewController>(screen);
    }
    // The continue button of the screen on top: a placeholder's or the heart-age countdown's.
    [[nodiscard]] static std::shared_ptr<UIControl> continueButtonOnTop() {
        if (const auto countdown =
                std::dynamic_pointer_cast<HeartAgeCalculatingTimerViewController>(top()))
            return countdown->rootView()->continueButton;
        if (const auto left = std::dynamic_pointer_cast<HeartAgeLeftMeasurementsViewController>(top()))
            return left->rootView()->continueButton;
        if (const auto tutorial = std::dynamic_pointer_cast<HeartAgeTutorialViewController>(top()))
            return tutorial->rootView()->nextButton;
        const auto screen = std::dynamic_pointer_cast<PlaceholderViewController>(top());
        return screen ? screen->rootView()->continueButton : nullptr;
    }
    [[nodiscard]] static std::string topTitle() {
        if (std::dynamic_pointer_cast<MeasureViewController>(top())) return "Measurement";
        if (resultOnTop()) return "Result";
        if (profileOnTop()) return "Profile";
        if (std::dynamic_pointer_cast<DashboardViewController>(top())) return "Dashboard";
        if (readinessOnTop()) return "Readiness";
        if (std::dynamic_pointer_cast<HeartAgeCalculatingTimerViewController>(top()))
            return "Heart age calculating";
        if (std::dynamic_pointer_cast<HeartAgeLeftMeasurementsViewController>(top()))
            return "Heart age measurements left";
        if (std::dynamic_pointer_cast<HeartAgeTutorialViewController>(top())) return "Heart age tutorial";
        if (std::dynamic_pointer_cast<HeartScoreHelpViewController>(top())) return "Heart score help";
        if (std::dynamic_pointer_cast<ActivitySleepViewController>(top())) return "Sleep";
        if (std::dynamic_pointer_cast<ActivityWorkoutViewController>(top())) return "Workout";
        if (std::dynamic_pointer_cast<StartChallengeViewController>(top())) return "Start challenge";
        if (std::dynamic_pointer_cast<FinishChallengeViewController>(top())) return "Challenge summary";
        if (std::dynamic_pointer_cast<ChallengeProgressViewController>(top())) return "Challenge progress";
        if (const auto launch = launch_harness::launchScreenOnTop(); !launch.empty()) return launch;
        const auto screen = std::dynamic_pointer_cast<PlaceholderViewController>(top());
        return screen ? screen->viewModel()->title : std::string();
    }
    // The number of analytics events whose line contains `part`.
    [[nodiscard]] static int events(const std::string& part) {
        return screen_host::trackedEvents(part);
    }

    std::unique_ptr<Launch> app;
};

using screen_host::record;

// Stores the health store's "acceptedPermission" as given; none removes it (never offered).
inline void storeAcceptedPermission(const MainApp& app, std::optional<bool> accepted) {
    screen_host::storeAcceptedPermission(app.app->dependencies(), accepted);
}

using screen_host::tapPanel;

} // namespace main_harness
