/*
 * Reads the device and user identifiers from the keychain and creates whichever is missing. The
 * user identifier is built from the device identifier, so a lost "uid" entry is rebuilt to the
 * same value as long as "idfv" survives. Keychain exceptions stop at the two access functions,
 * which turn them into none or false.
 */
#include "Vitalune/Services/User/UserService+Authentication.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Keychain.hpp"
#include "Foundation/UUID.hpp"
#include "UIKit/UIDevice.hpp"

#include <algorithm>
#include <cctype>
#include <exception>

std::optional<std::string> UserServiceAuthentication::keychainData(const std::string& account) {
    try {
        return Foundation::Keychain::shared()->get(account);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool UserServiceAuthentication::saveKeychainData(const std::string& data,
                                                 const std::string& account) {
    try {
        Foundation::Keychain::shared()->set(data, account);
        return true;
    } catch (const std::exception& error) {
        Foundation::Console::shared().print(std::string("Keychain save failed: ") + error.what());
        return false;
    }
}

namespace {

// Stored data that is not valid UTF-8 counts as missing.
std::optional<std::string> validText(std::optional<std::string> data) {
    if (data && !Foundation::isValidUTF8(*data)) return std::nullopt;
    return data;
}

} // namespace

std::string UserServiceAuthentication::deviceIdentifier() {
    if (auto stored = validText(keychainData("idfv"))) return *stored;
    const auto vendor = UIDevice::current()->identifierForVendor();
    const auto identifier = vendor ? vendor->uuidString() : Foundation::UUID().uuidString();
    // The result is ignored on purpose: the caller gets the identifier even when saving failed.
    saveKeychainData(identifier, "idfv");
    return identifier;
}

UserServiceAuthentication::Identifiers UserServiceAuthentication::identifiers() {
    if (auto stored = validText(keychainData("uid"))) return {*stored, deviceIdentifier()};
    auto lower = deviceIdentifier();
    // Only this copy is lowered; the returned deviceId keeps its case. Device "AB-1" gives user
    // "user_ab-1". The unsigned char parameter matters because tolower is undefined for negative
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto userId = "user_" + lower;
    saveKeychainData(userId, "uid");
    return {userId, deviceIdentifier()};
}
