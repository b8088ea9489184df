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

} // namespace

SFSafariViewController::SFSafariViewController(Foundation::URL url)
    : SFSafariViewController(std::move(url), Configuration{}) {}

SFSafariViewController::SFSafariViewController(Foundation::URL url, Configuration configuration)
    : url_(std::move(url)), configuration_(configuration) {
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

bool SFSafariViewController::swipeAway() {
    if (!presentingViewController() || isBeingPresented() || isBeingDismissed()) return false;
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
    addressLabel_->setText(url_.host().value_or(url_.absoluteString()));
    addressLabel_->setFont(UIFont::systemFont(15));
    addressLabel_->setTextColor(controlTint_.value_or(UIColor::blackColor()));
    addressLabel_->setTextAlignment(NSTextAlignment::center);
    addressLabel_->setAccessibilityIdentifier("browser.address");
    webView_ = Foundation::makeShared<WKWebView>();
    webView_->setAccessibilityIdentifier("browser.page");

    root->addSubview(webView_);
    root->addSubview(barView_);
    barView_->addSubview(hairline);
    barView_->addSubview(dismissButton_);
    barView_->addSubview(addressLabel_);
    barView_->makeConstraints([root](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.bottom().equalTo(root->safeAreaLayoutGuide()->topAnchor()).offset(barHeight);
    });
    hairline->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
    dismissButton_->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.bottom().equalToSuperview();
        make.height().equalTo(barHeight);
    });
    addressLabel_->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalTo(dismissButton_);
        make.left().greaterThanOrEqualTo(dismissButton_->rightAnchor()).offset(12);
    });
    webView_->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(barView_->bottomAnchor());
        make.left().right().bottom().equalToSuperview();
    });

    const std::weak_ptr<SFSafariViewController> weak =
        std::static_pointer_cast<SFSafariViewController>(shared_from_this());
    dismissButton_->addTarget(UIControlEvents::touchUpInside, [weak] {
        if (const auto self = weak.lock()) (void)self->finish();
    });
    auto swipe = Foundation::makeShared<UISwipeGestureRecognizer>();
    swipe->setDirection({UISwipeGestureRecognizer::Direction::down});
    swipe->addTarget([weak](UIGestureRecognizer& recognizer) {
        const auto self = weak.lock();
        if (!self || recognizer.state() != UIGestureRecognizer::State::ended) return;
        (void)self->swipeAway();
    });
    root->addGestureRecognizer(swipe);
    webView_->load(URLRequest(url_));
}
