#pragma once
// The heart-age countdown flow: the countdown screen slid in over the given controller (the tab
// bar controller or the dashboard's). Creating the flow reports the pop-up with the requirements
// and the minutes left. Every close, by the continue button or a dismissal, reaches close(): once
// the countdown is completed it reports that to the heart-age observers, once per flow and once
// the screen has disappeared, and the screen is dismissed. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerViewController.hpp"

#include <memory>

class HeartAgeCalculatingTimerCoordinator : public ModalCoordinator {
public:
    HeartAgeCalculatingTimerCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                        std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<HeartAgeCalculatingTimerViewController> viewController;
    const std::shared_ptr<HeartAgeCalculatingTimerViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    void close();

    // A dismissal started by the continue button reaches close() a second time.
    bool isClosing_ = false;
};
