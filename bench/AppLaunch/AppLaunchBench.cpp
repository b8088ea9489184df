// The app's launch as `vitalune app` takes it: over a sandbox whose onboarding is done (prepared
// once as a fresh install is taken to the main screen: the cards' "Continue", the consent's
// "Accept all" and "Continue", the camera refused and its card closed), from the process's start
// on the simulated clock until the main screen is up and nothing animates. The counter
// `simulated_s` is the app's own time the launch took.

#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppScript.hpp"
#include "Vitalune/Application/AppCoordinator.hpp"
#include "Vitalune/Application/AppDelegate.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace app_launch_bench {

// A sandbox of this run's own (two runs at once never share one), its onboarding done; empty
// when no folder can be made.
std::filesystem::path preparedSandbox() {
    auto pattern = (std::filesystem::temp_directory_path() / "vitalune-bench-app-launch-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    const std::filesystem::path sandbox = pattern;
    AppDriverOptions options;
    options.sandbox = sandbox;
    options.promptsWaitForAnswer = true;
    AppDriver driver(options);
    // The steps of the main-screen script: the onboarding's three cards, then the consent; the
    // first launch's measurement asks for the camera, whose refusal brings the camera card.
    std::istringstream steps("answer tracking allow\n"
                             "tap \"Continue\"\ntap \"Continue\"\ntap \"Continue\"\n"
                             "tap \"Accept all\"\ntap \"Continue\"\n"
                             "answer camera deny\nwait 2\ntap #camera.close\n");
    std::ostringstream printed;
    for (const auto& step : parseAppScript(steps))
        driver.run(step, printed);
    return sandbox;
}

void LaunchToMainScreen(benchmark::State& state) {
    AppDriverOptions options;
    options.sandbox = preparedSandbox();
    if (options.sandbox.empty()) {
        state.SkipWithError("no temporary folder could be made");
        return;
    }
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
