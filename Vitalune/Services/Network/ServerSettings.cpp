#include "Vitalune/Services/Network/ServerSettings.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

ServerSettingsError::ServerSettingsError(std::string key, const std::string& reason)
    : std::runtime_error("Server setting \"" + key + "\": " + reason), key_(std::move(key)) {}

namespace {

// Whether the authority (between "//" and the path) holds a user name or password ("...@host").
bool hasUserInfo(const std::string& address) {
    const auto start = address.find("//");
    if (start == std::string::npos) return false;
    const auto end = address.find_first_of("/?#", start + 2);
    const auto authority = address.substr(start + 2, end == std::string::npos
                                                         ? std::string::npos
                                                         : end - start - 2);
    return authority.find('@') != std::string::npos;
}

} // namespace

ServerSettings ServerSettings::make(const std::string& baseURL, std::string errorDomain,
                                    std::optional<std::string> reachabilityHost,
                                    Foundation::TimeInterval requestTimeout) {
    const auto url = Foundation::URL::make(baseURL);
    const auto scheme = url && url->scheme() ? *url->scheme() : std::string();
    const bool web = scheme == "http" || scheme == "https";
    const std::string suffix = "api/v1/";
    const bool endsRight =
        baseURL.size() >= suffix.size() &&
        baseURL.compare(baseURL.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (!url || !web || !url->host() || url->host()->empty() || url->query() || url->fragment() ||
        !endsRight)
        throw ServerSettingsError("serverBaseURL",
                                  "not an absolute http or https address ending in \"api/v1/\"");
    // Credentials in the address would go out in every status line; the address is not repeated.
    if (hasUserInfo(baseURL))
        throw ServerSettingsError("serverBaseURL",
                                  "carries a user name or password before the host; give the "
                                  "address without them");
    if (errorDomain.empty()) throw ServerSettingsError("errorDomain", "empty");
    if (reachabilityHost && reachabilityHost->empty()) reachabilityHost.reset();
    if (!std::isfinite(requestTimeout) || requestTimeout <= 0)
        throw ServerSettingsError("requestTimeout", "not a positive number of seconds");
    return ServerSettings{*url, std::move(errorDomain), std::move(reachabilityHost),
                          requestTimeout};
}

ServerSettings ServerSettings::load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ServerSettingsError("", "cannot read " + path.string());
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw ServerSettingsError("", path.string() + " holds no JSON object");
    const auto text = [&](const char* key, bool required) -> std::optional<std::string> {
        const auto found = json.find(key);
        if (found == json.end()) {
            if (required) throw ServerSettingsError(key, "missing from " + path.string());
            return std::nullopt;
        }
        if (!found->is_string()) throw ServerSettingsError(key, "not text");
        return found->get<std::string>();
    };
    Foundation::TimeInterval timeout = 60;
    if (const auto found = json.find("requestTimeout"); found != json.end()) {
        if (!found->is_number()) throw ServerSettingsError("requestTimeout", "not a number");
        timeout = found->get<double>();
    }
    return make(*text("serverBaseURL", true), *text("errorDomain", true),
                text("reachabilityHost", false), timeout);
}
