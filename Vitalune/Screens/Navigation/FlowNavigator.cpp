/*
 * Opens the camera permission, result and heart-age tutorial flows, and wraps the navigator in the
 * router that other code receives. Each route builds a coordinator from the navigator's
 * dependencies and passes it to the parent's coordinate(), whose event stream goes back to the
 * caller. The tutorial route also checks its services first and answers with an empty stream if it
 * can't start.
 */
#include "Vitalune/Screens/Navigation/FlowNavigator.hpp"
#include "Vitalune/Screens/Navigation/FlowRouter.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/CameraPermission/CameraPermissionCoordinator.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Services/User/UserService.hpp"

std::shared_ptr<Router> makeFlowRouter(const std::shared_ptr<Dependencies>& dependencies) {
    // The router takes sole ownership of the navigator, which is const, so its routes have to be
    // const methods.
    return Foundation::makeShared<Router>(std::make_unique<const FlowNavigator>(dependencies));
}

Rx::Observable<Router::Event> FlowNavigator::openCameraPermission(
    const std::shared_ptr<BaseCoordinator>& parent,
    const std::shared_ptr<UIViewController>& parentViewController) const {
    // The container is passed on without a check here, and the transition is given explicitly as
    // none.
    const auto permission = make<CameraPermissionCoordinator>(parentViewController, dependencies(),
                                                              ModalTransition::none());
    return parent->coordinate(permission);
}

Rx::Observable<Router::Event>
FlowNavigator::openResult(const HealthVariability& item, HRVResultSpot spot,
                          const std::shared_ptr<BaseCoordinator>& parent,
                          const std::shared_ptr<UIViewController>& parentViewController) const {
    // A new coordinator is made for each call, carrying the record to show and the spot the result
    // is opened from.
    const auto result =
        make<HRVResultCoordinator>(parentViewController, dependencies(), item, spot);
    return parent->coordinate(result);
}

// ---- Heart age ------------------------------------------------------------------------------

Rx::Observable<Router::Event> FlowNavigator::openHeartAgeTutorial(
    const std::shared_ptr<BaseCoordinator>& parent,
    const std::shared_ptr<UIViewController>& parentViewController) const {
    const auto container = dependencies();
    if (!container) return Rx::Observable<Event>::empty();
    // The tutorial's view model is built around this service, so the route stops here with a
    // console line; the caller sees a stream that completes without events.
    if (!container->healthMonitorService) {
        Foundation::Console::shared().print(
            "HeartAgeTutorialCoordinator: no engine service, the tutorial is not opened");
        return Rx::Observable<Event>::empty();
    }
    // Stays empty when there is no user service or no stored user; neither case stops the
    // tutorial. Otherwise it holds a VitaluneUser built from the stored object.
    std::optional<VitaluneUser> user;
    if (container->userService)
        if (const auto stored = container->userService->storedUserObject())
            user = VitaluneUser(*stored);
    // The engine service is known to be set at this point, while the session service is passed on
    // as the container has it.
    const auto tutorial = make<HeartAgeTutorialCoordinator>(
        parentViewController, container,
        Foundation::makeShared<HeartAgeTutorialViewModel>(
            std::move(user), container->healthMonitorService, container->sessionService));
    return parent->coordinate(tutorial);
}
