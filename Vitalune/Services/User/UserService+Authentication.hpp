#pragma once
// The user's and the device's identifiers, kept in the secure credential store under "idfv" (the
// device: the vendor identifier, or a random UUID when the device has none) and "uid" ("user_"
// and the device identifier in lower case), made on first use and the same from then on. Any
// thread, synchronous; store errors are not reported: a failed read counts as a missing entry,
// and a failed save leaves the next launch to derive and save the identifiers again.

#include <optional>
#include <string>
#include <utility>

struct UserServiceAuthentication {
    struct Identifiers {
        std::string userId;
        std::string deviceId;
        bool operator==(const Identifiers&) const = default;
    };

    // The stored text of `account`, or none (also for a store that cannot be read).
    [[nodiscard]] static std::optional<std::string> keychainData(const std::string& account);
    // Replaces the stored text of `account`; false when it could not be saved.
    static bool saveKeychainData(const std::string& data, const std::string& account);
    [[nodiscard]] static std::string deviceIdentifier();
    // `currentIdentity()`: the stored or new (user id, device id).
    [[nodiscard]] static Identifiers identifiers();
};
