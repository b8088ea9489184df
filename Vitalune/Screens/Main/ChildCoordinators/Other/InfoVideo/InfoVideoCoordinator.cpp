/*
 * Brings three ways of ending the video, namely the player's end notification, the close button
 * and the swipe, together in one guarded dismissal. start() registers all three before it hands
 * over to the modal base class, and the destructor removes the notification observer. The handlers
 * hold the coordinator weakly, so a late event finds nothing to call.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InfoVideo/InfoVideoCoordinator.hpp"

#include "AVFoundation/AVPlayerItem.hpp"
#include "Foundation/Shared.hpp"

InfoVideoCoordinator::InfoVideoCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(parentViewController, std::move(dependencies),
                       ModalTransition::fullScreen()),
      viewController(make<InfoVideoViewController>()),
      viewModel(Foundation::makeShared<InfoVideoViewModel>()) {}

InfoVideoCoordinator::~InfoVideoCoordinator() {
    Foundation::NotificationCenter::defaultCenter()->removeObserver(this);
}

std::shared_ptr<UIViewController> InfoVideoCoordinator::createViewController() {
    // The view model has to be set before bind(), which returns without connecting anything when
    // there is none.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

Rx::Observable<BaseCoordinator::Event> InfoVideoCoordinator::start() {
    const auto weak = weakSelf<InfoVideoCoordinator>();
    Foundation::NotificationCenter::defaultCenter()->addObserver(
        shared_from_this(),
        [weak](const Foundation::Notification& notification) {
            if (const auto self = weak.lock()) self->playerItemDidPlayToEndTime(notification);
        },
        AVPlayerItemDidPlayToEndTimeNotification);
    for (auto* subject : {&viewModel->swipeDown, &viewModel->closeButtonTapped})
        subject->asObservable()
            .subscribe([weak](const std::monostate&) {
                if (const auto self = weak.lock()) self->dismissOnce();
            })
            .disposed(disposeBag);
    return ModalCoordinator::start();
}

void InfoVideoCoordinator::playerItemDidPlayToEndTime(const Foundation::Notification&) {
    dismissOnce();
}

void InfoVideoCoordinator::dismissOnce() {
    // An end, a tap or a swipe after the first one (while the parent still holds the flow)
    // finds the screen gone already.
    if (dismissing_) return;
    // Set before dismiss(), so an event that arrives during that call is already turned away. It
    // is not reset here, so one coordinator dismisses its screen once.
    dismissing_ = true;
    dismiss();
}
