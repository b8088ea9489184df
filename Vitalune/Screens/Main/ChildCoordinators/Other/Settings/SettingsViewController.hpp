#pragma once
// The settings screen: what each row does (the profile editor, the health-data flow, the links,
// the support and feature-request mail, the account sheet with log-out and deactivation), the
// navigation bar with its close button, and the saving of the edited profile it is handed as the
// profile editor's delegate. Made by SettingsCoordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/SettingsViewController+ProfileViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsViewModel.hpp"

#include "MessageUI/MFMailComposeViewController.hpp"

#include <memory>
#include <optional>
#include <string>

class AppBarButtonItem;
class UIAlertController;
class UILabel;

class SettingsViewController : public AppViewController<SettingsView, SettingsViewModel>,
                               public ProfileViewControllerDelegate,
                               public MFMailComposeViewControllerDelegate {
public:
    using ProfileViewController = SettingsViewControllerProfileViewController;

    SettingsViewController();

    void bind() override;

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override;

    // Runs what a tap on `type` does, after remembering it as currentItemType.
    void handleTap(SettingsView::ItemType type);

    // The body of the support or feature-request mail.
    [[nodiscard]] std::string mailBody() const;

    void profileViewController(SettingsViewControllerProfileViewController& controller,
                               const VitaluneUser& editedProfile) override;
    void mailComposeController(MFMailComposeViewController& controller,
                               MFMailComposeResult result, std::exception_ptr error) override;

    std::optional<SettingsView::ItemType> currentItemType;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<AppBarButtonItem> closeNavButton;

private:
    void configureFromStore();
    void pushProfile();
    // Opens the web address `text` in the in-app browser; when there is none to open, logs it and
    // says so in an alert titled with `row`'s name.
    void openLink(const std::optional<std::string>& text, SettingsView::ItemType row);
    void composeMail();
    void presentAccountSheet();
    void presentDeactivationSheet();
    void logOut();
    void deactivate();
};
