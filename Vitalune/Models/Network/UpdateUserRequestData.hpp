#pragma once
// The body of a profile update: the profile's values with facts of the device, the app, the
// locale, the permissions and the analytics and attribution ids, read when the body is built.
// Built afresh for every update and never stored. A plain value; every member optional.

#include "Vitalune/Models/User/VitaluneUser.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct UpdateUserRequestData {
    // What the device and the kits report at the moment a body is built.
    struct Environment {
        std::optional<std::string> country; // the locale's region code
        std::optional<std::string> lang;    // the locale's language code
        std::optional<std::string> device;
        std::optional<std::string> iosVersion;
        std::string appVersion = "1.0.0";
        bool pushAccess = false; // the notification permission is exactly "authorised"
        bool idfa = false;       // the tracking authorisation is exactly "authorised"
        std::optional<std::string> ampliudeId;
        std::optional<std::string> appsflyerId;

        // The facts this library can read: those of the process's EnvironmentSource when one
        // is set, else the current locale and the main bundle's short version. The profile
        // update adds the device and the kits' facts (ProfileEnvironment of the network
        // service).
        [[nodiscard]] static Environment current();
    };
    // Where the current process reads its facts from when `read` is set (tests fix every fact
    // with it); unset, the profile update asks the device and the kits. A shared instance of the
    // Process.
    struct EnvironmentSource {
        std::function<Environment()> read;
    };

    std::optional<std::string> country;
    std::optional<std::int64_t> age;
    std::optional<std::string> gender;
    std::optional<double> weight;
    std::optional<double> height;
    std::optional<std::string> race;
    std::optional<std::string> device;
    std::optional<std::string> iosVersion;
    std::optional<std::string> appVersion;
    std::optional<std::string> lang;
    std::optional<bool> pushAccess;
    std::optional<bool> idfa;
    std::optional<std::string> iosUserId;
    std::optional<std::string> ampliudeId; // spelled so on the wire
    std::optional<std::string> appsflyerId;
    std::optional<std::vector<std::string>> symptoms;

    UpdateUserRequestData() = default;
    // The body for `user` (none gives no profile values) with the facts of `environment`.
    UpdateUserRequestData(const std::optional<VitaluneUser>& user, const Environment& environment);

    bool operator==(const UpdateUserRequestData&) const = default;
};

// The whole text as one finite decimal number ("70.0", "-1e3"); nothing for blanks around it, a
// unit after it, hexadecimal, "inf", "nan" or an empty text.
[[nodiscard]] std::optional<double> strictDouble(const std::string& text);

// Present members in declaration order, absent ones left out (never null). Reading accepts any
// subset of the keys; a value of the wrong kind throws HMHealthMonitor::DecodingError.
void to_json(nlohmann::ordered_json& json, const UpdateUserRequestData& value);
void from_json(const nlohmann::ordered_json& json, UpdateUserRequestData& value);
std::ostream& operator<<(std::ostream& out, const UpdateUserRequestData& value);
