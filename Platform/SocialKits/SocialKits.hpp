#pragma once
// The social network kit and the sign-in kit as far as the application delegate reaches them:
// the launch hook, automatic event logging, data-processing options and the handlers of opened
// addresses. Outside the phone they only record what they were given; their URL handlers answer
// a setting (false unless a test says otherwise). Shared instances of the Process; main queue.

#include "Foundation/NotificationCenter.hpp"
#include "Foundation/URL.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SocialKits {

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

private:
    bool didFinishLaunching_ = false;
    bool autoLogAppEvents_ = true;
    std::optional<std::vector<std::string>> dataProcessingOptions_;
    std::vector<Foundation::URL> opened_;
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
