#pragma once
// A service container for one screen's test, holding only the services the screen reads (the
// others stay empty: give every service the screen under test reads). The deployment's settings
// are their defaults unless a test gives the bundle's (bundledAppSettings()), and the router is
// made by the app's own factory. The engine and coach services come from `makeSettingsServices`
// at setupServices(); without it none is made (most screens under test never set them up).

#include "Backend/ServiceKeys.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Navigation/FlowRouter.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The deployment's settings of the bundle's "Settings/App.json", without the secrets file.
[[nodiscard]] inline std::shared_ptr<const AppSettings> bundledAppSettings() {
    return std::make_shared<const AppSettings>(AppSettings::load(
        Foundation::Bundle::main()->resourcePath() / "Settings" / "App.json", std::nullopt));
}

[[nodiscard]] inline std::shared_ptr<Dependencies>
makeScreenContainer(Dependencies::Services services = {},
                    std::function<Dependencies::SettingsServices(const Dependencies&)>
                        makeSettingsServices = {},
                    std::shared_ptr<const AppSettings> appSettings = {}) {
    Dependencies::Installation installation{
        .serviceKeys = std::make_shared<const Backend::ServiceKeys>(),
        .appSettings = appSettings ? std::move(appSettings) : std::make_shared<const AppSettings>(),
        .makeSettingsServices = std::move(makeSettingsServices),
        .makeRouter = makeFlowRouter,
    };
    return Foundation::makeShared<Dependencies>(std::nullopt, std::move(services),
                                                std::move(installation));
}
