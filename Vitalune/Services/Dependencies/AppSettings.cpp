/*
 * Builds one AppSettings by laying up to three sources over each other: the settings resource,
 * then the secrets file, then one environment variable. Both JSON files go through readObject and
 * readText, so a missing file or key leaves its fields empty, while a present but malformed one
 * throws AppSettingsError. The form checks run on the values read and let an empty string pass as
 * not set. appStoreURL and the printing operator read empty the same way.
 */
#include "Vitalune/Services/Dependencies/AppSettings.hpp"

#include "Foundation/ProcessInfo.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>

namespace {

// Parsing runs with exceptions turned off, so malformed text comes back as a discarded value and
// is reported as an AppSettingsError like any other bad file. An empty file, or valid JSON such as
// an array, fails the same test; a missing file gives nullopt.
std::optional<nlohmann::json> readObject(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::ifstream in(path);
    auto parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        throw AppSettingsError(path, "", "not a JSON object");
    }
    return parsed;
}

void readText(const nlohmann::json& object, const std::filesystem::path& path,
              const std::string& key, std::string& into) {
    // An absent key leaves `into` as it was, which keeps the default or an earlier source's value.
    // A key that is present with null or a number is not absent: it throws.
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_string()) throw AppSettingsError(path, key, "not text");
    into = found->get<std::string>();
}

bool isHex(const std::string& text, std::size_t length) {
    // The character is taken as unsigned char because std::isxdigit is undefined for negative
    // values, which a plain char above 127 can be.
    return text.size() == length && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isxdigit(c) != 0;
           });
}

void checkForm(const std::filesystem::path& path, const std::string& key, const std::string& value,
               std::size_t hexDigits) {
    // The message names the key and the expected length but not the value, so a malformed
    // signature does not reach whatever prints the error.
    if (!value.empty() && !isHex(value, hexDigits)) {
        throw AppSettingsError(path, key, "not " + std::to_string(hexDigits) + " hex digits");
    }
}

// Every character of a non-empty `value` is one `allowed` accepts, and there are `length` of them
// at most (exactly, when `exact`).
void checkCharacters(const std::filesystem::path& path, const std::string& key,
                     const std::string& value, std::size_t length, bool exact,
                     int (*allowed)(int), const std::string& form) {
    if (value.empty()) return;
    // With length 30 and exact false, 30 characters pass and 31 throw; with length 15 and exact
    // true, 14 and 16 both throw.
    const bool sized = exact ? value.size() == length : value.size() <= length;
    const bool valid = std::all_of(value.begin(), value.end(), [allowed](unsigned char c) {
        return allowed(c) != 0;
    });
    if (!sized || !valid) throw AppSettingsError(path, key, "not " + form);
}

// Wrapped so that checkCharacters receives a pointer to the program's own function; the standard
// does not promise that the address of a library function such as std::isdigit can be taken.
int isDecimalDigit(int c) {
    return std::isdigit(c);
}

int isAccountCharacter(int c) {
    return std::isalnum(c) != 0 || c == '.' || c == '_';
}

} // namespace

// The base class is built before the members, so the message reads `path` and `key` before they
// are moved from. An empty key drops the key part: "App settings a.json: not a JSON object",
// against "App settings a.json key adUnitID: not text".
AppSettingsError::AppSettingsError(std::filesystem::path path, std::string key,
                                   const std::string& reason)
    : std::runtime_error("App settings " + path.string() + (key.empty() ? "" : " key " + key) +
                         ": " + reason),
      path_(std::move(path)), key_(std::move(key)) {}

AppSettings AppSettings::load(const std::filesystem::path& settingsResource,
                              const std::optional<std::filesystem::path>& secretsFile) {
    AppSettings settings;
    // The ad network signature is not among the keys read here, so one written into the settings
    // resource has no effect.
    if (const auto object = readObject(settingsResource)) {
        readText(*object, settingsResource, "adsNetworkAppID", settings.adsNetworkAppID);
        readText(*object, settingsResource, "adUnitID", settings.adUnitID);
        readText(*object, settingsResource, "attributionLinkHost", settings.attributionLinkHost);
        readText(*object, settingsResource, "appStorePage", settings.appStorePage);
        readText(*object, settingsResource, "appStoreID", settings.appStoreID);
        readText(*object, settingsResource, "facebookPage", settings.facebookPage);
        readText(*object, settingsResource, "instagramPage", settings.instagramPage);
        readText(*object, settingsResource, "instagramAppID", settings.instagramAppID);
        readText(*object, settingsResource, "instagramAccount", settings.instagramAccount);
        readText(*object, settingsResource, "twitterPage", settings.twitterPage);
        readText(*object, settingsResource, "websiteHost", settings.websiteHost);
        readText(*object, settingsResource, "journalHost", settings.journalHost);
        readText(*object, settingsResource, "reverseDomainPrefix", settings.reverseDomainPrefix);
        readText(*object, settingsResource, "studyMaintainHealth", settings.studyMaintainHealth);
        readText(*object, settingsResource, "studyManageHeartDisease",
                 settings.studyManageHeartDisease);
        readText(*object, settingsResource, "studyLowerBP", settings.studyLowerBP);
        readText(*object, settingsResource, "studyCardiovascularCondition",
                 settings.studyCardiovascularCondition);
        // Only these three values of the resource have a form to meet; the other texts are taken
        // as they stand.
        checkForm(settingsResource, "adsNetworkAppID", settings.adsNetworkAppID, 24);
        checkCharacters(settingsResource, "instagramAppID", settings.instagramAppID, 15, true,
                        isDecimalDigit, "15 decimal digits");
        checkCharacters(settingsResource, "instagramAccount", settings.instagramAccount, 30, false,
                        isAccountCharacter, "an account name (letters, digits, '.' and '_')");
    }
    if (secretsFile) {
        if (const auto object = readObject(*secretsFile)) {
            readText(*object, *secretsFile, "adsNetworkSignature", settings.adsNetworkSignature);
            // Checked before the environment is looked at, so a malformed signature in the secrets
            // file throws even when the variable holds a good one.
            checkForm(*secretsFile, "adsNetworkSignature", settings.adsNetworkSignature, 40);
        }
    }
    // The environment is kept in a local because `found` points into it and is read in the body of
    // the if.
    const auto environment = Foundation::ProcessInfo::processInfo().environment();
    if (const auto found = environment.find("VITALUNE_ADS_NETWORK_SIGNATURE");
        found != environment.end()) {
        settings.adsNetworkSignature = found->second;
        // The variable's name stands in for the path, so the error tells which source held the bad
        // value.
        checkForm("VITALUNE_ADS_NETWORK_SIGNATURE", "adsNetworkSignature",
                  settings.adsNetworkSignature, 40);
    }
    return settings;
}

std::string AppSettings::appStoreURL() const {
    // Both halves are needed: a page without an id, or an id without a page, would give a broken
    // address.
    if (appStorePage.empty() || appStoreID.empty()) return "";
    return appStorePage + appStoreID;
}

std::ostream& operator<<(std::ostream& out, const AppSettings& settings) {
    // Each field has to pass through `shown`; a new field streamed directly would print its value.
    const auto shown = [](const std::string& value) { return value.empty() ? "unset" : "set"; };
    return out << "AppSettings{adsNetworkAppID: " << shown(settings.adsNetworkAppID)
               << ", adsNetworkSignature: " << shown(settings.adsNetworkSignature)
               << ", adUnitID: " << shown(settings.adUnitID)
               << ", attributionLinkHost: " << shown(settings.attributionLinkHost)
               << ", appStorePage: " << shown(settings.appStorePage)
               << ", appStoreID: " << shown(settings.appStoreID)
               << ", facebookPage: " << shown(settings.facebookPage)
               << ", instagramPage: " << shown(settings.instagramPage)
               << ", instagramAppID: " << shown(settings.instagramAppID)
               << ", instagramAccount: " << shown(settings.instagramAccount)
               << ", twitterPage: " << shown(settings.twitterPage)
               << ", websiteHost: " << shown(settings.websiteHost)
               << ", journalHost: " << shown(settings.journalHost)
               << ", reverseDomainPrefix: " << shown(settings.reverseDomainPrefix)
               << ", studyMaintainHealth: " << shown(settings.studyMaintainHealth)
               << ", studyManageHeartDisease: " << shown(settings.studyManageHeartDisease)
               << ", studyLowerBP: " << shown(settings.studyLowerBP)
               << ", studyCardiovascularCondition: " << shown(settings.studyCardiovascularCondition)
               << "}";
}
