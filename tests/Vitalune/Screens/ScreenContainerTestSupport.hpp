#pragma once
// A service container for one screen's test, holding only the services the screen reads (the
// others stay empty: give every service the screen under test reads). The deployment's settings
// are their defaults and the router is made by the router's own factory. The engine and coach
// services come from `makeSettingsServices` at setupServices(); without it none is made (most
// screens under test never set them up).

#include "Backend/ServiceKeys.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

[[nodiscard]] inline std::shared_ptr<Dependencies>
makeScreenContainer(Dependencies::Services services = {},
                    std::function<Dependencies::SettingsServices(const Dependencies&)>
                        makeSettingsServices = {}) {
    Dependencies::Installation installation{
        .serviceKeys = std::make_shared<const Backend::ServiceKeys>(),
        .appSettings = std::make_shared<const AppSettings>(),
        .makeSettingsServices = std::move(makeSettingsServices),
        .makeRouter = Router::forContainer,
    };
    return Foundation::makeShared<Dependencies>(std::nullopt, std::move(services),
                                                std::move(installation));
}
