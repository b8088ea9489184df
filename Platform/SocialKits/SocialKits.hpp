#pragma once
// The social network kit and the sign-in kit as far as the application delegate reaches them:
// the launch hook, automatic event logging, data-processing options and the handlers of opened
// addresses, and the photo share's dialog (ShareDialog.hpp). Outside the phone they only record
// what they were given; their URL handlers answer a setting (false unless a test says otherwise).
// Shared instances of the Process; main queue.

#include "Foundation/NotificationCenter.hpp"
#include "Foundation/URL.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SocialKits {

class ShareDialog;

class SocialNetworkKit {
public:
    [[nodiscard]] static std::shared_ptr<SocialNetworkKit> shared();

    // The application-delegate hook of the launch.
    void applicationDidFinishLaunching(const Foundation::Notification::UserInfo& launchOptions);
    [[nodiscard]] bool didFinishLaunching() const { return didFinishLaunching_; }
    void setAutoLogAppEventsEnabled(bool enabled) { autoLogAppEvents_ = enabled; }
    [[nodiscard]] bool autoLogAppEventsEnabled() const { return autoLogAppEvents_; }
    void setDataProcessingOptions(std::vector<std::string> options, int country, int state);
    [[nodiscard]] const std::optional<std::vector<std::string>>& dataProcessingOptions() const {
        return dataProcessingOptions_;
    }
    bool open(const Foundation::URL& url, const std::optional<std::string>& sourceApplication,
              const std::optional<std::string>& annotation);
    [[nodiscard]] const std::vector<Foundation::URL>& openedURLs() const { return opened_; }

    // The share dialog on screen (none when no dialog waits for an answer), as the kit shows it.
    [[nodiscard]] std::shared_ptr<ShareDialog> presentedShareDialog() const { return dialog_; }
    void presentShareDialog(std::shared_ptr<ShareDialog> dialog) { dialog_ = std::move(dialog); }
    void dismissShareDialog(const std::shared_ptr<ShareDialog>& dialog) {
        if (dialog_ == dialog) dialog_.reset();
    }
    // Makes every later ShareDialog::validate throw with `reason` (none: validate on the content).
    void setValidationFailure(std::optional<std::string> reason) {
        validationFailure_ = std::move(reason);
    }
    [[nodiscard]] const std::optional<std::string>& validationFailure() const {
        return validationFailure_;
    }

private:
    bool didFinishLaunching_ = false;
    bool autoLogAppEvents_ = true;
    std::optional<std::vector<std::string>> dataProcessingOptions_;
    std::vector<Foundation::URL> opened_;
    std::shared_ptr<ShareDialog> dialog_;
    std::optional<std::string> validationFailure_;
};

class SignInKit {
public:
    [[nodiscard]] static std::shared_ptr<SignInKit> shared();

    bool handle(const Foundation::URL& url);
    void setHandlesURLs(bool answer) { answer_ = answer; }
    [[nodiscard]] const std::vector<Foundation::URL>& handledURLs() const { return handled_; }

private:
    bool answer_ = false;
    std::vector<Foundation::URL> handled_;
};

} // namespace SocialKits
