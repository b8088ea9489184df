/*
 * Builds the reminder page's bar items and restyles the navigation bar while the content scrolls.
 * makeReminderViewController() gives the new controller its view model and then binds it, which
 * routes scroll events and back taps to it. The label made in the constructor is also the bar's
 * title view, so scrollViewDidScroll() shows or hides the title simply by hiding that label.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Reminder/SettingsViewController+ReminderViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"


namespace {

// Points the content scrolls before the title shows.
constexpr CGFloat titleThreshold = 50;

} // namespace

ReminderViewController::ReminderViewController()
    : backNavButton(Foundation::makeShared<AppBarButtonItem>(
          UIImage::named("Settings/Reminder/ico_arrow"), std::nullopt)),
      titleLabel(Foundation::makeShared<UILabel>()) {
    backNavButton->button->setAccessibilityIdentifier("settings.reminder.back");
    titleLabel->setTextColor(OnboardingQuestionnaireView::color("primary_medium_black"));
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextAlignment(NSTextAlignment::center);
    OnboardingQuestionnaireView::setStyledText(
        *titleLabel, localized("onboarding_questionnaire_set_reminders_title"),
        TextStyle::semibold20);
    // Measures the styled text, so it has to come after the text is set.
    titleLabel->sizeToFit();
    titleLabel->setHidden(true);
}

NavigationBarStyle ReminderViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.title = NavigationTitle::view(titleLabel);
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = OnboardingQuestionnaireView::color("primary_medium_black");
    return style;
}

LeftBarItem ReminderViewController::leftBarItem() const {
    return LeftBarItem::custom(backNavButton);
}

void ReminderViewController::bind() {
    // shared_from_this() needs an owning shared pointer, so this cannot run in the constructor.
    // The subscription lives in the controller's own disposeBag, and a strong capture there would
    // keep the controller alive for good.
    const std::weak_ptr<ReminderViewController> weak =
        std::static_pointer_cast<ReminderViewController>(shared_from_this());
    rootView()->scrollView->setDelegate(weak);
    tap(backNavButton->button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->didTapBack();
        })
        .disposed(disposeBag);
}

void ReminderViewController::didTapBack() {
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

void ReminderViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    // At rest the offset is minus the top inset, so the sum is 0 at the top. With an inset of 100,
    // an offset of -50 gives 50 and the title stays hidden; -49 gives 51 and shows it.
    const auto y = scrollView.adjustedContentInset().top + scrollView.contentOffset().y;
    const bool shown = y > titleThreshold;
    titleLabel->setHidden(!shown);
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto& bar = navigation->navigationBar();
    // A copy: the changes below reach the bar only through setStandardAppearance() at the end.
    // Both branches set the same properties, since one left out would keep its look from the other
    // state.
    auto appearance = bar->standardAppearance();
    if (shown) {
        bar->setShadowImage(nullptr);
        appearance.shadowImage = nullptr;
        bar->setBarTintColor(OnboardingQuestionnaireView::color("secondary_white"));
        appearance.shadowColor = std::nullopt;
        appearance.backgroundColor = OnboardingQuestionnaireView::color("secondary_white");
    } else {
        const auto empty = Foundation::makeShared<UIImage>(nullptr);
        bar->setShadowImage(empty);
        appearance.shadowImage = empty;
        bar->setBarTintColor(UIColor::clearColor());
        appearance.shadowColor = UIColor::clearColor();
        appearance.backgroundColor = UIColor::clearColor();
    }
    bar->setStandardAppearance(appearance);
}

std::shared_ptr<ReminderViewController> makeReminderViewController() {
    auto controller = make<ReminderViewController>();
    controller->setViewModel(Foundation::makeShared<ReminderViewModel>());
    controller->bind();
    return controller;
}
