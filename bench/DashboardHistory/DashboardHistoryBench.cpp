// A change of the measurement history as the dashboard sees it, with 1,000 measurements stored:
// from the store's notification (one measurement added, or the same one deleted again, in turn)
// through the view model's content and the controller's refresh to the laid-out dashboard of the
// app launched over a sandbox whose onboarding is done.

#include "AppDriver/AppDriver.hpp"
#include "bench/Support/StoredHistory.hpp"
#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dashboard_history_bench {

constexpr int storedMeasurements = 1000;

// A measurement `hoursAgo` before now, its values varying with `index`.
HealthVariability measurement(const std::string& id, int index, double hoursAgo) {
    HealthVariability record;
    record.id = id;
    record.date = Foundation::Date::now().addingTimeInterval(-3600.0 * hoursAgo);
    // Both interval series are in milliseconds: the beat-to-beat periods and the mean periods.
    const double interval = 860 + 10 * (index % 7);
    record.bpm.rrIntervals.assign(60, interval);
    record.bpm.rrBpmIntervals.assign(60, interval);
    record.bpm.mean = 60000.0 / interval;
    record.bpm.min = record.bpm.mean - 8;
    record.bpm.max = record.bpm.mean + 15;
    record.bpm.last = record.bpm.mean;
    record.statistical.rmssd = 35 + index % 9;
    record.statistical.sdnn = 45;
    record.statistical.hrvScore.elite = 58 + index % 11;
    record.spectral.frequency.absolute = {3000, 900, 1200, 400};
    record.spectral.frequency.relative = {30, 40, 30};
    record.bio.energy = 50 + index % 13;
    record.bio.stress = 30 + index % 17;
    record.bio.tension = 30;
    record.bio.balance.health = 65 + index % 10;
    record.bio.balance.harmony = 50;
    record.bio.balance.brainBody = 50;
    record.source = {HMHealthVariability::Source::Monitor::ppg, 3};
    return record;
}

// The scratch folder of the sandbox and the settings document.
std::filesystem::path benchFolder() {
    return std::filesystem::temp_directory_path() / "vitalune-bench-dashboard";
}

// The launch options: the built-in settings with no measurement at start-up.
AppDriverOptions launchOptions() {
    const auto folder = benchFolder();
    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    std::ifstream in(std::filesystem::path(Foundation::Bundle::main()->resourcePath()) /
                     "RemoteConfig" / "RemoteConfigDefaults.json");
    auto document = nlohmann::json::parse(in);
    document["organic"].update({{"startup_measurement", "none"}});
    options.remoteConfig = folder / "remote.json";
    std::ofstream(*options.remoteConfig) << document.dump();
    return options;
}

// A sandbox past the onboarding with 1,000 measurements, one every eight hours.
AppDriverOptions preparedSandbox() {
    std::filesystem::remove_all(benchFolder());
    std::filesystem::create_directories(benchFolder());
    const auto options = launchOptions();
    auto seeding = options;
    seeding.promptsWaitForAnswer = true;
    AppDriver driver(seeding);
    auto& container = *driver.delegate()->dependencies();
    container.sessionService->consentConfig->storeConsent(true);
    container.sessionService->userDefaults->set(true, "didHealthKitTutorialFlowAppeared");
    driver.answer(AppStep::Prompt::tracking, true);
    driver.tap({AppSelector::Kind::text, "Continue"});
    std::vector<HealthVariability> history;
    for (int i = 0; i < storedMeasurements; ++i)
        history.push_back(measurement("stored-" + std::to_string(i), i, 2 + 8.0 * i));
    bench_support::mustStore(container.healthMonitorService->storageService()->save(history));
    driver.settle();
    return options;
}

// One change: `added` stored when absent, else deleted; then the work it queues runs and the
// window is laid out. Apart so that callgrind can count it alone
// (--collect-atstart=no --toggle-collect='*changeHistoryAndLayOut*').
[[gnu::noinline]] void changeHistoryAndLayOut(HealthMonitor::Private::StorageSystemService& store, UIWindow& window,
                                              const HealthVariability& added, bool present) {
    if (present)
        bench_support::mustStore(store.deleteHealthVariability(added.id));
    else
        bench_support::mustStore(store.save({added}));
    Foundation::RunLoop::main().runUntilIdle();
    window.layoutIfNeeded();
}

void HistoryChangeToLaidOutDashboard(benchmark::State& state) {
    const auto options = preparedSandbox();
    {
        AppDriver driver(options);
        driver.settle();
        if (!std::dynamic_pointer_cast<DashboardViewController>(driver.topController())) {
            state.SkipWithError(("the launch did not end on the dashboard: " + driver.report()).c_str());
            return;
        }
        const auto& store = driver.delegate()->dependencies()->healthMonitorService->storageService();
        if (store->healthVariabilityItems().size() != storedMeasurements) {
            state.SkipWithError("the history was not stored");
            return;
        }
        const auto window = UIWindow::keyWindow();
        const auto added = measurement("bench-change", 0, 0.5);
        bool present = false;
        for (auto _ : state) {
            changeHistoryAndLayOut(*store, *window, added, present);
            present = !present;
        }
    }
    std::filesystem::remove_all(options.sandbox.parent_path());
}
BENCHMARK(HistoryChangeToLaidOutDashboard)->Unit(benchmark::kMillisecond);

} // namespace dashboard_history_bench
