#pragma once
// The shared routes the launch uses. Main queue only.
// TODO: the other routes and the per-feature observer subjects come with the main screen.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

class Router {
public:
    struct Navigator {
        // The result screen of `item`, a child of `parent` over `parentViewController`.
        [[nodiscard]] static Rx::Observable<BaseCoordinator::Event>
        openResult(const HealthVariability& item, HRVResultSpot spot,
                   const std::shared_ptr<BaseCoordinator>& parent,
                   const std::shared_ptr<UIViewController>& parentViewController,
                   const std::shared_ptr<Dependencies>& dependencies);
    };
};
