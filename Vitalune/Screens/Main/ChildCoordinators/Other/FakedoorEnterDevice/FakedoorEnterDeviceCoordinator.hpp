#pragma once
// The device-name step of the device-interest flow, a child of the device-choice coordinator whose
// stack it is pushed onto. A send reports the name ("test_device_selected") and pushes the thanks
// screen; the back arrow pops the screen and leaves the parent, and so does a swipe back once
// the pop has ended. Nothing is stored. The thanks screen's request to close the whole flow is
// passed on through flowCloseRequests(). Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include <memory>

class FakedoorEnterDeviceViewController;
class FakedoorEnterDeviceViewModel;

class FakedoorEnterDeviceCoordinator : public BaseCoordinator {
public:
    FakedoorEnterDeviceCoordinator(std::shared_ptr<Dependencies> dependencies,
                                   const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<FakedoorEnterDeviceViewController> viewController;
    const std::shared_ptr<FakedoorEnterDeviceViewModel> viewModel;

    // Emits each time the thanks screen pushed from here asks for the whole flow to close.
    [[nodiscard]] Rx::Observable<Event> flowCloseRequests() const {
        return flowCloseRequests_.asObservable();
    }

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    Rx::PublishSubject<Event> flowCloseRequests_;
};
