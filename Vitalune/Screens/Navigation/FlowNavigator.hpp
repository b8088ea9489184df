#pragma once
// The router's navigator as the app builds it: each route makes its flow's coordinator (with its
// view controller and view model) and starts it as a child of the calling coordinator. It sits
// above every screen it opens, which reach it only through Router::Navigator. Main queue only.

#include "Vitalune/Screens/Router/Router+Navigator.hpp"

#include <memory>

class FlowNavigator final : public Router::Navigator {
public:
    using Navigator::Navigator;
    using Event = Router::Event;

    [[nodiscard]] Rx::Observable<Event> openCameraPermission(
        const std::shared_ptr<BaseCoordinator>& parent,
        const std::shared_ptr<UIViewController>& parentViewController) const override;
    [[nodiscard]] Rx::Observable<Event>
    openResult(const HealthVariability& item, HRVResultSpot spot,
               const std::shared_ptr<BaseCoordinator>& parent,
               const std::shared_ptr<UIViewController>& parentViewController) const override;
    [[nodiscard]] Rx::Observable<Event> openHeartAgeTutorial(
        const std::shared_ptr<BaseCoordinator>& parent,
        const std::shared_ptr<UIViewController>& parentViewController) const override;
    // In FlowNavigator+Dashboard.cpp.
    [[nodiscard]] Rx::Observable<Event> openHeartHealthReport(
        const std::shared_ptr<BaseCoordinator>& parent,
        const std::shared_ptr<UIViewController>& parentViewController) const override;
    [[nodiscard]] Rx::Observable<Event> openHeartScoreHelp(
        const std::shared_ptr<BaseCoordinator>& parent,
        const std::shared_ptr<UIViewController>& parentViewController) const override;
    [[nodiscard]] Rx::Observable<Event> openHeartRiskTestHelp(
        const std::shared_ptr<BaseCoordinator>& parent,
        const std::shared_ptr<UIViewController>& parentViewController) const override;
    // In FlowNavigator+Questionnaire.cpp.
    [[nodiscard]] Rx::Observable<Event> openQuestionnaireCalculating(
        const std::shared_ptr<BaseCoordinator>& parent,
        const std::shared_ptr<UIViewController>& parentViewController) const override;
};
