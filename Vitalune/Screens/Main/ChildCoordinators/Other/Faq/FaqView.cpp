/*
 * Shows either the web view or a failure notice in the same area, switched by showFailure(). As
 * the web view's navigation delegate, the view flips the two itself when a navigation ends; the
 * controller calls showFailure() directly when there is nothing to load. The notice starts hidden.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Faq/FaqView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

namespace {

// A name missing from the asset catalogue gives grey instead of an empty optional.
UIColor faqColor(const char* name) { return UIColor::named(name).value_or(UIColor::grayColor()); }

} // namespace

FaqView::FaqView() : FaqView(CGRect{}) {}

FaqView::FaqView(const CGRect& frame)
    : AppView(frame), emptyTitleLabel(Foundation::makeShared<UILabel>()) {
    separatorView->setBackgroundColor(faqColor("primary_gray").withAlphaComponent(0.05));
    emptyTitleLabel->setText(localized("Cannot load url"));
    emptyTitleLabel->setTextColor(faqColor("primary_medium_gray"));
    emptyTitleLabel->setTextAlignment(NSTextAlignment::center);
    emptyTitleLabel->setNumberOfLines(0);
    setParagraphStyle(*emptyTitleLabel, TextStyle::regular17);
    emptyTitleLabel->setHidden(true);
}

// Made lazily because the delegate needs shared_from_this(), which throws while the constructor is
// still running. The first call must therefore come once a shared_ptr owns the view; setup() makes
// that call if nothing did before.
const std::shared_ptr<WKWebView>& FaqView::webView() {
    if (webView_) return webView_;
    webView_ = Foundation::makeShared<WKWebView>();
    webView_->setBackgroundColor(UIColor::whiteColor());
    webView_->setAllowsBackForwardNavigationGestures(true);
    webView_->setNavigationDelegate(std::static_pointer_cast<FaqView>(shared_from_this()));
    return webView_;
}

void FaqView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::whiteColor());
    addSubview(separatorView);
    addSubview(webView());
    addSubview(emptyTitleLabel);
    separatorView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.left().right().equalToSuperview();
    });
    webView()->makeConstraints([this](ConstraintMaker& make) {
        // The line is 1 high, so the page starts 1 point below the safe area's top; at the bottom
        // it runs to the view's edge.
        make.top().equalTo(separatorView->bottomAnchor());
        make.left().right().bottom().equalToSuperview();
    });
    emptyTitleLabel->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        // The notice wraps within the middle: in a view 390 wide it gets 390 - 80 - 80 = 230.
        make.left().equalToSuperview().offset(80);
        make.right().equalToSuperview().offset(-80);
    });
}

void FaqView::showFailure(bool failed) {
    // Both flags come from the one argument, so exactly one of the two views is visible after each
    // call.
    webView()->setHidden(failed);
    emptyTitleLabel->setHidden(!failed);
}

void FaqView::webViewDidFinish(WKWebView&, const WKNavigation&) { showFailure(false); }

void FaqView::webViewDidFail(WKWebView&, const WKNavigation&, const std::exception_ptr&) {
    showFailure(true);
}

// WebKit reports failures before any content arrives, such as an unreachable host, here and not
// through webViewDidFail(). Without this override such a page would leave the web view blank.
void FaqView::webViewDidFailProvisionalNavigation(WKWebView&, const WKNavigation&,
                                                  const std::exception_ptr&) {
    showFailure(true);
}
