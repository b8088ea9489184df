#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Bundle+AppVersion.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Alert.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Reminder/SettingsViewController+ReminderViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViews/Section/SettingsView+SectionView.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/URL.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

using Item = SettingsView::ItemType;

namespace {

void trackSettingsEvent(const AnalyticsSettingsEvent& event) {
    AnalyticsService::shared()->track(AnalyticsEvent::settings(event));
}

void trackAuthEvent(const AnalyticsAuthEvent& event) {
    AnalyticsService::shared()->track(AnalyticsEvent::auth(event));
}

bool isSimulatorIdentifier(const std::string& identifier) {
    return identifier == "i386" || identifier == "x86_64" || identifier == "arm64";
}

std::shared_ptr<UILabel> makeSettingsTitleLabel() {
    auto label = Foundation::makeShared<UILabel>();
    label->setText(localized("settings_title"));
    label->setTextColor(EntryStyle::color("#1F242B"));
    label->setFont(EntryStyle::font("Poppins-Bold", 18));
    label->setTextAlignment(NSTextAlignment::center);
    label->sizeToFit();
    return label;
}

std::shared_ptr<AppBarButtonItem> makeSettingsCloseButton() {
    auto item = Foundation::makeShared<AppBarButtonItem>(UIImage::named("NavigationItem/ico_close"),
                                                         std::nullopt);
    item->button->setAccessibilityIdentifier("settings.close");
    return item;
}

// On a tablet the sheet points at the row that opened it.
void anchorSheetToRow(UIAlertController& sheet, const std::shared_ptr<UIView>& row) {
    if (const auto popover = sheet.popoverPresentationController()) {
        row->layoutIfNeeded();
        popover->setSourceView(row);
        popover->setSourceRect(row->bounds());
    }
}

} // namespace

SettingsViewController::SettingsViewController()
    : titleLabel(makeSettingsTitleLabel()), closeNavButton(makeSettingsCloseButton()) {}

NavigationBarStyle SettingsViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.title = NavigationTitle::view(titleLabel);
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = EntryStyle::color("#1F242B");
    return style;
}

std::shared_ptr<UIBarButtonItem> SettingsViewController::rightBarButtonItem() const {
    return closeNavButton;
}

void SettingsViewController::bind() {
    trackSettingsEvent(AnalyticsSettingsEvent::shown());
    configureFromStore();
    const auto view = rootView();
    const auto weak = std::weak_ptr<SettingsViewController>(
        std::static_pointer_cast<SettingsViewController>(shared_from_this()));
    const std::weak_ptr<SettingsViewModel> model = viewModel();
    tap(closeNavButton->button)
        .subscribe([model](const std::monostate&) {
            if (const auto vm = model.lock()) vm->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    const auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
    view->signInView->addGestureRecognizer(recognizer);
    gestureEvents(recognizer)
        .filter([](const std::shared_ptr<UITapGestureRecognizer>& tapped) {
            return tapped->state() == UIGestureRecognizer::recognized;
        })
        .subscribe([model](const std::shared_ptr<UITapGestureRecognizer>&) {
            if (const auto vm = model.lock()) vm->signInButtonTappedSubject.onNext({});
        })
        .disposed(disposeBag);
    view->itemTappedSubject.asObservable()
        .subscribe([weak](const Item& item) {
            if (const auto self = weak.lock()) self->handleTap(item);
        })
        .disposed(disposeBag);
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::didBecomeActiveNotification)
        .subscribe([model](const Foundation::Notification&) {
            const auto vm = model.lock();
            if (vm && vm->healthKitService) vm->healthKitService->currentPermission();
        })
        .disposed(disposeBag);
}

void SettingsViewController::configureFromStore() {
    rootView()->configure(viewModel() ? viewModel()->storedUser() : std::nullopt);
}

void SettingsViewController::handleTap(Item type) {
    currentItemType = type;
    if (const auto action = actionText(type)) trackSettingsEvent(AnalyticsSettingsEvent::action(*action));
    const auto& vm = viewModel();
    switch (type) {
    case Item::email:
        presentAccountSheet();
        return;
    case Item::profile:
        pushProfile();
        return;
    case Item::healthkit:
        vm->healthKitTappedSubject.onNext({});
        return;
    case Item::reminder:
        if (const auto navigation = navigationController())
            navigation->pushViewController(makeReminderViewController(), true);
        return;
    case Item::haptic:
        return;
    case Item::aboutUs:
        openLink(vm->mediaSourceSettings._websiteURL, type);
        return;
    case Item::faq:
        vm->faqTappedSubject.onNext({});
        return;
    case Item::requestFeature:
    case Item::support:
        composeMail();
        return;
    case Item::privacy:
        openLink(vm->mediaSourceSettings._privacyURL, type);
        return;
    case Item::terms:
        openLink(vm->mediaSourceSettings._termsURL, type);
        return;
    }
}

void SettingsViewController::pushProfile() {
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto owner = coordinator();
    const auto userService =
        owner && owner->serviceContainer() ? owner->serviceContainer()->userService : nullptr;
    const auto editor = make<ProfileViewController>(userService);
    editor->delegate = std::static_pointer_cast<ProfileViewControllerDelegate>(
        std::static_pointer_cast<SettingsViewController>(shared_from_this()));
    editor->bind();
    navigation->pushViewController(editor, true);
}

void SettingsViewController::openLink(const std::optional<std::string>& text, Item row) {
    if (text && openInSafari(*this, Foundation::URL::make(*text))) return;
    Foundation::print("Settings: \"" + ::title(row) + "\" has no web address to open (" +
                      (text ? "\"" + *text + "\" is none" : std::string("none is set")) + ")");
    showAlert(*this, ::title(row), localized("settings_link_unavailable"),
              localized("common_words_ok"), UIAlertActionStyle::cancel, nullptr);
}

std::string SettingsViewController::mailBody() const {
    const auto& vm = viewModel();
    const auto identity =
        vm && vm->userService ? vm->userService->authentication : std::pair<std::string, std::string>{};
    std::string body = "\n\n---";
    if (currentItemType == Item::requestFeature) body += "\n#feature-request";
    body += "\nDevice: " + std::string(Device::caseName(Device::modelType(Device::identifier())));
    body += "\nOS: " + UIDevice::current()->systemVersion();
    body += "\nApp Version: " + appVersion();
    body += "\nUser ID: " + identity.first;
    body += "\nDevice ID: " + identity.second;
    return body;
}

void SettingsViewController::composeMail() {
    if (MFMailComposeViewController::canSendMail()) {
        const auto composer = Foundation::makeShared<MFMailComposeViewController>();
        composer->setMailComposeDelegate(std::static_pointer_cast<MFMailComposeViewControllerDelegate>(
            std::static_pointer_cast<SettingsViewController>(shared_from_this())));
        composer->setToRecipients({viewModel()->mediaSourceSettings.supportEmail});
        composer->setSubject("Vitalune Support");
        composer->setMessageBody(mailBody(), false);
        present(composer, true);
        return;
    }
    if (isSimulatorIdentifier(Device::identifier())) {
        Foundation::print("Simulator. Mail error");
        return;
    }
    const auto alert = Foundation::makeShared<UIAlertController>(
        "Mail Settings", "Please add at least one email address.", UIAlertControllerStyle::alert);
    alert->addAction(Foundation::makeShared<UIAlertAction>("Ok", UIAlertActionStyle::cancel));
    present(alert, true);
}

void SettingsViewController::mailComposeController(MFMailComposeViewController& controller,
                                                   MFMailComposeResult result, std::exception_ptr) {
    if (result == MFMailComposeResult::sent) {
        if (currentItemType == Item::support) trackSettingsEvent(AnalyticsSettingsEvent::supportEmailSent());
        if (currentItemType == Item::requestFeature)
            trackSettingsEvent(AnalyticsSettingsEvent::requestEmailSent());
    }
    controller.dismiss(true);
}

void SettingsViewController::presentAccountSheet() {
    const auto weak = std::weak_ptr<SettingsViewController>(
        std::static_pointer_cast<SettingsViewController>(shared_from_this()));
    const auto sheet = Foundation::makeShared<UIAlertController>(
        localized("registration_account_setting"), std::nullopt,
        UIAlertControllerStyle::actionSheet);
    sheet->addAction(Foundation::makeShared<UIAlertAction>(
        localized("registration_deactivate"), UIAlertActionStyle::default_, [weak](UIAlertAction&) {
            const auto self = weak.lock();
            if (!self) return;
            trackAuthEvent(AnalyticsAuthEvent::deactivateAccount());
            self->presentDeactivationSheet();
        }));
    sheet->addAction(Foundation::makeShared<UIAlertAction>(
        localized("registration_log_out"), UIAlertActionStyle::default_, [weak](UIAlertAction&) {
            if (const auto self = weak.lock()) self->logOut();
        }));
    sheet->addAction(Foundation::makeShared<UIAlertAction>(localized("common_words_cancel"),
                                                           UIAlertActionStyle::cancel));
    anchorSheetToRow(*sheet, rootView()->emailView);
    present(sheet, true);
}

void SettingsViewController::presentDeactivationSheet() {
    const auto weak = std::weak_ptr<SettingsViewController>(
        std::static_pointer_cast<SettingsViewController>(shared_from_this()));
    const auto sheet = Foundation::makeShared<UIAlertController>(
        localized("registration_deactivate_acc"), localized("registration_deactivate_description"),
        UIAlertControllerStyle::actionSheet);
    sheet->addAction(Foundation::makeShared<UIAlertAction>(
        localized("common_words_privacy_policy"), UIAlertActionStyle::default_,
        [weak](UIAlertAction&) {
            if (const auto self = weak.lock())
                self->openLink(self->viewModel()->mediaSourceSettings._privacyURL, Item::privacy);
        }));
    sheet->addAction(Foundation::makeShared<UIAlertAction>(localized("registration_deactivate"),
                                                           UIAlertActionStyle::destructive,
                                                           [weak](UIAlertAction&) {
                                                               if (const auto self = weak.lock())
                                                                   self->deactivate();
                                                           }));
    sheet->addAction(Foundation::makeShared<UIAlertAction>(localized("common_words_cancel"),
                                                           UIAlertActionStyle::cancel));
    anchorSheetToRow(*sheet, rootView()->emailView);
    present(sheet, true);
}

void SettingsViewController::logOut() {
    trackAuthEvent(AnalyticsAuthEvent::logoutAcc());
    if (const auto& vm = viewModel(); vm && vm->userService) vm->userService->signOut();
    configureFromStore();
}

void SettingsViewController::deactivate() {
    const auto weak = std::weak_ptr<SettingsViewController>(
        std::static_pointer_cast<SettingsViewController>(shared_from_this()));
    viewModel()
        ->deleteAccount()
        .subscribe(
            [weak](const bool&) {
                const auto self = weak.lock();
                if (!self) return;
                trackAuthEvent(AnalyticsAuthEvent::deactivateAccountFinal());
                if (const auto& vm = self->viewModel(); vm->userService) vm->userService->signOut();
                self->configureFromStore();
            },
            // A refused or unreachable deletion changes nothing and says nothing.
            [](std::exception_ptr) {})
        .disposed(disposeBag);
}

void SettingsViewController::profileViewController(SettingsViewControllerProfileViewController&,
                                                   const VitaluneUser& editedProfile) {
    if (const auto& vm = viewModel()) vm->saveProfile(editedProfile);
}
