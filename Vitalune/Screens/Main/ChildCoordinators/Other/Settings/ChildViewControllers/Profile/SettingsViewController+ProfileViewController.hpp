#pragma once
// The profile editor's screen, pushed from the settings page. It fills the page from the stored
// profile, writes nothing while the person edits, and hands the edited profile to its delegate
// each time it disappears; two seconds after the app becomes active it fills the gender and age
// rows still empty. Its release sends "Settings_profile_dismissed". Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/SettingsView+ProfileView.hpp"

#include <memory>

class SettingsViewControllerProfileViewController;
class UserService;

// The settings screen, which stores what the editor hands over.
class ProfileViewControllerDelegate {
public:
    virtual ~ProfileViewControllerDelegate() = default;
    virtual void profileViewController(SettingsViewControllerProfileViewController& controller,
                                       const VitaluneUser& editedProfile) = 0;
};

class SettingsViewControllerProfileViewController
    : public AppViewController<SettingsView::ProfileView, AppViewModel> {
public:
    explicit SettingsViewControllerProfileViewController(std::shared_ptr<UserService> userService);
    ~SettingsViewControllerProfileViewController() override;

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;

    // The stored profile (or an empty one) with the six edited fields as the page shows them.
    [[nodiscard]] VitaluneUser editedProfile();
    // Hands editedProfile() to the delegate, when it is still there.
    void saveEditedProfile();
    // Fills the empty gender and age rows from the stored profile.
    void refreshFromStore();

    std::weak_ptr<ProfileViewControllerDelegate> delegate;
    const std::shared_ptr<UserService> userService;

private:
    [[nodiscard]] std::optional<VitaluneUser> storedUser() const;
};
