#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepViewController.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"

ActivitySleepViewController::ActivitySleepViewController()
    : closeNavButton(std::make_shared<AppBarButtonItem>(UIImage::named("NavigationItem/ico_close"),
                                                        std::nullopt)) {
    closeNavButton->button->setAccessibilityIdentifier("sleep.close");
    titleLabel->setText("Sleep");
    titleLabel->setTextColor(UIColor::whiteColor());
    titleLabel->setFont(UIFont::make("SFProDisplay-Semibold", 20).value_or(UIFont::systemFont(20)));
    titleLabel->setTextAlignment(NSTextAlignment::center);
}

NavigationBarStyle ActivitySleepViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.title = NavigationTitle::view(titleLabel);
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = UIColor::whiteColor();
    return style;
}

std::shared_ptr<UIBarButtonItem> ActivitySleepViewController::rightBarButtonItem() const {
    return closeNavButton;
}

void ActivitySleepViewController::bind() {
    rootView()->configure(*viewModel()->item);
    const std::weak_ptr<ActivitySleepViewController> weak =
        std::static_pointer_cast<ActivitySleepViewController>(shared_from_this());
    tap(closeNavButton->button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->closeSubject.onNext({});
        })
        .disposed(disposeBag);
}

void ActivitySleepViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    UIApplication::shared()->setStatusBarStyle(UIStatusBarStyle::lightContent);
}

void ActivitySleepViewController::viewWillDisappear(bool animated) {
    AppViewController::viewWillDisappear(animated);
    UIApplication::shared()->setStatusBarStyle(UIStatusBarStyle::darkContent);
}
