#pragma once
// The HealthKit service as far as the launch and the main screen reach it: its user defaults
// (with "hasNewBeats"), the import state and the tutorial request. Made once by the service
// container; main thread.
// TODO: reading heartbeat series, workouts and sleep comes with the health import.

#include "Rx/PublishSubject.hpp"

#include <memory>
#include <variant>

class UserService;

namespace Foundation {
class UserDefaults;
}

enum class HealthKitBeatsState { refresh, sync, nothing };
enum class HealthKitTwoScreenContent { withConnectedStatus, noConnectedStatus };
enum class HealthKitType { connectWatches, connectAppleHealth };

class HealthKitService {
public:
    static constexpr const char* hasNewBeatsKey = "hasNewBeats";

    explicit HealthKitService(std::shared_ptr<UserService> userService);
    HealthKitService(const HealthKitService&) = delete;
    HealthKitService& operator=(const HealthKitService&) = delete;

    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
    Rx::PublishSubject<HealthKitBeatsState> syncSubject;
    Rx::PublishSubject<std::monostate> showTutorialSubject;

private:
    std::shared_ptr<UserService> userService_;
};
