#pragma once
// The blood-pressure entry flow, presented full screen over the controller it is given, with the
// date to preset and the place it was opened from. The screen's close (the close button, or
// after a save) dismisses it, animated; a save from the history page also emits the router's
// blood-pressure-saved signal. Without the engine service the flow does not open. Main queue
// only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureSpot.hpp"

#include "Foundation/Date.hpp"

#include <memory>

class AddBloodPressureViewController;
class AddBloodPressureViewModel;

class AddBloodPressureCoordinator : public ModalCoordinator {
public:
    // Needs the engine service, which stores the reading (see canOpen).
    AddBloodPressureCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                std::shared_ptr<Dependencies> dependencies, Foundation::Date date,
                                AddBloodPressureSpot spot);

    // Whether the flow can open: false, with a log line, without the engine service.
    [[nodiscard]] static bool canOpen(const std::shared_ptr<Dependencies>& dependencies);

    const std::shared_ptr<AddBloodPressureViewController> viewController;
    const std::shared_ptr<AddBloodPressureViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
