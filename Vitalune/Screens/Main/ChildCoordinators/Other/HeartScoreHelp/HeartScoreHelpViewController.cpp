/*
 * The constructor styles one title label and one close button, and the two navigation-bar
 * overrides hand out those same objects on each call. bind() then connects the taps: a close tap
 * only sends a value into the view model's closeSubject, leaving the dismissal to its subscriber,
 * while a tap on the sources link is handled here, from the host held by the view model.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreHelpViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Foundation/URL.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"

namespace {

UIColor helpMediumBlack() {
    return UIColor::named("primary_medium_black").value_or(UIColor::blackColor());
}

} // namespace

HeartScoreHelpViewController::HeartScoreHelpViewController()
    : closeNavButton(Foundation::makeShared<AppBarButtonItem>(
          UIImage::named("NavigationItem/ico_close"), std::nullopt)) {
    closeNavButton->button->setAccessibilityIdentifier("heartScoreHelp.close");
    titleLabel->setText(localized("heart_score_what_score_tells"));
    titleLabel->setTextColor(helpMediumBlack());
    titleLabel->setFont(UIFont::make("SFProDisplay-Bold", 18).value_or(UIFont::systemFont(18)));
    titleLabel->setTextAlignment(NSTextAlignment::center);
}

NavigationBarStyle HeartScoreHelpViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.title = NavigationTitle::view(titleLabel);
    style.backgroundColor = UIColor::whiteColor();
    style.foregroundColor = helpMediumBlack();
    return style;
}

std::shared_ptr<UIBarButtonItem> HeartScoreHelpViewController::rightBarButtonItem() const {
    return closeNavButton;
}

void HeartScoreHelpViewController::bind() {
    // shared_from_this() needs a shared_ptr that already owns the controller, so bind() cannot run
    // from the constructor. The closures hold it weakly because their subscriptions live in its
    // own disposeBag, and a strong capture would keep it alive through itself.
    const std::weak_ptr<HeartScoreHelpViewController> weak =
        std::static_pointer_cast<HeartScoreHelpViewController>(shared_from_this());
    tap(closeNavButton->button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    tap(rootView()->sourceLinkButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->openGuideline();
        })
        .disposed(disposeBag);
}

void HeartScoreHelpViewController::openGuideline() {
    const auto& host = viewModel()->journalHost;
    // Host and path are joined as they stand, so the host has to bring its scheme and end without
    // a slash.
    openInSafari(*this, host.empty() ? std::nullopt : Foundation::URL::make(host + guidelinePath));
}
