#pragma once
// The app in the new onboarding flow with every launch step passed but the result: without a
// stored measurement that step passes and the main screen is up, ready to open result screens
// through the router; with one, the launch shows its result. English texts on an iPhone 13 Pro
// (a notch). Test support for the result tests.

#include "../Application/LaunchHarness.hpp"
#include "MainHarness.hpp"
#include "../Screens/HRVResult/ResultHostTestSupport.hpp"
#include "../Screens/HRVResult/ResultMeasurementTestSupport.hpp"

#include "Vitalune/Application/AppCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewModel.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace result_harness {

using launch_harness::Launch;

inline int events(const std::string& part) {
    return main_harness::MainApp::events(part);
}

// How often push permission was asked for.
inline int pushOffers() { return result_host::pushOffers(); }

inline bool logged(const std::string& part) { return screen_host::consoleContains(part); }

class ResultApp {
public:
    // With `firstMeasurement` stored before the launch, the launch shows its result (the result
    // step of the new onboarding flow) instead of going on to the main screen. `podcastSource` is
    // the remote podcast configuration.
    explicit ResultApp(nlohmann::json organic = nlohmann::json::object(),
                       std::string locale = "en_US",
                       std::optional<HealthVariability> firstMeasurement = std::nullopt,
                       std::optional<nlohmann::json> podcastSource = std::nullopt) {
        Foundation::Process::launch();
        if (firstMeasurement) {
            EXPECT_TRUE(HealthMonitor::Private::StorageSystemService::make()->save(*firstMeasurement));
            Launch::runUntilIdle();
        }
        Foundation::Locale::setCurrent(Foundation::Locale(locale));
        AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, AVAuthorizationStatus::authorized);
        organic["new_onb_after_measurement"] = true;
        organic["onboarding_version"] = "new6";
        launch_harness::LaunchOptions launch;
        launch.remoteDocument = main_harness::remoteDocument(organic);
        if (podcastSource) {
            auto document = nlohmann::json::parse(*launch.remoteDocument);
            document["podcast_organic"] = podcastSource->dump();
            launch.remoteDocument = document.dump();
        }
        app = std::make_unique<Launch>(launch);
        auto& session = *app->dependencies().sessionService;
        session.onboardingConfig->userDefaults->set(true, "passedNewFlowOnboarding");
        session.onboardingConfig->userDefaults->set(true, "newOnboardingCompleted");
        session.consentConfig->storeConsent(true);
        for (const char* key : {"passedMeasure", "passedHealthKit", "passedPersonalization"})
            session.newOnboardingFlowConfig->userDefaults->set(true, key);
        app->coordinator()->mediaSourceService()->handleConversionFailure({"offline"});
        Launch::advance(6);
        main_harness::MainApp::settle();
        Launch::advance(2);
    }
    ~ResultApp() {
        EXPECT_EQ(main_harness::MainApp::missingGlyphLines(), 0)
            << "a text with a character no font draws";
        app.reset();
        Foundation::Process::terminate();
    }
    ResultApp(const ResultApp&) = delete;
    ResultApp& operator=(const ResultApp&) = delete;

    [[nodiscard]] Dependencies& dependencies() const { return app->dependencies(); }
    [[nodiscard]] std::shared_ptr<Dependencies> container() const {
        return app->delegate->dependencies();
    }
    [[nodiscard]] Router& router() const { return dependencies()._router(); }
    [[nodiscard]] std::shared_ptr<BaseCoordinator> main() const {
        return app->coordinator()->baseCoordinator();
    }
    [[nodiscard]] bool passedResult() const {
        return dependencies().sessionService->newOnboardingFlowConfig->userDefaults->boolForKey(
            "passedResult");
    }
    [[nodiscard]] const std::shared_ptr<HealthMonitor::Private::StorageSystemService>&
    storage() const {
        return dependencies().healthMonitorService->storageService();
    }

    // Opens the result of `item` over the top screen and lets it appear; the coordinator, found
    // among the main flow's children (none when the flow has already ended).
    std::shared_ptr<HRVResultCoordinator> open(const HealthVariability& item, HRVResultSpot spot) {
        const auto parent = main();
        container()
            ->_router()
            .navigator.openResult(item, spot, parent, main_harness::MainApp::top())
            .subscribe()
            .disposed(bag);
        Launch::advance(1);
        if (auto result = resultFlow()) return result;
        return nullptr;
    }

    // The result flow among the children of the launch's current flow, or none.
    [[nodiscard]] std::shared_ptr<HRVResultCoordinator> resultFlow() const {
        for (const auto& [id, child] : main()->childCoordinators())
            if (auto result = std::dynamic_pointer_cast<HRVResultCoordinator>(child)) return result;
        return nullptr;
    }

    // The open result screen's controller, or none.
    [[nodiscard]] static std::shared_ptr<HRVResultViewController> screen() {
        auto top = main_harness::MainApp::top();
        if (auto screen = std::dynamic_pointer_cast<HRVResultViewController>(top)) return screen;
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(top))
            if (!navigation->viewControllers().empty())
                return std::dynamic_pointer_cast<HRVResultViewController>(
                    navigation->viewControllers().front());
        return nullptr;
    }

    std::unique_ptr<Launch> app;
    Rx::DisposeBag bag;
};

} // namespace result_harness
