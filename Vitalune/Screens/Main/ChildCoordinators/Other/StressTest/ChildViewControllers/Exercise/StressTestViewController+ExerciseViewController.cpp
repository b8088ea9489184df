/*
 * Connects the view's signals to the delegate while loading, so that taps, playback changes and
 * the end of the countdown leave this controller as delegate calls. The handlers hold the
 * controller weakly, and the Rx subscriptions live in disposeBag, whereas the background observer
 * has its own token that ends when the view disappears.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Exercise/StressTestViewController+ExerciseViewController.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/StressTestDelegateCall.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIControl+Rx.hpp"

void StressTestExerciseViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    const auto view = rootView();
    view->configure(exercise);
    const auto weak = std::weak_ptr<StressTestExerciseViewController>(
        std::static_pointer_cast<StressTestExerciseViewController>(shared_from_this()));
    const auto close = callDelegate(weak, [](auto& delegate) { delegate.close(); });
    tap(view->closeButton).subscribe([close](const std::monostate&) { close(); }).disposed(disposeBag);
    // The token is kept in a field because viewDidDisappear has to end this observer while the
    // controller may still be alive.
    backgroundToken_ = Foundation::NotificationCenter::defaultCenter()->addObserver(
        UIApplicationLifecycle::didEnterBackgroundNotification, std::nullopt,
        [close](const Foundation::Notification&) { close(); });
    view->progressView->playStateSubject.asObservable()
        .subscribe(callDelegate(
            weak, [](auto& delegate, bool playing) { delegate.setExercisePlaying(playing); }))
        .disposed(disposeBag);
    // take(1) ends the subscription after the first completion, so a later one can't open a second
    // measuring step. The handler locks the controller itself because showMeasure needs its
    // exercise.
    view->progressView->completedSubject.asObservable()
        .take(1)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto delegate = self->delegate.lock()) delegate->showMeasure(self->exercise);
        })
        .disposed(disposeBag);
}

void StressTestExerciseViewController::viewDidDisappear(bool animated) {
    AppViewController::viewDidDisappear(animated);
    // A step left behind on the stack no longer closes the test from the background.
    backgroundToken_.invalidate();
}
