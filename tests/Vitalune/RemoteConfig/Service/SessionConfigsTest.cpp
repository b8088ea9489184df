/*
 * Checks the session records that keep install data, consent, onboarding flags and the tracking
 * answer in UserDefaults. The tests write keys directly and read them through a record, or act on
 * a record and read the keys, so the key strings themselves are under test. Where a test loops
 * over cases, launch() gives each row an empty store, and the row then writes just the keys it
 * names. The tracking test adds a fake provider that holds back the answer until the test delivers
 * it.
 */
#include "RemoteConfigServiceTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/RemoteConfig/SessionAppTrackingTransparencyConfig.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"

using Foundation::PropertyListValue;
using Foundation::UserDefaults;
using Flags = SessionNewOnboardingFlowConfig::Flags;

namespace {

class SessionConfigsTest : public RemoteConfigServiceFixture {
protected:
    static std::shared_ptr<UserDefaults> defaults() { return UserDefaults::standard(); }
};

TEST_F(SessionConfigsTest, InstallDataIsReadOnlyForNonOrganicInstalls) {
    const SessionMediaSourceConfig config;
    EXPECT_EQ(defaults()->string("mediaSource"), "");
    EXPECT_EQ(config.installDataValue("adgroup"), std::nullopt);

    // The two entries stay the same except for af_status, so a change in the result comes from the
    // status alone.
    const auto store = [](const char* status) {
        defaults()->set(PropertyListValue::Dictionary{{"af_status", status}, {"adgroup", "spring"}},
                        "installData");
    };
    store("Non-organic");
    EXPECT_EQ(config.installDataValue("adgroup"), "spring");
    // A non-organic install still gives no value for a key its dictionary lacks.
    EXPECT_EQ(config.installDataValue("af_keywords"), std::nullopt);
    // The status has to match "Non-organic" exactly, letter case included.
    for (const char* other : {"Organic", "non-organic", "NON-ORGANIC", ""}) {
        SCOPED_TRACE(other);
        store(other);
        EXPECT_EQ(config.installDataValue("adgroup"), std::nullopt);
    }
    defaults()->set("Non-organic", "installData"); // wrong type reads as empty
    EXPECT_EQ(config.installDataValue("adgroup"), std::nullopt);
}

// Consent is due when no accepted version is stored, or when the accepted version is below the
// target and the running one has reached it. Without a stored target the rows place it at 2.3.9:
// running 2.3.8 is too early, and having accepted under 2.3.9 is enough. Components compare as
// numbers, since as text 2.10.0 would sort before 2.9.0. A stored version that cannot be read does
// not bring the consent up.
TEST_F(SessionConfigsTest, NewConsentIsShownOnceFromTheTargetVersion) {
    struct Case {
        const char* name;
        std::optional<const char*> accepted;
        const char* running;
        std::optional<const char*> target;
        bool expected;
    };
    const Case cases[] = {
        {"never stored", std::nullopt, "1.0.0", std::nullopt, true},
        {"accepted under 2.3.1, running 2.3.9", "2.3.1", "2.3.9", std::nullopt, true},
        {"accepted under 2.3.1, running 2.3.8", "2.3.1", "2.3.8", std::nullopt, false},
        {"accepted under the target", "2.3.9", "2.4.0", std::nullopt, false},
        {"multi-digit components", "2.9.0", "2.10.0", "2.10.0", true},
        {"accepted under 2.10.0, target 2.9.0", "2.10.0", "3.0", "2.9.0", false},
        {"unreadable stored version", "2.x", "3.0", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch();
        setRunningVersion(c.running);
        // Built before the row's keys are written, so they count only if shouldShowNewConsent()
        // reads them at the time of the call.
        const SessionConsentConfig config;
        if (c.accepted) defaults()->set(*c.accepted, "latestVersionWhenNewConsentShown");
        if (c.target) defaults()->set(*c.target, "versionToShowNewConsent");
        EXPECT_EQ(config.shouldShowNewConsent(), c.expected);
    }

    launch();
    setRunningVersion("2.3.9");
    SessionConsentConfig config;
    defaults()->set("2.3.1", "latestVersionWhenNewConsentShown");
    EXPECT_TRUE(config.shouldShowNewConsent());
    // Stores the running version beside the flag. The accepted version is then 2.3.9, no longer
    // below the target, so the same record stops asking.
    config.storeConsent(true);
    EXPECT_EQ(defaults()->optionalBool("acceptedConsent"), true);
    EXPECT_EQ(defaults()->optionalString("latestVersionWhenNewConsentShown"), "2.3.9");
    EXPECT_FALSE(config.shouldShowNewConsent());
}

TEST_F(SessionConfigsTest, RecordsRegisterDefaultsWithoutOverwritingStoredValues) {
    // Written before the records exist: registering their defaults must leave this true in place.
    defaults()->set(true, "passedOnboarding");
    const SessionOnboardingConfig onboarding;
    const SessionStressTestConfig stressTest;
    const SessionRateUsConfig rateUs;
    const SessionHRVResultConfig hrvResult;
    SessionSymptomsConfig symptoms;
    EXPECT_FALSE(onboarding.onboardingShown);
    EXPECT_EQ(defaults()->optionalBool("passedOnboarding"), true);
    // A key without any value would give nullopt, so false here shows that building the record
    // registered a default.
    EXPECT_EQ(defaults()->optionalBool("stressTestAcceptedConsent"), false);
    EXPECT_EQ(defaults()->optionalString("requestedDate"), "");
    EXPECT_EQ(defaults()->optionalBool("passedTutorial"), false);
    EXPECT_EQ(defaults()->optionalBool("symptomsOnboardingChanceDidRequest"), false);
    // None of the five records built above registers this key.
    EXPECT_FALSE(defaults()->object("passedNewFlowOnboarding"));

    const auto date = Foundation::Date::now();
    symptoms.setSymptomsMeasurementDate(date);
    EXPECT_EQ(symptoms.symptomsMeasurementDate(), date);
    // Setting no date removes the key instead of storing a placeholder.
    symptoms.setSymptomsMeasurementDate(std::nullopt);
    EXPECT_FALSE(defaults()->object("symptomsMeasurementDate"));

    // The relaunch keeps the sandbox, so the stored true must outlive both the process and a
    // second registration by the new record.
    launch(true);
    const SessionOnboardingConfig again;
    EXPECT_EQ(defaults()->optionalBool("passedOnboarding"), true);
}

TEST_F(SessionConfigsTest, OnboardingFlowCredsEmitsOnEveryChange) {
    SessionNewOnboardingFlowConfig config;
    std::vector<Flags> emitted;
    config.onboardingFlowCreds().subscribe([&](const Flags& flags) { emitted.push_back(flags); })
        .disposed(bag);
    // Subscribing delivers the current flags at once, before anything changes.
    EXPECT_EQ(emitted, (std::vector<Flags>{{false, false, false, false, false}}));
    defaults()->set(true, "passedQuiz");
    // Repeating a value emits nothing: the three writes add two elements, one for passedQuiz in
    // the fifth place and one for passedHealthKit in the second.
    defaults()->set(true, "passedQuiz");
    defaults()->set(true, "passedHealthKit");
    EXPECT_EQ(emitted, (std::vector<Flags>{{false, false, false, false, false},
                                           {false, false, false, false, true},
                                           {false, true, false, false, true}}));

    launch();
    // When the closure answers false, the second flag, which passedHealthKit sets above, is true
    // from the start although the new sandbox stores nothing for it.
    SessionNewOnboardingFlowConfig withoutHealthData([] { return false; });
    std::vector<Flags> first;
    withoutHealthData.onboardingFlowCreds()
        .subscribe([&](const Flags& flags) { first.push_back(flags); })
        .disposed(bag);
    EXPECT_EQ(first, (std::vector<Flags>{{false, true, false, false, false}}));
}

} // namespace

namespace {

// Stands in for the system prompt: request() counts the call and keeps the callback, so the test
// chooses which answer arrives and when.
class FakeTrackingProvider : public TrackingAuthorizationProvider {
public:
    TrackingAuthorizationStatus current = TrackingAuthorizationStatus::notDetermined;
    // Empty until request() has been called; calling it before that would throw.
    std::function<void(TrackingAuthorizationStatus)> pending;
    int prompts = 0;

    TrackingAuthorizationStatus status() const override { return current; }
    void request(std::function<void(TrackingAuthorizationStatus)> answer) override {
        ++prompts;
        pending = std::move(answer);
    }
};

// The tap is reported only if no known state was stored before. A stored 7 does not count as one,
// so the denial reports "no_tracking"; a stored 1 does, so nothing is reported, yet the state
// still becomes receivedApplied. An undetermined answer reports nothing and leaves the state
// unknown.
TEST_F(SessionConfigsTest, TrackingAnswerIsStoredPublishedAndReportedOnce) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> storedBefore;
        TrackingAuthorizationStatus answer;
        std::vector<std::string> events;
        AppTrackingTransparencyState state;
    };
    const Case cases[] = {
        {"first answer allowed", std::nullopt, TrackingAuthorizationStatus::authorized, {"allow"},
         AppTrackingTransparencyState::receivedApplied},
        {"first answer denied", 7, TrackingAuthorizationStatus::denied, {"no_tracking"},
         AppTrackingTransparencyState::receivedNotApplied},
        {"answer after a stored state", 1, TrackingAuthorizationStatus::authorized, {},
         AppTrackingTransparencyState::receivedApplied},
        {"not determined stores nothing", std::nullopt, TrackingAuthorizationStatus::notDetermined,
         {}, AppTrackingTransparencyState::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch();
        // Has to precede the record's construction, so that the record meets the earlier state as
        // a real launch would.
        if (c.storedBefore) defaults()->set(*c.storedBefore, "state");
        auto provider = Foundation::makeShared<FakeTrackingProvider>();
        std::vector<std::string> events;
        auto config = Foundation::makeShared<SessionAppTrackingTransparencyConfig>(
            provider, [&events](const std::string& tapped) { events.push_back(tapped); });
        std::vector<AppTrackingTransparencyState> relayed;
        config->trackingAuthorizationStatusRelay
            .subscribe([&](AppTrackingTransparencyState state) { relayed.push_back(state); })
            .disposed(bag);
        config->requestTrackingAuthorization();
        // Stops the test if no prompt was made, since pending would then be empty on the next
        // line.
        ASSERT_EQ(provider->prompts, 1);
        provider->pending(c.answer);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(config->state(), c.state);
        // Compares just the latest state, however many came before. In the undetermined row the
        // relay still has to have delivered one, or back() would have nothing to return.
        EXPECT_EQ(relayed.back(), c.state);
    }

    launch();
    auto provider = Foundation::makeShared<FakeTrackingProvider>();
    // With the system's answer already given, the request must not prompt. The state is stored as
    // 0, but the relay stays at unknown, so a subscriber to the relay alone does not learn of it.
    provider->current = TrackingAuthorizationStatus::denied;
    auto config = Foundation::makeShared<SessionAppTrackingTransparencyConfig>(provider);
    config->requestTrackingAuthorization();
    EXPECT_EQ(provider->prompts, 0);
    EXPECT_EQ(defaults()->optionalInt("state"), 0);
    EXPECT_EQ(config->trackingAuthorizationStatusRelay.value(), AppTrackingTransparencyState::unknown);
}

} // namespace
