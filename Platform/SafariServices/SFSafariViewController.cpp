#include "SafariServices/SFSafariViewController.hpp"

#include "UIKit/UIPresentationController.hpp"

SFSafariViewController::SFSafariViewController(Foundation::URL url)
    : SFSafariViewController(std::move(url), Configuration{}) {}

SFSafariViewController::SFSafariViewController(Foundation::URL url, Configuration configuration)
    : url_(std::move(url)), configuration_(configuration) {
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

bool SFSafariViewController::finish() {
    if (!presentingViewController() || isBeingDismissed()) return false;
    std::weak_ptr<SFSafariViewController> weak =
        std::static_pointer_cast<SFSafariViewController>(shared_from_this());
    dismiss(true, [weak] {
        const auto browser = weak.lock();
        if (!browser) return;
        if (auto delegate = browser->delegate_.lock())
            delegate->safariViewControllerDidFinish(*browser);
    });
    return true;
}

bool SFSafariViewController::swipeAway() {
    if (!presentingViewController() || isBeingPresented() || isBeingDismissed()) return false;
    std::weak_ptr<UIPresentationController> weak = presentationController();
    dismiss(true, [weak] {
        const auto presentation = weak.lock();
        if (!presentation) return;
        if (auto delegate = presentation->delegate())
            delegate->presentationControllerDidDismiss(*presentation);
    });
    return true;
}
