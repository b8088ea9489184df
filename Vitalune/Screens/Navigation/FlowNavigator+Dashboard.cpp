// The navigator's routes to the flows the dashboard opens.

#include "Vitalune/Screens/Navigation/FlowNavigator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Help/HeartRiskTestHelpCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreHelpCoordinator.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"

// Builds the whole flow here: the view model from three of the container's services, a new view
// controller, and the coordinator that takes both. The caller gets the events of the started
// child.
Rx::Observable<Router::Event> FlowNavigator::openHeartHealthReport(
    const std::shared_ptr<BaseCoordinator>& parent,
    const std::shared_ptr<UIViewController>& parentViewController) const {
    const auto container = dependencies();
    // An empty stream completes without an event, so a caller sees a finished flow rather than an
    // error, and no screen is built.
    if (!container) return Rx::Observable<Event>::empty();
    auto model = Foundation::makeShared<HeartHealthReportViewModel>(
        container->heartHealthExportService, container->userService,
        container->healthMonitorService);
    // The model is moved in, so this function keeps no hold on it once the coordinator is made.
    return parent->coordinate(make<HeartHealthReportCoordinator>(
        parentViewController, container, make<HeartHealthReportViewController>(),
        std::move(model)));
}

// Passes only the presenting controller and the container; unlike the report route, no view model
// or view controller is made here.
Rx::Observable<Router::Event> FlowNavigator::openHeartScoreHelp(
    const std::shared_ptr<BaseCoordinator>& parent,
    const std::shared_ptr<UIViewController>& parentViewController) const {
    const auto container = dependencies();
    // Checked before the coordinator is made, so a missing container starts no child on the
    // parent.
    if (!container) return Rx::Observable<Event>::empty();
    return parent->coordinate(make<HeartScoreHelpCoordinator>(parentViewController, container));
}

// Works as openHeartScoreHelp does, with the help coordinator of the risk test; without a
// container the result is an empty stream.
Rx::Observable<Router::Event> FlowNavigator::openHeartRiskTestHelp(
    const std::shared_ptr<BaseCoordinator>& parent,
    const std::shared_ptr<UIViewController>& parentViewController) const {
    const auto container = dependencies();
    if (!container) return Rx::Observable<Event>::empty();
    return parent->coordinate(make<HeartRiskTestHelpCoordinator>(parentViewController, container));
}
