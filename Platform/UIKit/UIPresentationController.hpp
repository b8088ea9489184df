#pragma once
// UIPresentationController: the presentation of one controller, made when the presented
// controller first asks for it (so a delegate can be set before presenting) and owned by that
// controller. It knows both controllers weakly and tells its delegate about a dismissal the user
// started with a swipe on a sheet. Main queue only.

#include <memory>

class UIPresentationController;
class UIView;
class UIViewController;

class UIAdaptivePresentationControllerDelegate {
public:
    virtual ~UIAdaptivePresentationControllerDelegate() = default;

    // Asked when a swipe would dismiss the sheet (only if it is not modal in presentation).
    [[nodiscard]] virtual bool presentationControllerShouldDismiss(UIPresentationController& c) {
        (void)c;
        return true;
    }
    virtual void presentationControllerWillDismiss(UIPresentationController& c) { (void)c; }
    // After a dismissal the user started has ended (never for a dismissal made in code).
    virtual void presentationControllerDidDismiss(UIPresentationController& c) { (void)c; }
    // A swipe that was refused (modal in presentation, or the delegate said no).
    virtual void presentationControllerDidAttemptToDismiss(UIPresentationController& c) { (void)c; }
};

class UIPresentationController {
public:
    explicit UIPresentationController(const std::shared_ptr<UIViewController>& presented);
    UIPresentationController(const UIPresentationController&) = delete;
    UIPresentationController& operator=(const UIPresentationController&) = delete;

    [[nodiscard]] std::shared_ptr<UIViewController> presentedViewController() const {
        return presented_.lock();
    }
    [[nodiscard]] std::shared_ptr<UIViewController> presentingViewController() const;
    // The view the presented view sits in while it is presented.
    [[nodiscard]] std::shared_ptr<UIView> containerView() const;

    // Held weakly.
    [[nodiscard]] std::shared_ptr<UIAdaptivePresentationControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(const std::shared_ptr<UIAdaptivePresentationControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    // The user swipes the presented sheet down. Only a page or form sheet that has appeared, is
    // not modal in presentation and whose delegate agrees is dismissed (animated); the delegate
    // hears presentationControllerDidDismiss once it has gone. Returns whether it dismisses.
    bool swipeToDismiss();

    // Called by the presented controller when its dismissal has ended.
    void presentedViewDidDismiss();

private:
    std::weak_ptr<UIViewController> presented_;
    std::weak_ptr<UIAdaptivePresentationControllerDelegate> delegate_;
    bool dismissingBySwipe_ = false;
};
