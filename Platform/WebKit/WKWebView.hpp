#pragma once
// WKWebView: a view that loads web pages. Pages come over the network kit (http and https, the
// request's time-out); there is no HTML engine, so a page is drawn as its address, its <title>
// and one button per link (<a href>) of its body, as plain text that the driver lists. A tapped
// link, load() and goBack() start navigations; each ends in the navigation delegate's finish, or
// in a provisional failure when no answer comes (nothing reached, time-out, an address the
// network kit does not speak). Any HTTP answer, an error status too, is a finished page, as a
// browser shows the server's error page. Tests and the driver can set the outcome of addresses
// in advance (`WKWebView::Outcomes`), so no request leaves the process for them.
//
// The back list holds the pages before the current one; a finished navigation to a new address
// moves the current page onto it, goBack() takes its last page. The view holds its delegate
// weakly. Main queue only; the delegate is called on the main queue in a later turn.

#include "WebKit/URLRequest.hpp"

#include "Foundation/URL.hpp"
#include "Rx/Disposable.hpp"
#include "UIKit/UIView.hpp"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIButton;
class UILabel;
class WKWebView;

// One navigation of a web view: the address it loads.
struct WKNavigation {
    Foundation::URL url;
    bool operator==(const WKNavigation&) const = default;
};

// Why a navigation failed (the network kit's error, or the one an outcome names).
class WKNavigationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WKNavigationDelegate {
public:
    virtual ~WKNavigationDelegate() = default;
    // The page of `navigation` has loaded.
    virtual void webViewDidFinish(WKWebView& webView, const WKNavigation& navigation) {
        (void)webView, (void)navigation;
    }
    // The page had begun to arrive when loading it failed.
    virtual void webViewDidFail(WKWebView& webView, const WKNavigation& navigation,
                                const std::exception_ptr& error) {
        (void)webView, (void)navigation, (void)error;
    }
    // Loading failed before any of the page arrived.
    virtual void webViewDidFailProvisionalNavigation(WKWebView& webView,
                                                     const WKNavigation& navigation,
                                                     const std::exception_ptr& error) {
        (void)webView, (void)navigation, (void)error;
    }
};

class WKWebView : public UIView {
public:
    // What loading an address gives, set in advance by a test or the driver.
    struct Outcome {
        enum class Kind { finish, fail, failProvisional };
        Kind kind = Kind::finish;
        // The page's HTML for `finish` (and what arrived before a `fail`).
        std::string html;

        bool operator==(const Outcome&) const = default;
    };
    // The outcomes of the process, by address prefix: the longest prefix that an address starts
    // with gives its outcome; an address no prefix matches goes to the network.
    class Outcomes {
    public:
        [[nodiscard]] static std::shared_ptr<Outcomes> shared();
        void set(std::string addressPrefix, Outcome outcome) {
            outcomes_[std::move(addressPrefix)] = std::move(outcome);
        }
        void removeAll() { outcomes_.clear(); }
        [[nodiscard]] std::optional<Outcome> outcome(const std::string& address) const;

    private:
        std::map<std::string, Outcome> outcomes_;
    };

    // A page as drawn: its address, title and links.
    struct Page {
        Foundation::URL url;
        std::string title;
        struct Link {
            std::string text;
            Foundation::URL url;
            bool operator==(const Link&) const = default;
        };
        std::vector<Link> links;
        bool operator==(const Page&) const = default;
    };

    WKWebView();
    ~WKWebView() override;
    [[nodiscard]] std::string className() const override { return "WKWebView"; }

    // Starts loading `request`, cancelling a load in progress; returns its navigation.
    WKNavigation load(const URLRequest& request);
    // Whether the back list holds a page.
    [[nodiscard]] bool canGoBack() const { return !backList_.empty(); }
    // Loads the last page of the back list, which it takes off the list; none when it is empty.
    std::optional<WKNavigation> goBack();
    // The user follows the page's link at `index` (its button's tap); false when there is none.
    bool followLink(std::size_t index);

    [[nodiscard]] bool isLoading() const { return loading_.has_value(); }
    // The current page: the last one that finished (or failed after it began to arrive).
    [[nodiscard]] const std::optional<Page>& page() const { return page_; }
    [[nodiscard]] std::optional<Foundation::URL> url() const;
    [[nodiscard]] std::string title() const { return page_ ? page_->title : std::string(); }
    [[nodiscard]] const std::vector<Page>& backList() const { return backList_; }
    // Every request this view was asked to load, in order (links and back steps included).
    [[nodiscard]] const std::vector<URLRequest>& requests() const { return requests_; }

    // Whether a swipe from the left edge goes back (and one from the right forward).
    [[nodiscard]] bool allowsBackForwardNavigationGestures() const { return allowsGestures_; }
    void setAllowsBackForwardNavigationGestures(bool allows);

    [[nodiscard]] std::shared_ptr<WKNavigationDelegate> navigationDelegate() const {
        return delegate_.lock();
    }
    void setNavigationDelegate(const std::shared_ptr<WKNavigationDelegate>& delegate) {
        delegate_ = delegate;
    }

    void didMoveToSuperview() override;
    void layoutSubviews() override;

    // The title of an HTML text (entities decoded, white space collapsed) and its links, whose
    // addresses are absolute or resolved against `base` (root-relative and relative paths).
    [[nodiscard]] static Page parse(const Foundation::URL& base, const std::string& html);

private:
    enum class Step { forward, back };
    struct Loading {
        URLRequest request;
        Step step;
        std::uint64_t id;
    };
    [[nodiscard]] bool isCurrent(const Loading& loading) const {
        return loading_ && loading_->id == loading.id;
    }
    WKNavigation start(const URLRequest& request, Step step);
    void arrived(const Loading& loading, const std::string& html, bool complete,
                 const std::exception_ptr& error);
    void failedProvisionally(const Loading& loading, const std::exception_ptr& error);
    void installParts();
    void showPage();

    std::optional<Page> page_;
    std::vector<Page> backList_;
    std::vector<URLRequest> requests_;
    std::optional<Loading> loading_;
    std::uint64_t navigationCount_ = 0;
    bool allowsGestures_ = false;
    bool partsInstalled_ = false;
    std::weak_ptr<WKNavigationDelegate> delegate_;
    std::shared_ptr<UILabel> addressLabel_;
    std::shared_ptr<UILabel> titleLabel_;
    std::vector<std::shared_ptr<UIButton>> linkButtons_;
    std::shared_ptr<UIGestureRecognizer> backSwipe_;
    Rx::Disposable transfer_;
};
