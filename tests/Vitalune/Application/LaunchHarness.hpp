#pragma once
// A launched app over a fresh sandbox on the simulated clock: the delegate, the console lines and
// the analytics events, with helpers to tap and wait. Test support for the launch tests.

#include "Vitalune/Application/AppCoordinator.hpp"
#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Application/Dependencies.hpp"
#include "Vitalune/Services/Video/VideoPreloaderService.hpp"
#include "Vitalune/Services/Video/VideoService.hpp"
#include "Backend/RemoteConfig.hpp"
#include "Backend/RemoteConfigDocumentSource.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace launch_harness {

struct LaunchOptions {
    // Seconds until the welcome videos are ready (none: never).
    std::optional<double> videoReadyDelay = 0.0;
    // Whether the container is made before the launch (to set the preloader up); otherwise the
    // launch makes it, in its own place among the steps.
    bool prepareContainer = true;
    // Remote values served by the settings fetch; none: the fetch fails.
    std::optional<std::string> remoteDocument;
    UIApplicationDelegate::Options launchOptions;
};

class Launch {
public:
    explicit Launch(const LaunchOptions& options = {}) { begin(options); }

    void begin(const LaunchOptions& options) {
        Foundation::Console::shared().setEcho(false);
        if (options.remoteDocument) {
            const auto path = Foundation::Process::current().sandboxRoot() / "remote.json";
            std::ofstream(path) << *options.remoteDocument;
            Backend::RemoteConfig::shared()->setDocumentSource(
                std::make_shared<Backend::RemoteConfigFileSource>(path));
        }
        delegate = std::make_shared<AppDelegate>();
        if (options.prepareContainer) {
            std::optional<Dependencies::LaunchOptions> launchOptions;
            if (!options.launchOptions.empty()) launchOptions = options.launchOptions;
            auto container = std::make_shared<Dependencies>(launchOptions);
            container->videoService->videoPreloaderService->setReadyDelay(options.videoReadyDelay);
            delegate->setDependencies(std::move(container));
        }
        UIApplicationLifecycle::setDelegate(delegate);
        UIApplicationLifecycle::launch(options.launchOptions);
    }

    [[nodiscard]] const std::shared_ptr<AppCoordinator>& coordinator() const {
        return delegate->appCoordinator();
    }
    [[nodiscard]] Dependencies& dependencies() const { return *delegate->dependencies(); }

    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    static void runUntilIdle() { Foundation::RunLoop::main().runUntilIdle(); }

    [[nodiscard]] static std::vector<std::string> lines() {
        return Foundation::Console::shared().lines();
    }
    // Whether a console line starts with `prefix`.
    [[nodiscard]] static bool logged(const std::string& prefix) {
        const auto all = lines();
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    std::shared_ptr<AppDelegate> delegate;
};

} // namespace launch_harness
