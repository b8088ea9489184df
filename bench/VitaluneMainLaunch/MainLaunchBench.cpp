// A headless launch over a sandbox an earlier launch has prepared (onboarding passed, consent
// accepted): the delegate, the start-up chain and the launch route, on the simulated clock, until
// the main screen's tab bar is the window's root and the app is idle. The counter `simulated` is
// the simulated seconds the launch took.

#include "Vitalune/Application/AppCoordinator.hpp"
#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Application/Dependencies.hpp"
#include "Vitalune/Screens/Main/MainCoordinator.hpp"
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/FileManager.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// Launches the app in the current process; true once its main screen is the root.
bool launchToMain(bool prepare) {
    Foundation::Console::shared().setEcho(false);
    AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, AVAuthorizationStatus::authorized);
    if (prepare) Foundation::UserDefaults::standard()->set(true, "passedOnboarding");
    const auto delegate = std::make_shared<AppDelegate>();
    UIApplicationLifecycle::setDelegate(delegate);
    UIApplicationLifecycle::launch({});
    if (prepare) delegate->dependencies()->sessionService->consentConfig->storeConsent(true);
    delegate->appCoordinator()->mediaSourceService()->handleConversionFailure({"offline"});
    const auto onMain = [&delegate] {
        const auto main =
            std::dynamic_pointer_cast<MainCoordinator>(delegate->appCoordinator()->baseCoordinator());
        const auto window = UIWindow::keyWindow();
        return main && window && window->rootViewController() == main->controller();
    };
    const bool reached = Foundation::RunLoop::main().runUntil(onMain, 60);
    Foundation::RunLoop::main().runUntilIdle();
    return reached;
}

void LaunchToMainTabBar(benchmark::State& state) {
    const auto sandbox = std::filesystem::temp_directory_path() / "vitalune-main-launch-bench";
    std::filesystem::remove_all(sandbox);
    std::filesystem::create_directories(sandbox);
    Foundation::ProcessOptions options;
    options.sandboxRoot = sandbox;
    Foundation::Process::launch(options);
    if (!launchToMain(true)) state.SkipWithError("the prepared launch did not reach the main screen");
    Foundation::Process::terminate();
    double simulated = 0;
    for (auto _ : state) {
        Foundation::Process::launch(options);
        const double start = Foundation::currentMediaTime();
        if (!launchToMain(false)) state.SkipWithError("the launch did not reach the main screen");
        simulated += Foundation::currentMediaTime() - start;
        Foundation::Process::terminate();
    }
    state.counters["simulated"] =
        benchmark::Counter(simulated / static_cast<double>(state.iterations()));
    std::filesystem::remove_all(sandbox);
}
BENCHMARK(LaunchToMainTabBar)->Unit(benchmark::kMillisecond);

} // namespace
