#pragma once
// The application's assembly of the service container at launch. Main thread.

#include "Vitalune/Services/Dependencies/Dependencies.hpp"

#include <functional>
#include <memory>
#include <optional>

// What a test changes in the launch's assembly: the services before the container takes them,
// and the engine and coach services each time setupServices() makes them (a fake in place).
struct LaunchAdjustments {
    std::function<void(Dependencies::Services&)> services;
    std::function<void(Dependencies::SettingsServices&)> settingsServices;
};

// Logs the project directory and the device, reads the deployment's settings (from the bundle's
// "Settings" resources and the untracked secrets file; a document that cannot be used is
// reported and its defaults stand in), configures product analytics and the hosted backend,
// makes the services in the container's order (the remote settings start fetching), and
// installs the makers of the engine and coach services and of the router.
[[nodiscard]] std::shared_ptr<Dependencies>
makeDependencies(std::optional<Dependencies::LaunchOptions> launchOptions,
                 LaunchAdjustments adjustments = {});
