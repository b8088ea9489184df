/*
 * Feeds the given age to the view when it loads and passes the view's events to a weakly held
 * delegate, close taps at once and a confirmed age through a delayed main-queue call.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Age/StressTestViewController+AgeViewController.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/StressTestDelegateCall.hpp"
#include "Vitalune/Core/Async.hpp"

#include "UIKit/UIControl+Rx.hpp"

void StressTestAgeViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    const auto view = rootView();
    view->configure(age);
    // The subscriptions sit in disposeBag, so they hold the controller weakly; a strong capture
    // would keep it alive in a cycle.
    const auto weak = std::weak_ptr<StressTestAgeViewController>(
        std::static_pointer_cast<StressTestAgeViewController>(shared_from_this()));
    tap(view->closeButton)
        .subscribe(callDelegate(weak, [](auto& delegate) { delegate.close(); }))
        .disposed(disposeBag);
    view->selectedAge()
        .subscribe([weak](const std::int64_t& chosen) {
            const auto self = weak.lock();
            if (!self) return;
            self->rootView()->setUserInteractionEnabled(false);
            // The controller can go away during the 0.15 s; the second lock then fails and the
            // choice is dropped.
            Async::main(0.15, [weak, chosen] {
                const auto self = weak.lock();
                if (!self) return;
                if (const auto delegate = self->delegate.lock()) delegate->didSelectAge(chosen);
            });
        })
        .disposed(disposeBag);
}
