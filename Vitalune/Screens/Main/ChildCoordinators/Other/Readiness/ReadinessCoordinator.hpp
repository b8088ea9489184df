#pragma once
// The readiness flow: the readiness screen in a navigation controller of its own, presented over
// the given controller with a zoom and fade. Creating the flow counts as a viewing (the
// "readiness_viewed" event, the feature push never scheduled again, the readiness notifications
// removed). The close button dismisses it and, for a screen opened after a measurement (spot
// afterMeasure), then carries that measurement on to the result observers as the result screen
// would; a request for the AI-coach screen blocks touches and closes it 500 ms later; see-details
// opens the measurement's result over it. Callers open it only with the engine service present.
// Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessViewController.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include <memory>
#include <optional>

class ReadinessCoordinator : public ModalCoordinator {
public:
    // The standard user-defaults flag the readiness feature push waits for.
    static constexpr const char* featurePushScheduledKey = "isReadinessFeaturePushScheduled";
    // Between the AI-coach request and the dismissal, in seconds.
    static constexpr double aiCoachCloseDelay = 0.5;

    ReadinessCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                         const std::shared_ptr<Dependencies>& dependencies,
                         std::optional<HRVResultSpot> spot);

    // Whether the flow can start: the container has the engine service. Logs when it has not.
    [[nodiscard]] static bool canOpen(const std::shared_ptr<Dependencies>& dependencies);

    const std::shared_ptr<ReadinessViewController> viewController;
    const std::shared_ptr<ReadinessViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    void handleClosed();
    void handleFirstAppearance();
    [[nodiscard]] Rx::Observable<Event> openResult(const std::optional<HealthVariability>& item);
    void closeForAICoach();
};
