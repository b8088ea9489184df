#pragma once
// The keys and ids of the outside services the app talks to (product analytics, install
// attribution, push). None is written in code: the non-secret ids come from a settings resource,
// the secrets from an untracked secrets file or the environment, which wins. Values are checked
// for their form when loaded; an error names the file and the key, never the value, and
// printing a ServiceKeys hides every value.
//
// Settings resource (JSON object, every key optional):
//   {"attributionAppID": "...", "pushAppID": "<UUID>"}
// Secrets file (JSON object, every key optional; kept out of version control):
//   {"productAnalyticsAPIKey": "<32 hex digits>", "attributionDeveloperKey": "<22 letters/digits>"}
// Environment: VITALUNE_PRODUCT_ANALYTICS_API_KEY, VITALUNE_ATTRIBUTION_DEVELOPER_KEY,
// VITALUNE_ATTRIBUTION_APP_ID, VITALUNE_PUSH_APP_ID.
// A value that is absent everywhere stays empty, and the kit it belongs to stays unconfigured.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

namespace Backend {

class ServiceKeysError : public std::runtime_error {
public:
    ServiceKeysError(std::filesystem::path path, std::string key, const std::string& reason);
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] const std::string& key() const { return key_; }

private:
    std::filesystem::path path_;
    std::string key_;
};

struct ServiceKeys {
    std::string productAnalyticsAPIKey;
    std::string attributionDeveloperKey;
    std::string attributionAppID;
    std::string pushAppID;

    // Throws ServiceKeysError for a file that exists but cannot be read or parsed, a value that is
    // not text, or a value of the wrong form (from a file or the environment). Missing files are
    // allowed.
    [[nodiscard]] static ServiceKeys load(const std::filesystem::path& settingsResource,
                                          const std::optional<std::filesystem::path>& secretsFile);

    bool operator==(const ServiceKeys&) const = default;
};

// Shows which values are set, never the values.
std::ostream& operator<<(std::ostream& out, const ServiceKeys& keys);

} // namespace Backend
