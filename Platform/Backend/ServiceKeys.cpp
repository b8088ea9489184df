/*
 * Fills four service values from two JSON files and the process environment, driven by one table
 * that ties a value to its JSON key, variable, member, form check and secrecy. load reads the
 * settings resource, then the secrets file if one is given, then the environment, so a later
 * source overwrites an earlier one. Values pass through setChecked on their way in, and a bad one
 * leaves load by exception, so a caller never receives a half-filled result. Printing walks the
 * same table.
 */
#include "Backend/ServiceKeys.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>

namespace Backend {

namespace {

using Check = bool (*)(const std::string&);

// Upper and lower case both pass. The lambda takes unsigned char because the character tests are
// undefined for negative values, which a plain char can hold for bytes above 127.
bool isHex32(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

bool isAlnum22(const std::string& text) {
    return text.size() == 22 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
}

bool isUUID(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The dashes of the 8-4-4-4-12 layout: the first at 8, the next at 8 + 1 + 4 = 13, then 18
        // and 23.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Catches a dash out of place as well as another character where a dash belongs.
        if (dash != (text[i] == '-')) return false;
        if (!dash && !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

bool isPlainId(const std::string& text) {
    return !text.empty() && text.size() <= 64 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
}

struct Field {
    const char* key;
    const char* environment;
    std::string ServiceKeys::*slot;
    Check check;
    const char* form;
    bool secret;
};

// A new value needs a row here to be loaded or printed; keys in a file that match no row are
// ignored.
const Field fields[] = {
    {"productAnalyticsAPIKey", "VITALUNE_PRODUCT_ANALYTICS_API_KEY",
     &ServiceKeys::productAnalyticsAPIKey, isHex32, "32 hexadecimal digits", true},
    {"attributionDeveloperKey", "VITALUNE_ATTRIBUTION_DEVELOPER_KEY",
     &ServiceKeys::attributionDeveloperKey, isAlnum22, "22 letters and digits", true},
    {"attributionAppID", "VITALUNE_ATTRIBUTION_APP_ID", &ServiceKeys::attributionAppID, isPlainId,
     "letters and digits", false},
    {"pushAppID", "VITALUNE_PUSH_APP_ID", &ServiceKeys::pushAppID, isUUID, "a UUID", false},
};

// `source` becomes the error's path: a file, or the variable's name for a value from the
// environment.
void setChecked(ServiceKeys& keys, const Field& field, const std::string& value,
                const std::filesystem::path& source) {
    if (!field.check(value))
        throw ServiceKeysError(source, field.key, std::string("is not ") + field.form);
    keys.*field.slot = value;
}

void readFile(ServiceKeys& keys, const std::filesystem::path& path, bool secrets) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (std::filesystem::exists(path)) throw ServiceKeysError(path, "", "cannot be read");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON comes back as a discarded value, so the parser's own message,
    // which can quote the input, stays out of the error.
    const auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw ServiceKeysError(path, "", "is not a JSON object");
    for (const auto& field : fields) {
        if (!document.contains(field.key)) continue;
        if (field.secret != secrets)
            throw ServiceKeysError(path, field.key,
                                   secrets ? "belongs in the settings resource"
                                           : "is a secret and belongs in the secrets file");
        const auto& value = document.at(field.key);
        if (!value.is_string()) throw ServiceKeysError(path, field.key, "is not text");
        setChecked(keys, field, value.get<std::string>(), path);
    }
}

} // namespace

// The base is built before the members, so the message is complete by the time path and key are
// moved from.
ServiceKeysError::ServiceKeysError(std::filesystem::path path, std::string key,
                                   const std::string& reason)
    : std::runtime_error("service keys: " + path.string() + (key.empty() ? "" : ": " + key) + " " +
                         reason),
      path_(std::move(path)), key_(std::move(key)) {}

ServiceKeys ServiceKeys::load(const std::filesystem::path& settingsResource,
                              const std::optional<std::filesystem::path>& secretsFile) {
    ServiceKeys keys;
    readFile(keys, settingsResource, false);
    if (secretsFile) readFile(keys, *secretsFile, true);
    for (const auto& field : fields) {
        const char* value = std::getenv(field.environment);
        // A variable set to nothing counts as unset and cannot blank a value from a file.
        if (value && *value) setChecked(keys, field, value, field.environment);
    }
    return keys;
}

std::ostream& operator<<(std::ostream& out, const ServiceKeys& keys) {
    out << "ServiceKeys(";
    const char* separator = "";
    for (const auto& field : fields) {
        out << separator << field.key << ": " << ((keys.*field.slot).empty() ? "unset" : "set");
        separator = ", ";
    }
    return out << ")";
}

} // namespace Backend
