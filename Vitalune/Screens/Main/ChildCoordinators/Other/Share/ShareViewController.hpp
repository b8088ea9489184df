#pragma once
// The share screen: its root view shows the model's cards and turns the button taps into the
// model's requests; the three share targets draw the card centred in the pager and send it to
// Instagram Stories (through the general pasteboard), to the social network's share dialog or to
// the system share sheet, tracking the target with the card's name first. Failures go to the
// debug console only. The controller is the share dialog's delegate. Made by ShareCoordinator;
// main queue only.

#include "SocialKits/ShareDialog.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareViewModel.hpp"

#include <string>

class ShareViewController : public AppViewController<ShareView, ShareViewModel>,
                            public SocialKits::ShareDialogDelegate {
public:
    // The app's settings the screen reads: its application id at the social network and its
    // Instagram account with the account's web page.
    struct Settings {
        std::string instagramAppID;
        std::string instagramAccount;
        std::string instagramPage;
    };
    Settings settings;

    void bind() override;

    void shareToInstagramStories();
    void shareToFacebook();
    void shareWithActivitySheet();

    void sharerDidComplete(const std::shared_ptr<SocialKits::ShareDialog>& sharer,
                           const std::map<std::string, std::string>& results) override;
    void sharerDidFail(const std::shared_ptr<SocialKits::ShareDialog>& sharer,
                       std::exception_ptr error) override;
    void sharerDidCancel(const std::shared_ptr<SocialKits::ShareDialog>& sharer) override;
};
