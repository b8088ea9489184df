/*
 * Builds the result screen's coordinator and starts it as a child of the caller's coordinator.
 */
#include "Vitalune/Screens/Main/Router.hpp"

#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"

Rx::Observable<BaseCoordinator::Event>
Router::Navigator::openResult(const HealthVariability& item, HRVResultSpot spot,
                              const std::shared_ptr<BaseCoordinator>& parent,
                              const std::shared_ptr<UIViewController>& parentViewController,
                              const std::shared_ptr<Dependencies>& dependencies) {
    // The new coordinator is handed to the parent, which must not be null, and the caller gets the
    // parent's event stream back.
    const auto result = make<HRVResultCoordinator>(parentViewController, dependencies, item, spot);
    return parent->coordinate(result);
}
