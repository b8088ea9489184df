#pragma once
// SFSafariViewController: the in-app browser. It shows a bar with the close button ("Done",
// "Close" or "Cancel", as its dismiss-button style says) and the address's host, in the preferred
// bar and control colours, over the page drawn by a web view that loads the address when the
// view loads. The close button (or finish()) dismisses it and tells the delegate once it has
// gone; a downward swipe (or swipeAway()) dismisses it and tells the presentation controller's
// delegate instead. A page that cannot be reached (no answer, a time-out, an address the network
// kit does not speak) is not left blank: the page's place says that it could not be loaded, and
// why, over a "Try Again" button that loads the address anew. Main queue only.

#include "Foundation/URL.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

class SFSafariViewController;
class UIButton;
class UILabel;
class UIView;
class WKNavigationDelegate;
class WKWebView;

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
    // The close button's title for the dismiss-button style.
    [[nodiscard]] std::string dismissButtonTitle() const;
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

    // The parts of the loaded view: the bar, its close button and address, and the page.
    [[nodiscard]] const std::shared_ptr<UIView>& barView() const { return barView_; }
    [[nodiscard]] const std::shared_ptr<UIButton>& dismissButton() const { return dismissButton_; }
    [[nodiscard]] const std::shared_ptr<UILabel>& addressLabel() const { return addressLabel_; }
    [[nodiscard]] const std::shared_ptr<WKWebView>& webView() const { return webView_; }
    // The notice over the page while its address cannot be loaded (hidden otherwise): its text
    // and its "Try Again" button.
    [[nodiscard]] const std::shared_ptr<UIView>& failureView() const { return failureView_; }
    [[nodiscard]] const std::shared_ptr<UILabel>& failureLabel() const { return failureLabel_; }
    [[nodiscard]] const std::shared_ptr<UIButton>& retryButton() const { return retryButton_; }

    void loadView() override;
    void viewDidLoad() override;

private:
    class PageWatcher;
    void installFailureView(const UIColor& controlColor);
    void loadPage();
    void showFailure(const std::exception_ptr& error);

    Foundation::URL url_;
    Configuration configuration_;
    std::optional<UIColor> barTint_;
    std::optional<UIColor> controlTint_;
    DismissButtonStyle dismissButtonStyle_ = DismissButtonStyle::done;
    std::weak_ptr<SFSafariViewControllerDelegate> delegate_;
    std::shared_ptr<UIView> barView_;
    std::shared_ptr<UIButton> dismissButton_;
    std::shared_ptr<UILabel> addressLabel_;
    std::shared_ptr<WKWebView> webView_;
    std::shared_ptr<UIView> failureView_;
    std::shared_ptr<UILabel> failureLabel_;
    std::shared_ptr<UIButton> retryButton_;
    std::shared_ptr<WKNavigationDelegate> pageWatcher_;
};
