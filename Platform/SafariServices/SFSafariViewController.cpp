#include "SafariServices/SFSafariViewController.hpp"

SFSafariViewController::SFSafariViewController(Foundation::URL url) : url_(std::move(url)) {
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
