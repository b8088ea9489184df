/*
 * Connects the sheet's three buttons to their actions once the view has loaded: dismiss, present
 * the device list, or call the delegate. The subscriptions live in the controller's disposeBag, so
 * the handlers hold the controller weakly; a strong capture would form a cycle and keep it from
 * being released.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/DashboardView+MesuringDeviceInfoViewController.hpp"

#include "Foundation/Console.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViewControllers/HealthKitDeviceListView.hpp"

namespace DashboardView {

MesuringDeviceInfoViewController::~MesuringDeviceInfoViewController() {
    // Shows in the console that the controller was released; a handler holding it strongly would
    // keep this line from appearing.
    Foundation::print("Deinit DashboardView.MesuringDeviceInfo ViewController");
}

void MesuringDeviceInfoViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    // Needs the controller to be owned by a shared_ptr already, which is why this cannot move into
    // a constructor.
    const std::weak_ptr<MesuringDeviceInfoViewController> weak =
        std::static_pointer_cast<MesuringDeviceInfoViewController>(shared_from_this());
    const auto view = rootView();
    tap(view->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss(true);
        })
        .disposed(disposeBag);
    tap(view->supportedDeviceList->step3View->button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock())
                self->present(make<HealthKitDeviceListViewController>(), true);
        })
        .disposed(disposeBag);
    tap(view->connectView->connectButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto target = self->delegate.lock();
            const auto navigation = self->navigationController();
            // Without a living delegate or an enclosing navigation controller the tap does
            // nothing.
            if (target && navigation) target->didTapHealthKitConnect(navigation);
        })
        .disposed(disposeBag);
}

} // namespace DashboardView
