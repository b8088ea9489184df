#pragma once
// The device-interest flow: asks which wearable the user owns and records the answer as the
// analytics event "test_device_selected"; picking a device connects nothing. Shown by the
// dashboard with the slide transition as a navigation stack rooted at the device-choice screen;
// the device-name and thanks screens are pushed onto it by their own coordinators, children of
// the screen before them. Reports "test_device_screen_open" when it is made.
//
//   device choice --close--------------> closed
//   device choice --a brand but Apple---> thanks        ("isFakedoorHidden" true)
//   device choice --Apple--------------> closed, then the router's fakedoor.disappearedSubject
//                                                        ("isFakedoorHidden" true)
//   device choice --no device----------> thanks         ("isFakedoorHidden" true)
//   device choice --another device-----> device name --back or swipe back--> device choice
//   device name   --send---------------> thanks         ("isFakedoorHidden" true)
//   thanks        --got it-------------> closed
//
// Every way out, a sheet swiped down included, releases the flow's coordinators: the closes go
// through this coordinator's dismiss(), a swiped-away sheet leaves the dashboard's children once
// it has gone. Main queue only.

#include "UIKit/UIPresentationController.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include <memory>

class FakedoorStartViewController;
class FakedoorStartViewModel;

class FakedoorStartCoordinator : public BaseCoordinator,
                                 public UIAdaptivePresentationControllerDelegate {
public:
    FakedoorStartCoordinator(std::shared_ptr<Dependencies> dependencies,
                             const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<FakedoorStartViewController> viewController;
    const std::shared_ptr<FakedoorStartViewModel> viewModel;

    // The sheet was swiped down: the flow leaves its parent; nothing is stored or sent.
    void presentationControllerDidDismiss(UIPresentationController& controller) override;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    // Pushes the thanks screen as this coordinator's child.
    void pushThanks();
    // Each request of `requests` closes the whole flow.
    void closeOnRequest(const Rx::Observable<Event>& requests);
};
