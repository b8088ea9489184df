#pragma once
// The app's own ids of outside services and stores, besides the kits' keys (Backend::ServiceKeys)
// and the REST server's settings (ServerSettings): the first ad network's app id and signature,
// the interstitial ad unit, the install-attribution link host and the store page. None is
// written in code or logged: they come from the settings resource, the signature (a secret) from
// the environment or the untracked secrets file, which win. A plain value; printing it hides
// every value.
//
// Settings resource (JSON object, every key optional):
//   {"adsNetworkAppID": "<24 hex digits>", "adUnitID": "...", "attributionLinkHost": "host",
//    "appStorePage": "https://...", "appStoreID": "<digits>",
//    "facebookPage": "https://...", "instagramPage": "https://...", "twitterPage": "https://...",
//    "instagramAppID": "<15 decimal digits>", "instagramAccount": "<letters, digits, . and _>",
//    "websiteHost": "https://...", "journalHost": "https://...",
//    "studyMaintainHealth": "https://...", "studyManageHeartDisease": "https://...",
//    "studyLowerBP": "https://...", "studyCardiovascularCondition": "https://..."}
// Secrets file (JSON object, optional): {"adsNetworkSignature": "<40 hex digits>"}
// Environment: VITALUNE_ADS_NETWORK_SIGNATURE.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

class AppSettingsError : public std::runtime_error {
public:
    AppSettingsError(std::filesystem::path path, std::string key, const std::string& reason);
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] const std::string& key() const { return key_; }

private:
    std::filesystem::path path_;
    std::string key_;
};

struct AppSettings {
    std::string adsNetworkAppID;
    std::string adsNetworkSignature;
    std::string adUnitID;
    std::string attributionLinkHost;
    std::string appStorePage;
    std::string appStoreID;
    // The app's own pages on three social networks, opened by the dashboard's closing card.
    std::string facebookPage;
    std::string instagramPage;
    std::string twitterPage;
    // The app's id at the social network, named to Instagram Stories as the sharing app, and its
    // Instagram account (at most 30 letters, digits, '.' and '_'), shown and opened by the share
    // screen's tag-us line.
    std::string instagramAppID;
    std::string instagramAccount;
    // The maker's web site and the journal of the heart-score guideline ("https://host"), the
    // start of the readiness article's and the guideline's addresses.
    std::string websiteHost;
    std::string journalHost;
    // The app's reverse-domain prefix, which names its own work queues ("org.example.app").
    std::string reverseDomainPrefix;
    // The published studies behind the questionnaire's goal charts (lowering stress has none).
    std::string studyMaintainHealth;
    std::string studyManageHeartDisease;
    std::string studyLowerBP;
    std::string studyCardiovascularCondition;

    // Throws AppSettingsError for a file that exists but cannot be parsed, a value that is not
    // text, or an id or signature of the wrong form. Missing files are allowed.
    [[nodiscard]] static AppSettings load(const std::filesystem::path& settingsResource,
                                          const std::optional<std::filesystem::path>& secretsFile);
    // The store page of the app: the page address followed by the store id; empty when either
    // is not set.
    [[nodiscard]] std::string appStoreURL() const;

    bool operator==(const AppSettings&) const = default;
};

// Shows which values are set, never the values.
std::ostream& operator<<(std::ostream& out, const AppSettings& settings);
