#pragma once
// The measurements-left flow: the screen that counts the measurements a heart score still needs,
// presented as a sheet over the given controller (the tab bar controller or the dashboard's).
// Creating the flow reports the pop-up with the requirements and the measurements left. Continue
// or a swipe-down dismisses it. Callers open it only with the engine service present (canOpen).
// Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsViewController.hpp"

#include <memory>

class HeartAgeLeftMeasurementsCoordinator : public ModalCoordinator {
public:
    HeartAgeLeftMeasurementsCoordinator(
        const std::shared_ptr<UIViewController>& parentViewController,
        std::shared_ptr<Dependencies> dependencies);

    // Whether the flow can start: the container has the engine service. Logs when it has not.
    [[nodiscard]] static bool canOpen(const std::shared_ptr<Dependencies>& dependencies);

    const std::shared_ptr<HeartAgeLeftMeasurementsViewController> viewController;
    const std::shared_ptr<HeartAgeLeftMeasurementsViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
