#pragma once
// The content service of the insights tab, over the remote settings and the user service. Made
// once by the service container; started by the app coordinator once the settings are active.
// Main thread.
// TODO: reading the "courses" collection and the stories comes with the insights tab.

#include <memory>

class RemoteConfigService;
class UserService;

class InstaContentService {
public:
    InstaContentService(std::shared_ptr<RemoteConfigService> remoteConfig,
                        std::shared_ptr<UserService> userService)
        : remoteConfig_(std::move(remoteConfig)), userService_(std::move(userService)) {}
    InstaContentService(const InstaContentService&) = delete;
    InstaContentService& operator=(const InstaContentService&) = delete;

    void start() { ++startCount_; }
    // How often start() ran.
    [[nodiscard]] int startCount() const { return startCount_; }

private:
    std::shared_ptr<RemoteConfigService> remoteConfig_;
    std::shared_ptr<UserService> userService_;
    int startCount_ = 0;
};
