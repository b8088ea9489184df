/*
 * Fills the profile page from the stored user, then builds a new user from the page when the
 * screen goes away. The page holds the edits: nothing is copied out of it until viewDidDisappear
 * calls saveEditedProfile, which passes the result of editedProfile to the delegate. The store is
 * read again at each step through storedUser rather than cached.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/SettingsViewController+ProfileViewController.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/ChildViews/Pickers/Reusable/SettingsView+ProfileView+BaseRowPicker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/ChildViews/SwitcherMetrics/SettingsView+ProfileView+MetricsView.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UINavigationController.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

using Controller = SettingsViewControllerProfileViewController;

namespace {

std::string lowered(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can have in non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A decimal whole number with an optional sign, the whole text.
std::optional<std::int64_t> wholeNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::string_view digits = *text;
    // std::from_chars takes a minus sign but no plus, so the plus is dropped first. "+34" gives
    // 34; "34 kg" stops early and gives none, as does a number too big for 64 bits.
    if (digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace

Controller::SettingsViewControllerProfileViewController(std::shared_ptr<UserService> userService)
    : userService(std::move(userService)) {}

Controller::~SettingsViewControllerProfileViewController() {
    AnalyticsService::shared()->track(
        AnalyticsEvent::settings(AnalyticsSettingsEvent::profileAccountDismissed()));
}

NavigationBarStyle Controller::navigationBarStyle() const {
    NavigationBarStyle style;
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = UIColor::make("#1F242B").value_or(UIColor::blackColor());
    return style;
}

std::optional<VitaluneUser> Controller::storedUser() const {
    if (!userService) return std::nullopt;
    const auto stored = userService->storedUserObject();
    if (!stored) return std::nullopt;
    return VitaluneUser(*stored);
}

void Controller::viewDidLoad() {
    AppViewController::viewDidLoad();
    const auto view = rootView();
    if (const auto user = storedUser()) view->configure(*user);
    const auto weak = std::weak_ptr<Controller>(std::static_pointer_cast<Controller>(shared_from_this()));
    tap(view->backButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto navigation = self->navigationController())
                navigation->popViewController(true);
        })
        .disposed(disposeBag);
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::didBecomeActiveNotification)
        .delay(2, Rx::MainScheduler::instance())
        .subscribe([weak](const Foundation::Notification&) {
            // The screen may have been released during the two-second delay, so it is looked up
            // only now.
            if (const auto self = weak.lock()) self->refreshFromStore();
        })
        .disposed(disposeBag);
}

void Controller::viewDidDisappear(bool animated) {
    AppViewController::viewDidDisappear(animated);
    saveEditedProfile();
}

VitaluneUser Controller::editedProfile() {
    // Starting from the stored user keeps the fields this page does not edit. The six below are
    // overwritten even when the page shows nothing, so an empty row clears its field.
    auto user = storedUser().value_or(VitaluneUser{});
    const auto view = rootView();
    user.unitSystem = view->metricsView->unitSystem;
    const auto& gender = view->genderView->currentValue;
    // The row holds a localised title, which is looked up in lower case.
    user.gender = gender ? genderFromLocalizedTitle(lowered(*gender)) : std::nullopt;
    user.age = wholeNumber(view->ageView->currentValue);
    const auto& race = view->raceView->currentValue;
    user.race = race ? raceFromTitle(lowered(*race)) : std::nullopt;
    // Weight goes through value(), since its row keeps the number in the unit shown and must hand
    // back pounds; the height row already keeps the stored form.
    user.weight = view->weightView->value();
    user.height = view->heightView->currentValue;
    return user;
}

void Controller::saveEditedProfile() {
    // Without a delegate the edits are dropped, and the page is not read.
    const auto target = delegate.lock();
    if (!target) return;
    target->profileViewController(*this, editedProfile());
}

void Controller::refreshFromStore() {
    if (const auto user = storedUser()) rootView()->refresh(*user);
}
