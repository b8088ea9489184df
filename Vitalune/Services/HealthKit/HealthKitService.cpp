#include "Vitalune/Services/HealthKit/HealthKitService.hpp"

#include "Foundation/UserDefaults.hpp"

HealthKitService::HealthKitService(std::shared_ptr<UserService> userService)
    : userDefaults(Foundation::UserDefaults::standard()), userService_(std::move(userService)) {}
