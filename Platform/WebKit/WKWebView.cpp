/*
 * Loads pages and shows each as an address line, a title and a column of link buttons, keeping the
 * pages left behind in a back list. load, goBack and followLink all go through start, which
 * replaces the load in progress. The answer is a prepared Outcome when one matches the address,
 * else it comes from the HTTP client; both reach arrived or failedProvisionally through the main
 * queue. Each load has its own number, and an answer is used only while isCurrent accepts that
 * load.
 */
#include "WebKit/WKWebView.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Network/HTTPClient.hpp"
#include "Network/NetworkError.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"

#include <algorithm>

namespace {

constexpr CGFloat margin = 16;       // points
constexpr CGFloat addressHeight = 18; // points
constexpr CGFloat linkHeight = 44;   // points

// Throws when no shared_ptr owns the view yet, which is why installParts checks for an owner
// first.
std::weak_ptr<WKWebView> weakOf(WKWebView* view) {
    return std::static_pointer_cast<WKWebView>(view->shared_from_this());
}

} // namespace

std::shared_ptr<WKWebView::Outcomes> WKWebView::Outcomes::shared() {
    return Foundation::Process::current().shared<Outcomes>();
}

std::optional<WKWebView::Outcome> WKWebView::Outcomes::outcome(const std::string& address) const {
    std::optional<Outcome> found;
    std::size_t longest = 0;
    for (const auto& [prefix, outcome] : outcomes_) {
        // rfind at position 0 tests only whether the address starts with the prefix. The longest
        // match wins: with "ab" and "abc" stored, "abcd" takes the outcome of "abc".
        if (address.rfind(prefix, 0) != 0 || (found && prefix.size() < longest)) continue;
        found = outcome;
        longest = prefix.size();
    }
    return found;
}

WKWebView::WKWebView()
    : addressLabel_(Foundation::makeShared<UILabel>()),
      titleLabel_(Foundation::makeShared<UILabel>()) {
    addressLabel_->setFont(UIFont::systemFont(13));
    addressLabel_->setTextColor(UIColor::systemGrayColor());
    titleLabel_->setFont(UIFont::boldSystemFont(20));
    titleLabel_->setTextColor(UIColor::blackColor());
    // Zero means no line limit; layoutSubviews measures the height the title then needs.
    titleLabel_->setNumberOfLines(0);
}

WKWebView::~WKWebView() { transfer_.dispose(); }

std::optional<Foundation::URL> WKWebView::url() const {
    // This is the address of the page shown, not of one still loading.
    if (!page_) return std::nullopt;
    return page_->url;
}

WKNavigation WKWebView::load(const URLRequest& request) { return start(request, Step::forward); }

std::optional<WKNavigation> WKWebView::goBack() {
    if (backList_.empty()) return std::nullopt;
    const auto previous = backList_.back();
    // The entry leaves the list as the load starts. The page is loaded anew from its address; the
    // stored copy is not shown.
    backList_.pop_back();
    return start(URLRequest(previous.url), Step::back);
}

bool WKWebView::followLink(std::size_t index) {
    if (!page_ || index >= page_->links.size()) return false;
    load(URLRequest(page_->links[index].url));
    return true;
}

void WKWebView::setAllowsBackForwardNavigationGestures(bool allows) {
    allowsGestures_ = allows;
    // Before installParts there is no recognizer; the flag is kept and applied when it is made.
    if (backSwipe_) backSwipe_->setEnabled(allows);
}

WKNavigation WKWebView::start(const URLRequest& request, Step step) {
    // Also called from didMoveToSuperview; whichever comes first adds the parts, so a view can
    // load before it has a superview.
    installParts();
    transfer_.dispose();
    requests_.push_back(request);
    // The new number sets this load apart from earlier ones, even for the same address. An outcome
    // already queued is not covered by disposing the transfer, so the isCurrent check has to
    // discard it.
    const Loading loading{request, step, ++navigationCount_};
    loading_ = loading;
    const auto weak = weakOf(this);
    if (const auto outcome = Outcomes::shared()->outcome(request.url.absoluteString())) {
        // Posted instead of run directly, so the caller has its navigation before the delegate
        // hears of the result.
        Foundation::DispatchQueue::main().async([weak, loading, outcome = *outcome] {
            const auto self = weak.lock();
            if (!self || !self->isCurrent(loading)) return;
            switch (outcome.kind) {
            case Outcome::Kind::finish:
                return self->arrived(loading, outcome.html, true, nullptr);
            // A load that fails midway still shows the HTML it got and then reports the error; a
            // provisional failure leaves the old page in place.
            case Outcome::Kind::fail:
                return self->arrived(loading, outcome.html, false,
                                     std::make_exception_ptr(WKNavigationError("The load failed")));
            case Outcome::Kind::failProvisional:
                return self->failedProvisionally(
                    loading, std::make_exception_ptr(WKNavigationError("Could not connect")));
            }
        });
        return {request.url};
    }
    Network::Request http(request.url);
    http.timeoutInterval = request.timeoutInterval;
    http.maximumDuration = request.timeoutInterval; // a page comes whole within its time-out
    transfer_ = Network::HTTPClient::shared()->perform(
        http, Foundation::DispatchQueue::main(),
        [weak, loading](const Network::Result<Network::Response>& result) {
            const auto self = weak.lock();
            if (!self || !self->isCurrent(loading)) return;
            if (!result.isSuccess()) return self->failedProvisionally(loading, result.error());
            const auto& body = result.get().body;
            self->arrived(loading, std::string(body.begin(), body.end()), true, nullptr);
        });
    return {request.url};
}

void WKWebView::arrived(const Loading& loading, const std::string& html, bool complete,
                        const std::exception_ptr& error) {
    loading_.reset();
    // Only a forward step to another address stores the page being left. Loading A, B and B again
    // leaves just A in the list, and going back does not add the page it leaves.
    if (page_ && loading.step == Step::forward && !(page_->url == loading.request.url)) {
        backList_.push_back(*page_);
    }
    // The page is replaced and shown before the delegate is called, so the delegate finds the new
    // page and may start another load from its callback.
    page_ = parse(loading.request.url, html);
    showPage();
    const auto delegate = delegate_.lock();
    if (!delegate) return;
    if (complete) {
        delegate->webViewDidFinish(*this, {loading.request.url});
    } else {
        delegate->webViewDidFail(*this, {loading.request.url}, error);
    }
}

void WKWebView::failedProvisionally(const Loading& loading, const std::exception_ptr& error) {
    // page_ and the buttons stay untouched, so the previous page can still be read and used.
    loading_.reset();
    if (const auto delegate = delegate_.lock()) {
        delegate->webViewDidFailProvisionalNavigation(*this, {loading.request.url}, error);
    }
}

void WKWebView::didMoveToSuperview() {
    UIView::didMoveToSuperview();
    installParts();
}

void WKWebView::installParts() {
    // During construction no shared_ptr owns the view and weakOf would throw, so the work waits
    // for a later call. The flag keeps the parts from being added twice.
    if (partsInstalled_ || !weak_from_this().lock()) return;
    partsInstalled_ = true;
    addSubview(addressLabel_);
    addSubview(titleLabel_);
    auto swipe = Foundation::makeShared<UISwipeGestureRecognizer>();
    swipe->setDirection({UISwipeGestureRecognizer::Direction::right});
    swipe->setEnabled(allowsGestures_);
    swipe->addTarget([weak = weakOf(this)](UIGestureRecognizer& recognizer) {
        const auto self = weak.lock();
        // Acts once the swipe has ended, so its other states do not go back further pages.
        if (!self || recognizer.state() != UIGestureRecognizer::State::ended) return;
        (void)self->goBack();
    });
    addGestureRecognizer(swipe);
    backSwipe_ = std::move(swipe);
}

void WKWebView::showPage() {
    addressLabel_->setText(page_ ? page_->url.absoluteString() : std::string());
    titleLabel_->setText(page_ ? page_->title : std::string());
    // The old buttons go first, since their indices refer to the links of the previous page.
    for (const auto& button : linkButtons_) button->removeFromSuperview();
    linkButtons_.clear();
    if (page_) {
        for (std::size_t index = 0; index < page_->links.size(); ++index) {
            auto button = Foundation::makeShared<UIButton>();
            addSubview(button);
            button->setTitle(page_->links[index].text);
            button->setTitleColor(UIColor::systemBlueColor());
            button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::left);
            // Captures the index, not the address, so buttons and page_ must change together;
            // arrived calls showPage right after replacing the page.
            button->addTarget(UIControlEvents::touchUpInside, [weak = weakOf(this), index] {
                if (const auto self = weak.lock()) (void)self->followLink(index);
            });
            linkButtons_.push_back(std::move(button));
        }
    }
    setNeedsLayout();
}

void WKWebView::layoutSubviews() {
    // A view narrower than both margins gives a width of 0, not a negative one.
    const auto width = std::max<CGFloat>(0, bounds().width() - 2 * margin);
    CGFloat y = margin;
    addressLabel_->setFrame({margin, y, width, addressHeight});
    y += addressHeight + 8;
    // The generous height lets the title wrap to as many lines as it needs. The address ends at 34
    // and the title starts at 42; a title 24 points high puts the first link at 74 and the second
    // at 118.
    const auto titleHeight = titleLabel_->sizeThatFits({width, 10000}).height;
    titleLabel_->setFrame({margin, y, width, titleHeight});
    y += titleHeight + 8;
    for (const auto& button : linkButtons_) {
        button->setFrame({margin, y, width, linkHeight});
        y += linkHeight;
    }
}
