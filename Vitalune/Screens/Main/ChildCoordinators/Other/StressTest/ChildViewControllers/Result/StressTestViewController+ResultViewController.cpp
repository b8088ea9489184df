/*
 * Fills the result view and routes its two buttons to the delegate once the view has loaded. Both
 * taps go through callDelegate, which looks up the controller and its delegate at the moment of
 * the tap.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/StressTestViewController+ResultViewController.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/StressTestDelegateCall.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"

#include "UIKit/UIControl+Rx.hpp"

void StressTestResultViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    const auto view = rootView();
    view->configure(configuration);
    const auto weak = std::weak_ptr<StressTestResultViewController>(
        std::static_pointer_cast<StressTestResultViewController>(shared_from_this()));
    // These lambdas take the delegate alone, so callDelegate drops the tap's own argument. The
    // weak pointer keeps the subscription, held in the controller's disposeBag, from keeping the
    // controller alive.
    tap(view->saveRetakeView->saveAndExitButton)
        .subscribe(callDelegate(weak, [](auto& delegate) { delegate.saveAndExit(); }))
        .disposed(disposeBag);
    tap(view->saveRetakeView->retakeButton)
        .subscribe(callDelegate(weak, [](auto& delegate) { delegate.retake(); }))
        .disposed(disposeBag);
}
