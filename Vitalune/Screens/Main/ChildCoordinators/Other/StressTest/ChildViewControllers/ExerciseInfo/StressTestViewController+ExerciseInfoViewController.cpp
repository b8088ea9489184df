/*
 * Fills the view from the exercise and turns its two buttons into delegate calls. Close is passed
 * on at once, while the start button goes through a short delay, and the handlers hold the
 * controller weakly.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/ExerciseInfo/StressTestViewController+ExerciseInfoViewController.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/StressTestDelegateCall.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"

#include "UIKit/UIControl+Rx.hpp"

void StressTestExerciseInfoViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    const auto view = rootView();
    view->setThumbnailImage(exercise.thumbnail);
    view->setVideoLayer(exercise.layer);
    const auto weak = std::weak_ptr<StressTestExerciseInfoViewController>(
        std::static_pointer_cast<StressTestExerciseInfoViewController>(shared_from_this()));
    tap(view->closeButton)
        .subscribe(callDelegate(weak, [](auto& delegate) { delegate.close(); }))
        .disposed(disposeBag);
    tap(view->startButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Touches go off before the delay starts, so a second tap can't schedule another start
            // and the close button can't fire in between.
            self->rootView()->setUserInteractionEnabled(false);
            // The controller may be released during the 0.15 s, so the delayed block locks it
            // afresh and does nothing if it is gone.
            Async::main(0.15, [weak] {
                const auto self = weak.lock();
                if (!self) return;
                if (const auto delegate = self->delegate.lock()) delegate->showExercise();
            });
        })
        .disposed(disposeBag);
}
