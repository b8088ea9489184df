/*
 * Gives groups of per-install facts their default values in the standard user defaults and adds
 * the few rules that need more than a plain read. Those rules cover attribution details, when to
 * ask for consent again, and dates that can be cleared. The first-run flags are also joined into
 * one stream, which observes the stored keys and so follows writes made directly on the user
 * defaults.
 */
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Bundle+AppVersion.hpp"
#include "Vitalune/Extensions/Version.hpp"

#include "Foundation/UserDefaults.hpp"

#include "Rx/Operators/Combining.hpp"

using Foundation::PropertyListValue;
using Foundation::UserDefaults;

namespace {

void setOptionalDate(UserDefaults& defaults, std::optional<Foundation::Date> date,
                     std::string_view key) {
    if (date) {
        defaults.set(*date, key);
    } else {
        defaults.removeObject(key);
    }
}

} // namespace

SessionMediaSourceConfig::SessionMediaSourceConfig() : userDefaults(UserDefaults::standard()) {
    userDefaults->registerDefaults(
        {{"mediaSource", ""}, {"installData", PropertyListValue::Dictionary{}}});
}

// The status is checked before the requested key. With af_status "Non-organic" and campaign "x",
// asking for "campaign" gives "x"; with any other status, or none, it gives nothing even though
// the key is there.
std::optional<std::string> SessionMediaSourceConfig::installDataValue(std::string_view key) const {
    const auto installData = userDefaults->stringDictionary("installData");
    if (installData.empty()) return std::nullopt;
    const auto status = installData.find("af_status");
    if (status == installData.end() || status->second != "Non-organic") return std::nullopt;
    const auto found = installData.find(std::string(key));
    if (found == installData.end()) return std::nullopt;
    return found->second;
}

SessionRateUsConfig::SessionRateUsConfig() : userDefaults(UserDefaults::standard()) {
    userDefaults->registerDefaults({{"requestedDate", ""}});
}

SessionHRVResultConfig::SessionHRVResultConfig() : userDefaults(UserDefaults::standard()) {
    userDefaults->registerDefaults({{"passedTutorial", false}});
}

SessionConsentConfig::SessionConsentConfig() : userDefaults(UserDefaults::standard()) {
    userDefaults->registerDefaults(
        {{"acceptedConsent", false}, {"versionToShowNewConsent", "2.3.9"}});
}

// The version is written whatever the answer, so a refusal also counts as having been shown the
// consent.
void SessionConsentConfig::storeConsent(bool accepted) {
    userDefaults->set(accepted, "acceptedConsent");
    userDefaults->set(appVersion(), "latestVersionWhenNewConsentShown");
}

// Compares the version stored by storeConsent, not the answer given. With target 2.3.9, stored
// 2.3.8 and running 2.4.0 the result is true; storing 2.4.0 then makes it false, because the
// stored version is no longer below the target.
bool SessionConsentConfig::shouldShowNewConsent() const {
    const auto stored = userDefaults->optionalString("latestVersionWhenNewConsentShown");
    if (!stored) return true;
    // If the target does not read as text, "0.0.0" stands in, and a stored version such as 2.3.8
    // is not below that, so the consent is not shown again.
    const auto target = userDefaults->optionalString("versionToShowNewConsent").value_or("0.0.0");
    const auto storedOrder = compareVersions(*stored, target);
    // An empty order means that one of the texts did not parse; it ends in false here and in the
    // running-version check below.
    if (!storedOrder || *storedOrder != std::strong_ordering::less) return false;
    const auto runningOrder = compareVersions(appVersion(), target);
    return runningOrder && *runningOrder != std::strong_ordering::less;
}

SessionSymptomsConfig::SessionSymptomsConfig() : userDefaults(UserDefaults::standard()) {
    userDefaults->registerDefaults({{"symptomsOnboardingChanceDidRequest", false}});
}

void SessionSymptomsConfig::setSymptomsMeasurementDate(std::optional<Foundation::Date> date) {
    setOptionalDate(*userDefaults, date, "symptomsMeasurementDate");
}

void SessionSymptomsConfig::setSignUpMeasurementDate(std::optional<Foundation::Date> date) {
    setOptionalDate(*userDefaults, date, "signUpMeasurementDate");
}

std::optional<Foundation::Date> SessionSymptomsConfig::symptomsMeasurementDate() const {
    return userDefaults->optionalDate("symptomsMeasurementDate");
}

std::optional<Foundation::Date> SessionSymptomsConfig::signUpMeasurementDate() const {
    return userDefaults->optionalDate("signUpMeasurementDate");
}

SessionOnboardingConfig::SessionOnboardingConfig() : userDefaults(UserDefaults::standard()) {
    userDefaults->registerDefaults({{"passedOnboarding", false}});
}

SessionStressTestConfig::SessionStressTestConfig() : userDefaults(UserDefaults::standard()) {
    userDefaults->registerDefaults({{"stressTestAcceptedConsent", false}});
}

SessionNewOnboardingFlowConfig::SessionNewOnboardingFlowConfig(
    std::function<bool()> isHealthDataAvailable)
    : userDefaults(UserDefaults::standard()),
      isHealthDataAvailable_(std::move(isHealthDataAvailable)) {
    userDefaults->registerDefaults({{"passedMeasure", false},
                                    {"passedHealthKit", false},
                                    {"passedPersonalization", false},
                                    {"passedResult", false},
                                    {"passedQuiz", false}});
}

Rx::Observable<SessionNewOnboardingFlowConfig::Flags>
SessionNewOnboardingFlowConfig::onboardingFlowCreds() {
    // Concurrent first callers wait here until the stream is built, so creds_ is written once and
    // can be read afterwards without a lock.
    std::call_once(credsOnce_, [this] {
        // The inner lambdas hold copies of the user defaults and the callbacks, not `this`, so a
        // subscription may outlive this record.
        const auto flag = [defaults = userDefaults](std::string key,
                                                    std::function<bool()> forcedTrue) {
            return Rx::Observable<bool>::create(
                       [defaults, key, forcedTrue](const Rx::AnyObserver<bool>& observer) {
                           // Each subscription has its own observation, and the dispose action
                           // shares the token to keep it alive until it is invalidated.
                           auto token = Foundation::makeShared<Foundation::ObservationToken>(
                               defaults->observe(key, [observer, forcedTrue](const auto& value) {
                                   const auto* stored = value ? value->template getIf<bool>()
                                                              : nullptr;
                                   // A missing or non-Boolean value counts as false. The forcing
                                   // callback is asked again at each delivery, so its answer is
                                   // not fixed when the stream is made.
                                   observer.onNext((stored && *stored) ||
                                                   (forcedTrue && forcedTrue()));
                               }));
                           return Rx::Disposable([token] { token->invalidate(); });
                       })
                .distinctUntilChanged();
        };
        const auto healthDataAvailable = isHealthDataAvailable_;
        const auto noHealthData = [healthDataAvailable] {
            return healthDataAvailable && !healthDataAvailable();
        };
        // The order must match the Flags tuple; all five are bool, so a swap would compile
        // unnoticed. combineLatest emits nothing until every flag has delivered a value, so each
        // observation has to report its current value on subscribing.
        creds_ = Rx::combineLatest(flag("passedMeasure", {}), flag("passedHealthKit", noHealthData),
                                   flag("passedPersonalization", {}), flag("passedResult", {}),
                                   flag("passedQuiz", {}));
    });
    return creds_;
}
