#pragma once
// The routes of the router's navigator: each opens a flow as a new child coordinator presented
// over a given controller, and the navigator hands flows the service container. Included by the
// sources that open a route or reach the container through the navigator, and by the navigator
// that builds the flows (FlowNavigator); the others include Router.hpp alone. Main queue only.

#include "Vitalune/Screens/Router/Router.hpp"

#include <memory>

class Router::Navigator {
public:
    explicit Navigator(const std::shared_ptr<Dependencies>& dependencies)
        : dependencies_(dependencies) {}
    virtual ~Navigator();
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // The container; none once it has gone.
    [[nodiscard]] std::shared_ptr<Dependencies> dependencies() const {
        return dependencies_.lock();
    }

    // The camera-permission screen, a child of `parent` over `parentViewController`, shown
    // without animation. Fires once, when the screen has appeared.
    [[nodiscard]] virtual Rx::Observable<Event> openCameraPermission(
        const std::shared_ptr<BaseCoordinator>& parent,
        const std::shared_ptr<UIViewController>& parentViewController) const = 0;
    // The result screen of `item`.
    [[nodiscard]] virtual Rx::Observable<Event>
    openResult(const HealthVariability& item, HRVResultSpot spot,
               const std::shared_ptr<BaseCoordinator>& parent,
               const std::shared_ptr<UIViewController>& parentViewController) const = 0;

    // ---- Heart age ------------------------------------------------------------------------
    // The heart-age tutorial with the stored profile (or an empty one), a child of `parent`
    // faded in over `parentViewController`. Fires once, when the tutorial has appeared.
    [[nodiscard]] virtual Rx::Observable<Event> openHeartAgeTutorial(
        const std::shared_ptr<BaseCoordinator>& parent,
        const std::shared_ptr<UIViewController>& parentViewController) const = 0;
    // ---- Flows the dashboard opens ----------------------------------------------------
    // The heart-health report over `parentViewController`, full screen, with its view model
    // made from the container's report, user and engine services.
    [[nodiscard]] virtual Rx::Observable<Event> openHeartHealthReport(
        const std::shared_ptr<BaseCoordinator>& parent,
        const std::shared_ptr<UIViewController>& parentViewController) const = 0;
    // The heart-score help over `parentViewController`, full screen.
    [[nodiscard]] virtual Rx::Observable<Event>
    openHeartScoreHelp(const std::shared_ptr<BaseCoordinator>& parent,
                       const std::shared_ptr<UIViewController>& parentViewController) const = 0;
    // The heart-risk test's help over `parentViewController` (the test), full screen.
    [[nodiscard]] virtual Rx::Observable<Event> openHeartRiskTestHelp(
        const std::shared_ptr<BaseCoordinator>& parent,
        const std::shared_ptr<UIViewController>& parentViewController) const = 0;

    // ---- The questionnaire ----------------------------------------------------------------
    // The calculating interstitial embedded over `parentViewController`, a child of `parent`.
    // Fires once, when it has appeared.
    [[nodiscard]] virtual Rx::Observable<Event> openQuestionnaireCalculating(
        const std::shared_ptr<BaseCoordinator>& parent,
        const std::shared_ptr<UIViewController>& parentViewController) const = 0;

private:
    std::weak_ptr<Dependencies> dependencies_;
};
