#pragma once
// The deployment settings of the maker's REST server: its base address (an absolute http or https
// address ending in "api/v1/", to which endpoint paths are appended), the app's error domain, the
// public host whose reachability is watched and the request time-out. No address is built in: it
// is a setting of the installation, and without one the app runs offline (every request fails at
// once, before anything leaves the device). None of the values is written in code or logged. A
// plain value.
//
// Settings resource (JSON object):
//   {"errorDomain": "com.example.app", "reachabilityHost": "example.com", "requestTimeout": 60}
// "errorDomain" is required; "reachabilityHost" may be missing (reachability is then not
// watched); "requestTimeout" defaults to 60 seconds. A "serverBaseURL" there is read as the
// address; the app's own resource holds none.
//
// Server address file (in the data folder, or named by the environment):
//   {"serverBaseURL": "https://.../api/v1/"}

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
    // None: no server is set and requests fail at once.
    std::optional<Foundation::URL> baseURL;
    std::string errorDomain;
    std::optional<std::string> reachabilityHost;
    Foundation::TimeInterval requestTimeout = 60; // seconds, idle

    // Checks every value; throws ServerSettingsError naming the key when the base address is not
    // an absolute http(s) address ending in "api/v1/" or carries a user name or password, the
    // domain is empty or the time-out is not a positive number of seconds. No address: offline.
    [[nodiscard]] static ServerSettings make(const std::optional<std::string>& baseURL,
                                             std::string errorDomain,
                                             std::optional<std::string> reachabilityHost = {},
                                             Foundation::TimeInterval requestTimeout = 60);
    // Reads the settings resource at `path`; throws ServerSettingsError for a file that cannot be
    // read or parsed, a missing or mistyped key, or a value make() refuses.
    [[nodiscard]] static ServerSettings load(const std::filesystem::path& path);
    // The "serverBaseURL" of a server address file at `path`; throws ServerSettingsError for a
    // file that cannot be read or parsed or a missing or mistyped key. The address itself is
    // checked by make().
    [[nodiscard]] static std::string loadAddress(const std::filesystem::path& path);
};
