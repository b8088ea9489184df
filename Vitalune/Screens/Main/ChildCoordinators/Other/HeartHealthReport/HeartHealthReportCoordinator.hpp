#pragma once
// The heart-health report flow, presented full screen over the controller it is given with the
// controller and model the report route makes. The close button dismisses it (animated); the
// no-data alert's take-measurement action reports "Measure_shown" and opens the camera-permission
// screen when the camera is refused, else the measurement flow, which waits for the user, over
// the report. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"

#include <memory>

class HeartHealthReportViewController;
class HeartHealthReportViewModel;

class HeartHealthReportCoordinator : public ModalCoordinator {
public:
    HeartHealthReportCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                 std::shared_ptr<Dependencies> dependencies,
                                 std::shared_ptr<HeartHealthReportViewController> viewController,
                                 std::shared_ptr<HeartHealthReportViewModel> viewModel);

    const std::shared_ptr<HeartHealthReportViewController> viewController;
    const std::shared_ptr<HeartHealthReportViewModel> viewModel;

    void openMeasurement();

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
