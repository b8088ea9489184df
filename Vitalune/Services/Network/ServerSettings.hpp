#pragma once
// The deployment settings of the maker's REST server: its base address (an absolute http or https
// address ending in "api/v1/", to which endpoint paths are appended), the app's error domain, the
// public host whose reachability is watched and the request time-out. Read once at start-up from
// the settings resource; none of them is written in code or logged. A plain value.
//
// Settings resource (JSON object):
//   {"serverBaseURL": "https://.../api/v1/", "errorDomain": "com.example.app",
//    "reachabilityHost": "example.com", "requestTimeout": 60}
// "serverBaseURL" and "errorDomain" are required; "reachabilityHost" may be missing (reachability
// is then not watched); "requestTimeout" defaults to 60 seconds.

#include "Foundation/TimeInterval.hpp"
#include "Foundation/URL.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

class ServerSettingsError : public std::runtime_error {
public:
    ServerSettingsError(std::string key, const std::string& reason);
    // The setting at fault.
    [[nodiscard]] const std::string& key() const { return key_; }

private:
    std::string key_;
};

struct ServerSettings {
    Foundation::URL baseURL;
    std::string errorDomain;
    std::optional<std::string> reachabilityHost;
    Foundation::TimeInterval requestTimeout = 60; // seconds, idle

    // Checks every value; throws ServerSettingsError naming the key when the base address is not
    // an absolute http(s) address ending in "api/v1/" or carries a user name or password, the
    // domain is empty or the time-out is not a positive number of seconds.
    [[nodiscard]] static ServerSettings make(const std::string& baseURL, std::string errorDomain,
                                             std::optional<std::string> reachabilityHost = {},
                                             Foundation::TimeInterval requestTimeout = 60);
    // Reads the settings resource at `path`; throws ServerSettingsError for a file that cannot be
    // read or parsed, a missing or mistyped key, or a value make() refuses.
    [[nodiscard]] static ServerSettings load(const std::filesystem::path& path);
};
