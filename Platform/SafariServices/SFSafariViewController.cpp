/*
 * Builds the browser's view, loads the address into it and reports how the browser was closed.
 * viewDidLoad() creates the bar, the page and the failure notice, connects their actions and
 * starts the first load; from then on PageWatcher turns navigation results into hiding or showing
 * the notice. The two ways of closing share dismiss() but end at different delegates. The actions
 * and completions capture weak pointers, as the browser owns the views that keep its actions.
 */
#include "SafariServices/SFSafariViewController.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIPresentationController.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "WebKit/WKWebView.hpp"

namespace {

constexpr CGFloat barHeight = 44; // points, below the safe area's top

// The system's bar: a light grey with a hairline under it, and blue controls.
const UIColor defaultBarColor{0.97, 0.97, 0.97, 1};
const UIColor defaultControlColor{0, 0.48, 1, 1};
const UIColor hairlineColor{0, 0, 0, 0.3};
const UIColor failureTextColor{0.42, 0.42, 0.44, 1};

// What a failed load's error says, or nothing.
std::string reason(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so it is ruled out first. An exception not
    // derived from std::exception gives an empty text, which showFailure() leaves out.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
    }
    return {};
}

} // namespace

// Hears the page's navigations for the browser, which it holds weakly.
class SFSafariViewController::PageWatcher final : public WKNavigationDelegate {
public:
    explicit PageWatcher(std::weak_ptr<SFSafariViewController> browser)
        : browser_(std::move(browser)) {}
    void webViewDidFinish(WKWebView&, const WKNavigation&) override {
        if (const auto browser = browser_.lock()) browser->failureView_->setHidden(true);
    }
    // In WebKit's terms a provisional navigation is one whose content has not begun to arrive, so
    // the notice covers a page that never came. No callback for a later failure is overridden
    // here.
    void webViewDidFailProvisionalNavigation(WKWebView&, const WKNavigation&,
                                             const std::exception_ptr& error) override {
        if (const auto browser = browser_.lock()) browser->showFailure(error);
    }

private:
    // The browser owns this watcher through pageWatcher_, so an owning pointer back would keep
    // both alive for ever.
    std::weak_ptr<SFSafariViewController> browser_;
};

SFSafariViewController::SFSafariViewController(Foundation::URL url)
    : SFSafariViewController(std::move(url), Configuration{}) {}

SFSafariViewController::SFSafariViewController(Foundation::URL url, Configuration configuration)
    : url_(std::move(url)), configuration_(configuration) {
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

bool SFSafariViewController::finish() {
    // Refusing while a dismissal runs keeps a second tap from dismissing again and telling the
    // delegate twice.
    if (!presentingViewController() || isBeingDismissed()) return false;
    std::weak_ptr<SFSafariViewController> weak =
        std::static_pointer_cast<SFSafariViewController>(shared_from_this());
    dismiss(true, [weak] {
        const auto browser = weak.lock();
        if (!browser) return;
        // Looked up when the dismissal has ended, so a delegate set during the animation is the
        // one that hears.
        if (auto delegate = browser->delegate_.lock())
            delegate->safariViewControllerDidFinish(*browser);
    });
    return true;
}

bool SFSafariViewController::swipeAway() {
    // Stricter than finish(): a swipe is also refused while the browser is still being presented.
    if (!presentingViewController() || isBeingPresented() || isBeingDismissed()) return false;
    // Fetched before the dismissal starts, while the check above still holds. If it is gone by the
    // end, nobody is told.
    std::weak_ptr<UIPresentationController> weak = presentationController();
    dismiss(true, [weak] {
        const auto presentation = weak.lock();
        if (!presentation) return;
        if (auto delegate = presentation->delegate())
            delegate->presentationControllerDidDismiss(*presentation);
    });
    return true;
}

std::string SFSafariViewController::dismissButtonTitle() const {
    // There is no default case, so a compiler can warn about a style added without a title. The
    // return after the switch serves values outside the enumeration.
    switch (dismissButtonStyle_) {
    case DismissButtonStyle::done:
        return "Done";
    case DismissButtonStyle::close:
        return "Close";
    case DismissButtonStyle::cancel:
        return "Cancel";
    }
    return "Done";
}

void SFSafariViewController::loadView() {
    auto root = Foundation::makeShared<UIView>();
    root->setBackgroundColor(UIColor::whiteColor());
    setView(root);
}

// Views are created, put into one tree and only then constrained, because a constraint between two
// views needs a common ancestor. The tints and the button title are read once here; their setters
// only store a value, so they have to be called before the view loads to show.
void SFSafariViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    const auto root = view();
    const auto controlColor = controlTint_.value_or(defaultControlColor);
    barView_ = Foundation::makeShared<UIView>();
    barView_->setBackgroundColor(barTint_.value_or(defaultBarColor));
    barView_->setAccessibilityIdentifier("browser.bar");
    const auto hairline = Foundation::makeShared<UIView>();
    hairline->setBackgroundColor(hairlineColor);
    dismissButton_ = Foundation::makeShared<UIButton>();
    dismissButton_->setTitle(dismissButtonTitle());
    dismissButton_->setTitleColor(controlColor);
    dismissButton_->titleLabel()->setFont(UIFont::boldSystemFont(17));
    dismissButton_->setAccessibilityIdentifier("browser.done");
    addressLabel_ = Foundation::makeShared<UILabel>();
    // An address without a host is shown in full rather than as an empty label.
    addressLabel_->setText(url_.host().value_or(url_.absoluteString()));
    addressLabel_->setFont(UIFont::systemFont(15));
    // Without a preferred tint the address is black, while the buttons fall back to the system's
    // blue.
    addressLabel_->setTextColor(controlTint_.value_or(UIColor::blackColor()));
    addressLabel_->setTextAlignment(NSTextAlignment::center);
    addressLabel_->setAccessibilityIdentifier("browser.address");
    webView_ = Foundation::makeShared<WKWebView>();
    webView_->setAccessibilityIdentifier("browser.page");

    // Added before the bar, so that the bar lies above the page.
    root->addSubview(webView_);
    root->addSubview(barView_);
    barView_->addSubview(hairline);
    barView_->addSubview(dismissButton_);
    barView_->addSubview(addressLabel_);
    barView_->makeConstraints([root](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // The bar starts at the view's very top and ends 44 points below the safe area's top. With
        // a top inset of 50 it is 94 points high, and its colour also fills the strip behind the
        // status bar.
        make.bottom().equalTo(root->safeAreaLayoutGuide()->topAnchor()).offset(barHeight);
    });
    hairline->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
    dismissButton_->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        // Bottom-aligned at 44 points high, the button starts exactly at the safe area's top,
        // however tall the inset makes the bar.
        make.bottom().equalToSuperview();
        make.height().equalTo(barHeight);
    });
    addressLabel_->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalTo(dismissButton_);
        // Being centred, the label is limited on both sides by this one rule. In a bar 390 wide
        // with the button from 16 to 60, its left edge is at least 72, which is 123 from the
        // centre, so it can be at most 246 wide.
        make.left().greaterThanOrEqualTo(dismissButton_->rightAnchor()).offset(12);
    });
    webView_->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(barView_->bottomAnchor());
        make.left().right().bottom().equalToSuperview();
    });

    // shared_from_this() needs the browser to be owned by a shared_ptr already when its view
    // loads.
    const std::weak_ptr<SFSafariViewController> weak =
        std::static_pointer_cast<SFSafariViewController>(shared_from_this());
    dismissButton_->addTarget(UIControlEvents::touchUpInside, [weak] {
        if (const auto self = weak.lock()) (void)self->finish();
    });
    auto swipe = Foundation::makeShared<UISwipeGestureRecognizer>();
    swipe->setDirection({UISwipeGestureRecognizer::Direction::down});
    swipe->addTarget([weak](UIGestureRecognizer& recognizer) {
        const auto self = weak.lock();
        // Other states are ignored, so one swipe asks for one dismissal.
        if (!self || recognizer.state() != UIGestureRecognizer::State::ended) return;
        (void)self->swipeAway();
    });
    root->addGestureRecognizer(swipe);
    // The order of these last steps matters: the notice is constrained to the web view, so that
    // must be in the tree; loadPage() uses the notice; and the watcher is connected before loading
    // so that no result is missed.
    installFailureView(controlColor);
    pageWatcher_ = Foundation::makeShared<PageWatcher>(weak);
    webView_->setNavigationDelegate(pageWatcher_);
    loadPage();
}

void SFSafariViewController::installFailureView(const UIColor& controlColor) {
    failureView_ = Foundation::makeShared<UIView>();
    failureView_->setBackgroundColor(UIColor::whiteColor());
    failureView_->setAccessibilityIdentifier("browser.failure");
    failureView_->setHidden(true);
    failureLabel_ = Foundation::makeShared<UILabel>();
    // Zero means no line limit, so a long reason wraps instead of being cut off.
    failureLabel_->setNumberOfLines(0);
    failureLabel_->setTextAlignment(NSTextAlignment::center);
    failureLabel_->setFont(UIFont::systemFont(17));
    failureLabel_->setTextColor(failureTextColor);
    retryButton_ = Foundation::makeShared<UIButton>();
    retryButton_->setTitle("Try Again");
    retryButton_->setTitleColor(controlColor);
    retryButton_->titleLabel()->setFont(UIFont::boldSystemFont(17));
    retryButton_->setAccessibilityIdentifier("browser.retry");
    // Added after the page and the bar, so it covers the page, whose edges it takes.
    view()->addSubview(failureView_);
    failureView_->addSubview(failureLabel_);
    failureView_->addSubview(retryButton_);
    failureView_->makeConstraints([this](ConstraintMaker& make) {
        make.edges().equalTo(webView_);
    });
    failureLabel_->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(32);
        // The text grows upwards from a fixed bottom edge, so the button stays put whatever its
        // length. With the centre at 400, the label ends at 392 and the button starts at 408.
        make.bottom().equalTo(failureView_->centerYAnchor()).offset(-8);
    });
    retryButton_->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(failureLabel_->bottomAnchor()).offset(16);
        make.height().equalTo(44);
    });
    const std::weak_ptr<SFSafariViewController> weak =
        std::static_pointer_cast<SFSafariViewController>(shared_from_this());
    retryButton_->addTarget(UIControlEvents::touchUpInside, [weak] {
        if (const auto self = weak.lock()) self->loadPage();
    });
}

// Serves both the first load and the retry. It requests url_ again, not the place the page may
// have moved to, and hides the old notice first so that it does not cover the new attempt.
void SFSafariViewController::loadPage() {
    failureView_->setHidden(true);
    webView_->load(URLRequest(url_));
}

void SFSafariViewController::showFailure(const std::exception_ptr& error) {
    const auto why = reason(error);
    // A reason goes on a second line; without one the sentence stands alone, with no trailing line
    // break.
    failureLabel_->setText("The page could not be loaded." + (why.empty() ? "" : "\n" + why));
    failureView_->setHidden(false);
}
