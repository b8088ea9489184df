#pragma once
// The stress test, presented full screen over the insights tab in its own navigation stack whose
// root is the flow container. It closes on the model's close subject (telling the router's
// stress-test observers, then sending "Insights_stress_test_closed" once the screen has gone),
// pops to the start on retake, and opens the camera-permission screen over the start view when
// the start button finds the camera denied. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"

#include <memory>

class StressTestViewController;
class StressTestViewModel;

class StressTestCoordinator : public ModalCoordinator {
public:
    StressTestCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                          const std::shared_ptr<Dependencies>& dependencies);

    const std::shared_ptr<StressTestViewController> viewController;
    const std::shared_ptr<StressTestViewModel> viewModel;

    Rx::Observable<Event> start() override;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    bool closing_ = false;
};
