/*
 * Builds the session records, registers fallback values for the session keys and carries flags
 * stored under older keys into the records. Construction does this in a fixed order: records, then
 * defaults, then migration, which needs the consent and tracking records. checkAppVersion() is a
 * separate step for the caller; it compares the stored version with the running one, and so
 * decides the demo flag before it replaces the stored version.
 */
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Bundle+AppVersion.hpp"
#include "Vitalune/Extensions/Version.hpp"

#include "Foundation/Console.hpp"

namespace {

// Registered as false in registerDefaults(). A flag missing here has no registered value and reads
// as absent until it is written.
constexpr const char* registeredFlags[] = {
    "didUpdateOldVersion",
    "didHeartAgeScreenCompleted",
    "didHeartAgeTutorialScreenShown",
    "shouldShowHeartAgeTutorialScreenAfterHK",
    "shownOnceHeartAgeTutorialScreenAfterHK",
    "didHealthKitTutorial1ScreenShown",
    "didHealthKitTutorial2ScreenShown",
    "didHealthKitTutorialFlowAppeared",
    "skippedHeartScorePopup",
    "healthKitBeatsReceivedInDemoDashboard",
    "healthKitTutorialShowing",
};

} // namespace

SessionService::SessionService(
    std::shared_ptr<SessionAppTrackingTransparencyConfig> appTrackingTransparencyConfig,
    std::function<bool()> isHealthDataAvailable)
    : mediaSourceConfig(Foundation::makeShared<SessionMediaSourceConfig>()),
      appTrackingTransparencyConfig(std::move(appTrackingTransparencyConfig)),
      consentConfig(Foundation::makeShared<SessionConsentConfig>()),
      onboardingConfig(Foundation::makeShared<SessionOnboardingConfig>()),
      rateUsConfig(Foundation::makeShared<SessionRateUsConfig>()),
      stressTestConfig(Foundation::makeShared<SessionStressTestConfig>()),
      hrvResultConfig(Foundation::makeShared<SessionHRVResultConfig>()),
      heartRiskTestResultConfig(SessionHeartRiskTestResultConfig::make()),
      symptomsConfig(Foundation::makeShared<SessionSymptomsConfig>()),
      newOnboardingFlowConfig(
          Foundation::makeShared<SessionNewOnboardingFlowConfig>(std::move(isHealthDataAvailable))),
      heartAgeConfig(Foundation::makeShared<SessionHeartAgeConfig>()),
      challengeConfig(
          Foundation::makeShared<ChallengeConfig>(Foundation::UserDefaults::standard())),
      userDefaults(Foundation::UserDefaults::standard()) {
    registerDefaults();
    migrateLegacyFlags();
}

// "demoDashboardEnabled" is deliberately not among these, because checkAppVersion() takes any
// value under that key as a decision already made.
void SessionService::registerDefaults() {
    Foundation::PropertyListValue::Dictionary defaults{
        {sessionNumberKey, std::int64_t{0}},
        {appVersionKey, "1.0.0"},
        {installDateKey, Foundation::Date::now()},
    };
    for (const char* flag : registeredFlags)
        defaults.emplace(flag, false);
    userDefaults->registerDefaults(defaults);
}

Foundation::Date SessionService::installDate() const {
    return userDefaults->optionalDate(installDateKey).value_or(Foundation::Date::now());
}

void SessionService::checkAppVersion() {
    checkAppVersion(appVersion());
}

void SessionService::checkAppVersion(const std::string& runningVersion) {
    const bool demoFlagWritten = userDefaults->object(demoDashboardEnabledKey).has_value();
    const auto current = Version::parse(runningVersion);
    const auto storedText = userDefaults->optionalString(appVersionKey);
    const auto stored = storedText ? Version::parse(*storedText) : std::nullopt;
    // When either version cannot be read there is nothing to compare: an undecided flag becomes
    // true, and the stored version stays as it is.
    if (!current || !stored) {
        if (!demoFlagWritten) userDefaults->set(true, demoDashboardEnabledKey);
        return;
    }
    // Decided once, from the version stored before this run. Stored 1.5.0 and running 2.3.2 fail
    // all three tests and give false; stored 1.0.0 is below 1.0.1 and gives true.
    if (!demoFlagWritten) {
        const bool enabled = *current < *Version::parse("2.3.2") ||
                             *stored < *Version::parse("1.0.1") ||
                             *stored > *Version::parse("2.3.1");
        userDefaults->set(enabled, demoDashboardEnabledKey);
    }
    // The same or an older running version leaves the stored one alone: with 2.4.0 stored, running
    // 2.3.5 keeps 2.4.0.
    if (!(*stored < *current)) return;
    userDefaults->set(runningVersion, appVersionKey);
    Foundation::print("User installed new version " + runningVersion);
}

// Runs at each construction. The checks on the current values keep an old flag from replacing an
// answer the records already hold.
void SessionService::migrateLegacyFlags() {
    if (userDefaults->optionalBool("consentAccepted") == true &&
        userDefaults->optionalBool("acceptedConsent") != true)
        consentConfig->storeConsent(true);

    const auto old = userDefaults->optionalInt("attState");
    if (!old || *old <= 0) return;
    if (appTrackingTransparencyConfig->state() != AppTrackingTransparencyState::unknown) return;
    if (*old != 1 && *old != 2) return;
    // The value is stored and also sent to the relay, so listeners of the running process learn
    // the state without a new launch.
    appTrackingTransparencyConfig->userDefaults->set(*old, "state");
    appTrackingTransparencyConfig->trackingAuthorizationStatusRelay.accept(
        *old == 1 ? AppTrackingTransparencyState::receivedNotApplied
                  : AppTrackingTransparencyState::receivedApplied);
}
