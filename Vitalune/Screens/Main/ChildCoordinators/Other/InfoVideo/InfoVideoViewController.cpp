/*
 * Forwards the view's close taps and swipes to the view model as empty values, taking no decision
 * about dismissal itself.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InfoVideo/InfoVideoViewController.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"

void InfoVideoViewController::bind() {
    AppViewController::bind();
    const auto view = rootView();
    const auto model = viewModel();
    // Without a view or a view model nothing is connected, and nothing here tries again later, so
    // both must exist before bind() is called.
    if (!view || !model) return;
    std::weak_ptr<InfoVideoViewModel> weak = model;
    tap(view->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->closeButtonTapped.onNext({});
        })
        .disposed(disposeBag);
    gestureEvents(view->swipeGesture)
        .subscribe([weak](const std::shared_ptr<UISwipeGestureRecognizer>&) {
            if (const auto self = weak.lock()) self->swipeDown.onNext({});
        })
        .disposed(disposeBag);
}
