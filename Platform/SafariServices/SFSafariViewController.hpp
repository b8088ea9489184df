#pragma once
// SFSafariViewController: the in-app browser. Here it records the address and the look it was
// made with, and plays the user: finish() is the close button, which dismisses it and tells the
// delegate once it has gone; swipeAway() is the swipe down, which tells the presentation
// controller's delegate instead. Main queue only.

#include "Foundation/URL.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIViewController.hpp"

#include <memory>
#include <optional>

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
    struct Configuration {
        // Whether the bars shrink while the page scrolls.
        bool barCollapsingEnabled = true;
        // Whether the page opens in reader mode where it can.
        bool entersReaderIfAvailable = false;

        bool operator==(const Configuration&) const = default;
    };
    // What the close button says.
    enum class DismissButtonStyle { done, close, cancel };

    explicit SFSafariViewController(Foundation::URL url);
    SFSafariViewController(Foundation::URL url, Configuration configuration);

    [[nodiscard]] const Configuration& configuration() const { return configuration_; }
    // The bars' colour and that of their controls (none: the system's).
    [[nodiscard]] const std::optional<UIColor>& preferredBarTintColor() const { return barTint_; }
    void setPreferredBarTintColor(std::optional<UIColor> color) { barTint_ = std::move(color); }
    [[nodiscard]] const std::optional<UIColor>& preferredControlTintColor() const {
        return controlTint_;
    }
    void setPreferredControlTintColor(std::optional<UIColor> color) {
        controlTint_ = std::move(color);
    }
    [[nodiscard]] DismissButtonStyle dismissButtonStyle() const { return dismissButtonStyle_; }
    void setDismissButtonStyle(DismissButtonStyle style) { dismissButtonStyle_ = style; }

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
    // The user swipes the browser down: only while presented. It is dismissed (animated), and
    // its presentation controller's delegate hears presentationControllerDidDismiss once it has
    // gone; the browser's own delegate hears nothing. False when not presented.
    bool swipeAway();

private:
    Foundation::URL url_;
    Configuration configuration_;
    std::optional<UIColor> barTint_;
    std::optional<UIColor> controlTint_;
    DismissButtonStyle dismissButtonStyle_ = DismissButtonStyle::done;
    std::weak_ptr<SFSafariViewControllerDelegate> delegate_;
};
