#pragma once
// SFSafariViewController: the in-app browser. Here it records the address it was made with and
// the user's "Done": finish() dismisses it and tells the delegate once it has gone. Main queue
// only.

#include "Foundation/URL.hpp"
#include "UIKit/UIViewController.hpp"

#include <memory>

class SFSafariViewController;

class SFSafariViewControllerDelegate {
public:
    virtual ~SFSafariViewControllerDelegate() = default;

    // The user closed the browser and it has been dismissed.
    virtual void safariViewControllerDidFinish(SFSafariViewController& controller) {
        (void)controller;
    }
};

class SFSafariViewController : public UIViewController {
public:
    explicit SFSafariViewController(Foundation::URL url);

    [[nodiscard]] const Foundation::URL& url() const { return url_; }
    [[nodiscard]] std::shared_ptr<SFSafariViewControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    // Held weakly.
    void setDelegate(const std::shared_ptr<SFSafariViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    // The user taps "Done": only while presented. False otherwise.
    bool finish();

private:
    Foundation::URL url_;
    std::weak_ptr<SFSafariViewControllerDelegate> delegate_;
};
