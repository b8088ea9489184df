/*
 * Connects the countdown's events to the view model and the stored completion flag, and makes sure
 * the checkmark plays while the screen is visible. bind() subscribes first and starts the
 * countdown last; isDidAppear_ then decides whether timerDidEnd() or viewDidAppear() plays the
 * animation.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerViewController.hpp"

#include "Foundation/UserDefaults.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

void HeartAgeCalculatingTimerViewController::bind() {
    const auto view = rootView();
    const auto weak = std::weak_ptr<HeartAgeCalculatingTimerViewController>(
        std::static_pointer_cast<HeartAgeCalculatingTimerViewController>(shared_from_this()));
    tap(view->continueButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    view->timerSectionView->timerIsOverSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->timerDidEnd();
        })
        .disposed(disposeBag);
    // Must stay after the subscriptions: a past or absent end date emits during this call, and a
    // publish subject does not repeat the event for later subscribers.
    view->timerSectionView->configure(viewModel()->heartAgeCalculatingEndDate);
}

void HeartAgeCalculatingTimerViewController::viewDidAppear(bool animated) {
    AppViewController::viewDidAppear(animated);
    const auto view = rootView();
    // Covers a countdown that ended before the first appearance. Later appearances do not play the
    // checkmark again.
    if (!isDidAppear_ && !view->readySectionView->isHidden())
        view->readySectionView->checkmarkAnimation->play();
    isDidAppear_ = true;
}

void HeartAgeCalculatingTimerViewController::viewDidDisappear(bool animated) {
    AppViewController::viewDidDisappear(animated);
    // Sent through the button so that a dismissal takes the same path as a tap. Being merely
    // covered by another screen does not count as a dismissal.
    if (isBeingDismissed()) rootView()->continueButton->sendActions(UIControl::Event::touchUpInside);
}

void HeartAgeCalculatingTimerViewController::timerDidEnd() {
    if (isDidAppear_) rootView()->readySectionView->checkmarkAnimation->play();
    const auto& session = viewModel()->sessionService;
    if (session && session->userDefaults) session->userDefaults->set(true, completedKey);
}
