// The app's launch as `vitalune app` takes it: over a sandbox whose onboarding is done (prepared
// once by the steps of a fresh install through "Continue"), from the process's start on the
// simulated clock until the main screen is up and nothing animates. The counter `simulated_s` is
// the app's own time the launch took.

#include "AppDriver/AppDriver.hpp"
#include "Vitalune/Application/AppCoordinator.hpp"
#include "Vitalune/Application/AppDelegate.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace app_launch_bench {

std::filesystem::path preparedSandbox() {
    const auto sandbox = std::filesystem::temp_directory_path() / "vitalune-bench-app-launch";
    std::filesystem::remove_all(sandbox);
    AppDriverOptions options;
    options.sandbox = sandbox;
    options.promptsWaitForAnswer = true;
    AppDriver driver(options);
    driver.answer(AppStep::Prompt::tracking, true);
    driver.tap({AppSelector::Kind::text, "Continue"});
    return sandbox;
}

void LaunchToMainScreen(benchmark::State& state) {
    AppDriverOptions options;
    options.sandbox = preparedSandbox();
    double simulated = 0;
    for (auto _ : state) {
        AppDriver driver(options);
        if (driver.delegate()->appCoordinator()->appState() != AppLaunchEntry::main) {
            state.SkipWithError("the launch did not reach the main screen");
            break;
        }
        simulated = driver.elapsed();
    }
    state.counters["simulated_s"] = simulated;
    std::filesystem::remove_all(options.sandbox);
}
BENCHMARK(LaunchToMainScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace app_launch_bench
