#pragma once
// The user the settings tests sign in: what the app has stored (or a new user) as "U1",
// "ann@example.com", token "T1", for the test to fill further and save.

#include "AppDriver/AppDriver.hpp"

#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

inline VitaluneUser signedInUser(AppDriver& driver) {
    const auto stored = driver.delegate()->dependencies()->userService->storedUserObject();
    auto user = stored ? VitaluneUser(*stored) : VitaluneUser{};
    user.userId = "U1";
    user.email = "ann@example.com";
    user.token = "T1";
    return user;
}
