/*
 * Answers questions about a presentation through a weak link to the presented controller, and runs
 * a swipe dismissal together with the delegate. swipeToDismiss checks state, style and consent,
 * then raises a flag and starts the dismissal; presentedViewDidDismiss reads and clears that flag
 * to tell a swipe from a dismissal made in code.
 */
#include "UIKit/UIPresentationController.hpp"

#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"

UIPresentationController::UIPresentationController(
    const std::shared_ptr<UIViewController>& presented)
    : presented_(presented) {}

std::shared_ptr<UIViewController> UIPresentationController::presentingViewController() const {
    const auto presented = presented_.lock();
    return presented ? presented->presentingViewController() : nullptr;
}

std::shared_ptr<UIView> UIPresentationController::containerView() const {
    const auto presented = presented_.lock();
    if (!presented || !presented->viewIfLoaded() || !presented->presentingViewController())
        return nullptr;
    return presented->viewIfLoaded()->superview();
}

bool UIPresentationController::swipeToDismiss() {
    const auto presented = presented_.lock();
    if (!presented || !presented->presentingViewController() || presented->isBeingPresented() ||
        presented->isBeingDismissed())
        return false;
    const auto style = presented->modalPresentationStyle();
    const bool sheet = style == UIModalPresentationStyle::pageSheet ||
                       style == UIModalPresentationStyle::formSheet ||
                       style == UIModalPresentationStyle::automatic;
    if (!sheet) return false;
    const auto delegate = delegate_.lock();
    // A controller that is modal in presentation refuses before the delegate is asked, yet the
    // delegate still hears of the attempt.
    if (presented->isModalInPresentation() ||
        (delegate && !delegate->presentationControllerShouldDismiss(*this))) {
        if (delegate) delegate->presentationControllerDidAttemptToDismiss(*this);
        return false;
    }
    if (delegate) delegate->presentationControllerWillDismiss(*this);
    // Set before dismiss, so the flag already stands if the dismissal ends within that call.
    dismissingBySwipe_ = true;
    presented->dismiss(true);
    return true;
}

void UIPresentationController::presentedViewDidDismiss() {
    if (!dismissingBySwipe_) return;
    // Cleared before the delegate runs, so a dismissal started from its callback is not taken for
    // this swipe.
    dismissingBySwipe_ = false;
    if (auto delegate = delegate_.lock()) delegate->presentationControllerDidDismiss(*this);
}
