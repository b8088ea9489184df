#pragma once
// The session configuration records: small classes over the standard user defaults that give the
// per-install facts their keys and register their defaults when created (registration never
// overwrites a stored value). The session service makes one of each and keeps them for the life of
// the process; features read and write most keys directly on `userDefaults`. Main thread, except
// where a record says otherwise.

#include "Foundation/Date.hpp"

#include "Rx/BehaviorRelay.hpp"
#include "Rx/Observable.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace Foundation {
class UserDefaults;
}

// "mediaSource" (text, "") and "installData" (dictionary of text to text, empty), as the
// attribution service stores them.
class SessionMediaSourceConfig {
public:
    SessionMediaSourceConfig();
    // The attribution detail under `key`, only for a non-organic install ("af_status" exactly
    // "Non-organic"); absent otherwise.
    [[nodiscard]] std::optional<std::string> installDataValue(std::string_view key) const;

    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
};

// "requestedDate" (text, ""): the day of the last store-review request.
class SessionRateUsConfig {
public:
    SessionRateUsConfig();
    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
};

// "passedTutorial" (Boolean, false): whether the result tutorial has been passed.
class SessionHRVResultConfig {
public:
    SessionHRVResultConfig();
    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
};

// "acceptedConsent" (Boolean, false), "versionToShowNewConsent" (text, "2.3.9") and
// "latestVersionWhenNewConsentShown" (text, no default).
class SessionConsentConfig {
public:
    SessionConsentConfig();
    // Stores the answer and the running app version.
    void storeConsent(bool accepted);
    // True when no consent version is stored; otherwise true exactly when the stored version is
    // below the target and the running version is at or above it. A text that does not read as a
    // version never counts as below or at.
    [[nodiscard]] bool shouldShowNewConsent() const;

    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
};

// "symptomsOnboardingChanceDidRequest" (Boolean, false) and two dates without defaults.
class SessionSymptomsConfig {
public:
    SessionSymptomsConfig();
    // An absent date removes the key.
    void setSymptomsMeasurementDate(std::optional<Foundation::Date> date);
    void setSignUpMeasurementDate(std::optional<Foundation::Date> date);
    [[nodiscard]] std::optional<Foundation::Date> symptomsMeasurementDate() const;
    [[nodiscard]] std::optional<Foundation::Date> signUpMeasurementDate() const;

    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
};

// "passedOnboarding" (Boolean, false); "passedNewFlowOnboarding" has no default.
class SessionOnboardingConfig {
public:
    SessionOnboardingConfig();
    // Whether an onboarding flow ran in this process; not stored.
    bool onboardingShown = false;
    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
};

// "stressTestAcceptedConsent" (Boolean, false).
class SessionStressTestConfig {
public:
    SessionStressTestConfig();
    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
};

// The five first-run step flags ("passedMeasure", "passedHealthKit", "passedPersonalization",
// "passedResult", "passedQuiz", each false by default) and their combined stream.
class SessionNewOnboardingFlowConfig {
public:
    // (passedMeasure, passedHealth, passedPersonalization, passedResult, passedQuiz)
    using Flags = std::tuple<bool, bool, bool, bool, bool>;

    // `isHealthDataAvailable` answers whether the device has health data; without it the device
    // is taken to have it.
    explicit SessionNewOnboardingFlowConfig(std::function<bool()> isHealthDataAvailable = {});

    // The flags now and after every change of one of them (each flag true only when true is
    // stored; passedHealth also true on a device without health data). Made on first use, then
    // the same stream; it keeps the user defaults alive. Changes arrive on the writer's thread.
    [[nodiscard]] Rx::Observable<Flags> onboardingFlowCreds();

    const std::shared_ptr<Foundation::UserDefaults> userDefaults;

private:
    std::function<bool()> isHealthDataAvailable_;
    std::once_flag credsOnce_;
    Rx::Observable<Flags> creds_;
};
