/*
 * Reads the server settings and checks them, throwing ServerSettingsError for what it refuses.
 * load() takes the values out of a JSON file and passes them to make(), which holds the rules, so
 * settings made in code and settings from a file meet the same checks. loadAddress() reads the
 * address alone and returns it without those checks.
 */
#include "Vitalune/Services/Network/ServerSettings.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

// The message is built before key is moved into key_, since the base class is initialised first.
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

// The checked base address; throws ServerSettingsError as make() says.
Foundation::URL checkedAddress(const std::string& baseURL) {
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
    return *url;
}

// The JSON object of the file at `path`; throws ServerSettingsError when there is none.
nlohmann::json readObject(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // An empty key marks a fault of the file as a whole and not of one setting.
    if (!file) throw ServerSettingsError("", "cannot read " + path.string());
    auto json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw ServerSettingsError("", path.string() + " holds no JSON object");
    return json;
}

// The text under `key`; none when it is missing and not required.
std::optional<std::string> textValue(const nlohmann::json& json, const char* key, bool required,
                                     const std::filesystem::path& path) {
    // Only an absent key counts as missing; a key set to null is found and then refused as not
    // text.
    const auto found = json.find(key);
    if (found == json.end()) {
        if (required) throw ServerSettingsError(key, "missing from " + path.string());
        return std::nullopt;
    }
    if (!found->is_string()) throw ServerSettingsError(key, "not text");
    return found->get<std::string>();
}

} // namespace

ServerSettings ServerSettings::make(const std::optional<std::string>& baseURL,
                                    std::string errorDomain,
                                    std::optional<std::string> reachabilityHost,
                                    Foundation::TimeInterval requestTimeout) {
    // Stays empty when no address is given, which is allowed: requests then fail as offline.
    std::optional<Foundation::URL> url;
    if (baseURL) url = checkedAddress(*baseURL);
    if (errorDomain.empty()) throw ServerSettingsError("errorDomain", "empty");
    // An empty host means the same as none, whereas an empty error domain is an error.
    if (reachabilityHost && reachabilityHost->empty()) reachabilityHost.reset();
    // NaN needs the isfinite() test, because NaN <= 0 is false.
    if (!std::isfinite(requestTimeout) || requestTimeout <= 0)
        throw ServerSettingsError("requestTimeout", "not a positive number of seconds");
    return ServerSettings{std::move(url), std::move(errorDomain), std::move(reachabilityHost),
                          requestTimeout};
}

ServerSettings ServerSettings::load(const std::filesystem::path& path) {
    const auto json = readObject(path);
    // Used when the file names no time-out; a zero or negative number in the file is refused by
    // make().
    Foundation::TimeInterval timeout = 60;
    if (const auto found = json.find("requestTimeout"); found != json.end()) {
        // Checked first so that a wrong type is reported under its key and not as the JSON
        // library's own exception.
        if (!found->is_number()) throw ServerSettingsError("requestTimeout", "not a number");
        timeout = found->get<double>();
    }
    // errorDomain is required, so textValue() throws before the dereference could meet an empty
    // optional. The order in which these arguments are evaluated is not fixed, so with several bad
    // keys any of them may be the one reported.
    return make(textValue(json, "serverBaseURL", false, path),
                *textValue(json, "errorDomain", true, path),
                textValue(json, "reachabilityHost", false, path), timeout);
}

// Works for a file without errorDomain, which load() would refuse. The text is copied out before
// the temporary JSON object goes away.
std::string ServerSettings::loadAddress(const std::filesystem::path& path) {
    return *textValue(readObject(path), "serverBaseURL", true, path);
}
