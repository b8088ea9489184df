/*
 * Loads the FAQ address into the view's web view, or shows the failure notice when there is none,
 * and gives the close item its two meanings. A tap first walks back through the web view's
 * history; only when that is used up does it reach the view model's closeSubject.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Faq/FaqViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "WebKit/URLRequest.hpp"

namespace {

UIColor mediumBlack() {
    return UIColor::named("primary_medium_black").value_or(UIColor::blackColor());
}

} // namespace

FaqViewController::FaqViewController()
    : backNavButton(Foundation::makeShared<AppBarButtonItem>(
          UIImage::named("HRVResult/Detail/ico_close"), std::nullopt)),
      titleLabel(Foundation::makeShared<UILabel>()) {
    backNavButton->button->setAccessibilityIdentifier("faq.close");
    titleLabel->setText(localized("settings_faq"));
    titleLabel->setTextColor(mediumBlack());
    // The system font at the same size stands in when the named font cannot be made.
    titleLabel->setFont(UIFont::make("SFProDisplay-Semibold", 20).value_or(UIFont::systemFont(20)));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    // Gives the label a size from its text and font, so it comes after both are set.
    titleLabel->sizeToFit();
}

NavigationBarStyle FaqViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.title = NavigationTitle::view(titleLabel);
    style.backgroundColor = UIColor::whiteColor();
    style.foregroundColor = mediumBlack();
    return style;
}

LeftBarItem FaqViewController::leftBarItem() const { return LeftBarItem::custom(backNavButton); }

// Needs the view model in place, since the address is read straight away.
void FaqViewController::bind() {
    if (const auto& url = viewModel()->faqUrl) {
        rootView()->webView()->load(
            URLRequest(*url, URLRequest::CachePolicy::useProtocolCachePolicy, 60));
    } else {
        rootView()->showFailure(true);
    }
    // The subscription lives in this controller's own disposeBag, so a strong capture would form a
    // cycle and keep the controller alive.
    const std::weak_ptr<FaqViewController> weak =
        std::static_pointer_cast<FaqViewController>(shared_from_this());
    tap(backNavButton->button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->closeTapped();
        })
        .disposed(disposeBag);
}

// After opening the first page and one link from it, the first tap returns to the first page and
// the second asks to close.
void FaqViewController::closeTapped() {
    const auto& webView = rootView()->webView();
    if (webView->canGoBack()) {
        (void)webView->goBack();
        // Without this return a step back would also send the close request.
        return;
    }
    viewModel()->closeSubject.onNext({});
}
