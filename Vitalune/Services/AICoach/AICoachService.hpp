#pragma once
// The coach chat service, made by the service container once the remote settings are active.
// TODO: the chat history and the coach's answers come with the coach tab.

#include <memory>

class RemoteConfigService;
class UserService;

class AICoachService {
public:
    AICoachService(std::shared_ptr<UserService> userService,
                   std::shared_ptr<RemoteConfigService> remoteConfigService)
        : userService_(std::move(userService)),
          remoteConfigService_(std::move(remoteConfigService)) {}
    AICoachService(const AICoachService&) = delete;
    AICoachService& operator=(const AICoachService&) = delete;

private:
    std::shared_ptr<UserService> userService_;
    std::shared_ptr<RemoteConfigService> remoteConfigService_;
};
