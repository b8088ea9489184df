#pragma once
// The FAQ page's root view: a faint line under the bar, the web view below it and, in place of
// the web view, the "Cannot load url" notice once a navigation has failed or when there is no
// page to load; a later finished navigation shows the web view again. The view is its web view's navigation delegate. Owned by its
// controller; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "WebKit/WKWebView.hpp"

#include <memory>

class UILabel;

class FaqView : public AppView, public WKNavigationDelegate {
public:
    FaqView();
    explicit FaqView(const CGRect& frame);

    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();
    // Made on first use.
    [[nodiscard]] const std::shared_ptr<WKWebView>& webView();
    const std::shared_ptr<UILabel> emptyTitleLabel;

    void webViewDidFinish(WKWebView& webView, const WKNavigation& navigation) override;
    void webViewDidFail(WKWebView& webView, const WKNavigation& navigation,
                        const std::exception_ptr& error) override;
    void webViewDidFailProvisionalNavigation(WKWebView& webView, const WKNavigation& navigation,
                                             const std::exception_ptr& error) override;

    // The notice in place of the web view, or the web view again.
    void showFailure(bool failed);

protected:
    void setup() override;

private:

    std::shared_ptr<WKWebView> webView_;
};
