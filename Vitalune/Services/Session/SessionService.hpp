#pragma once
// The home of the app's small per-installation state: the session configuration records and the
// flags, counters and dates of the standard user defaults. Made once by the service container at
// launch, before the remote-configuration service (which reads the defaults through it), and kept
// for the life of the process; main thread. Features read and write the flags directly on
// `userDefaults` with the typed getters; a flag read as absent counts as false.

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/RemoteConfig/SessionAppTrackingTransparencyConfig.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionHeartAgeConfig.hpp"
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"

#include "Foundation/Date.hpp"
#include "Foundation/UserDefaults.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class SessionService {
public:
    static constexpr const char* sessionNumberKey = "sessionNumber";
    static constexpr const char* appVersionKey = "appVersion";
    static constexpr const char* installDateKey = "installDate";
    static constexpr const char* demoDashboardEnabledKey = "demoDashboardEnabled";

    // Makes the records (each registering its own defaults), registers the session defaults and
    // carries the flags of earlier versions over.
    explicit SessionService(
        std::shared_ptr<SessionAppTrackingTransparencyConfig> appTrackingTransparencyConfig =
            Foundation::makeShared<SessionAppTrackingTransparencyConfig>(),
        std::function<bool()> isHealthDataAvailable = {});
    SessionService(const SessionService&) = delete;
    SessionService& operator=(const SessionService&) = delete;

    const std::shared_ptr<SessionMediaSourceConfig> mediaSourceConfig;
    const std::shared_ptr<SessionAppTrackingTransparencyConfig> appTrackingTransparencyConfig;
    const std::shared_ptr<SessionConsentConfig> consentConfig;
    const std::shared_ptr<SessionOnboardingConfig> onboardingConfig;
    const std::shared_ptr<SessionRateUsConfig> rateUsConfig;
    const std::shared_ptr<SessionStressTestConfig> stressTestConfig;
    const std::shared_ptr<SessionHRVResultConfig> hrvResultConfig;
    const std::shared_ptr<SessionHeartRiskTestResultConfig> heartRiskTestResultConfig;
    const std::shared_ptr<SessionSymptomsConfig> symptomsConfig;
    const std::shared_ptr<SessionNewOnboardingFlowConfig> newOnboardingFlowConfig;
    const std::shared_ptr<SessionHeartAgeConfig> heartAgeConfig;
    const std::shared_ptr<ChallengeConfig> challengeConfig;
    // In memory only.
    bool resultScreenAlreadyClosed = false;
    const std::shared_ptr<Foundation::UserDefaults> userDefaults;

    // The stored "installDate", or now; never writes.
    [[nodiscard]] Foundation::Date installDate() const;
    // Seeds "demoDashboardEnabled" once (true unless an installation last run under 1.0.1 to 2.3.1
    // now runs 2.3.2 or later), and stores the running version under "appVersion" when it is
    // newer than the stored one, logging "User installed new version <version>". Versions compare
    // component by component; a version that does not read as one only seeds the flag.
    void checkAppVersion();
    // The same with the running version given.
    void checkAppVersion(const std::string& runningVersion);
    // "consentAccepted" becomes the consent record's answer; "attState" 1 or 2 becomes the tracking
    // record's state while that is unknown.
    void migrateLegacyFlags();

private:
    void registerDefaults();
};
