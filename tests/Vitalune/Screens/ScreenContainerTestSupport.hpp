#pragma once
// A service container for one screen's test, holding only the services the screen reads (the
// others stay empty: give every service the screen under test reads). The deployment's settings
// are their defaults, the router is made by the app's own factory, and no maker of the engine
// and coach services is installed (a screen under test never sets them up).

#include "Backend/ServiceKeys.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Navigation/FlowNavigator.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"

#include <memory>
#include <optional>
#include <utility>

[[nodiscard]] inline std::shared_ptr<Dependencies>
makeScreenContainer(Dependencies::Services services = {}) {
    Dependencies::Installation installation{
        .serviceKeys = std::make_shared<const Backend::ServiceKeys>(),
        .appSettings = std::make_shared<const AppSettings>(),
        .makeSettingsServices = {},
        .makeRouter = FlowNavigator::makeRouter,
    };
    return Foundation::makeShared<Dependencies>(std::nullopt, std::move(services),
                                                std::move(installation));
}
