#include "Vitalune/Services/Session/SessionService.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

namespace {

class SessionServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        defaults = Foundation::UserDefaults::standard();
    }
    void TearDown() override { Foundation::Process::terminate(); }

    std::shared_ptr<Foundation::UserDefaults> defaults;
};

TEST_F(SessionServiceTest, FirstLaunchReadsTheRegisteredDefaultsAndStoresTheRunningVersion) {
    const auto launched = Foundation::Date::now();
    SessionService session;
    EXPECT_EQ(defaults->optionalInt("sessionNumber"), 0);
    EXPECT_EQ(defaults->optionalString("appVersion"), "1.0.0");
    EXPECT_EQ(defaults->optionalBool("didUpdateOldVersion"), false);
    EXPECT_EQ(defaults->optionalBool("healthKitTutorialShowing"), false);
    EXPECT_FALSE(defaults->optionalBool("demoDashboardEnabled"));
    EXPECT_EQ(session.installDate(), launched);
    EXPECT_FALSE(session.resultScreenAlreadyClosed);

    auto bundle = Foundation::Bundle::main();
    auto info = bundle->infoDictionary();
    info["CFBundleShortVersionString"] = "2.4.0";
    bundle->setInfoDictionary(info);
    session.checkAppVersion();
    EXPECT_EQ(defaults->optionalBool("demoDashboardEnabled"), true);
    EXPECT_EQ(defaults->optionalString("appVersion"), "2.4.0");
    EXPECT_TRUE(Foundation::Console::shared().contains("User installed new version 2.4.0"));
}

TEST_F(SessionServiceTest, VersionCheckSeedsTheDemoFlagOnceAndStoresNewerVersions) {
    struct Case {
        const char* stored;
        const char* running;
        std::optional<bool> demoBefore;
        bool demoAfter;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"2.2.0", "2.3.2", std::nullopt, false, "2.3.2"},
        {"2.3.1", "2.3.2", std::nullopt, false, "2.3.2"},
        {"2.3.2", "2.4.0", std::nullopt, true, "2.4.0"},
        {"2.2.0", "2.3.1", std::nullopt, true, "2.3.1"},
        {"2.3.2", "2.3.2", std::nullopt, true, "2.3.2"},
        {"2.5.0", "2.4.0", std::nullopt, true, "2.5.0"},
        {"2.2.0", "2.3.2", true, true, "2.3.2"},
        {"2.2.0", "2.4.0b", std::nullopt, true, "2.2.0"},
        // Components compare as numbers: 2.10.0 is newer than 2.9.0 and older than 3.0.0.
        {"2.10.0", "3.0.0", std::nullopt, true, "3.0.0"},
        {"2.9.0", "2.10.0", std::nullopt, true, "2.10.0"},
        {"1.10.0", "1.9.9", std::nullopt, true, "1.10.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.running);
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        const auto userDefaults = Foundation::UserDefaults::standard();
        userDefaults->set(c.stored, "appVersion");
        if (c.demoBefore) userDefaults->set(*c.demoBefore, "demoDashboardEnabled");
        SessionService session;
        session.checkAppVersion(c.running);
        EXPECT_EQ(userDefaults->optionalBool("demoDashboardEnabled"), c.demoAfter);
        EXPECT_EQ(userDefaults->optionalString("appVersion"), c.storedAfter);
        EXPECT_EQ(Foundation::Console::shared().contains("User installed new version"),
                  std::string(c.storedAfter) == c.running && std::string(c.stored) != c.running);
    }
}

TEST_F(SessionServiceTest, LegacyConsentAndTrackingAnswersAreCarriedOver) {
    defaults->set(true, "consentAccepted");
    defaults->set(std::int64_t{1}, "attState");
    SessionService session;
    EXPECT_EQ(defaults->optionalBool("acceptedConsent"), true);
    EXPECT_TRUE(defaults->optionalString("latestVersionWhenNewConsentShown"));
    EXPECT_EQ(defaults->optionalInt("state"), 1);
    EXPECT_EQ(session.appTrackingTransparencyConfig->trackingAuthorizationStatusRelay.value(),
              AppTrackingTransparencyState::receivedNotApplied);
}

TEST_F(SessionServiceTest, TrackingAnswersAreCarriedOverOnlyIntoAnUnknownState) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {{1, 2}, {3, 0}, {-1, 0}};
    for (const auto& [old, state] : cases) {
        SCOPED_TRACE(old);
        Foundation::Process::launch();
        const auto userDefaults = Foundation::UserDefaults::standard();
        userDefaults->set(old, "attState");
        if (state != 0) userDefaults->set(state, "state");
        SessionService session;
        EXPECT_EQ(userDefaults->optionalInt("state").value_or(0), state);
    }
}

} // namespace

namespace {

TEST_F(SessionServiceTest, AFreshInstallMarksTheHeartAgeCountAndTimeForSeedingAndReadsThemAsAbsent) {
    SessionService session;
    const auto& config = *session.heartAgeConfig;
    EXPECT_EQ(defaults->optionalInt("heartAgeMeasurementCount"), -1) << "registered, not stored";
    EXPECT_EQ(defaults->optionalInt("heartAgeCalculationTime"), -1);
    EXPECT_EQ(config.heartAgeMeasurementCount(), std::nullopt) << "readers fall back to 3";
    EXPECT_EQ(config.heartAgeCalculationTime(), std::nullopt) << "readers fall back to 0";
    defaults->set(std::int64_t{0}, "heartAgeCalculationTime");
    EXPECT_EQ(config.heartAgeCalculationTime(), 0) << "a stored value is read as it is";
}

TEST_F(SessionServiceTest, TheHeartAgeSettingsReadTheirKeysAndAnEmptyEndDateRemovesIt) {
    SessionService session;
    const auto& config = *session.heartAgeConfig;
    // Values of another type read as absent.
    defaults->set(std::string("8"), "heartAgeMeasurementCount");
    defaults->set(std::string("sixty"), "heartAgeCalculationTime");
    defaults->set(std::int64_t{5}, "heartAgeCalculatingEndDate");
    EXPECT_EQ(config.heartAgeMeasurementCount(), std::nullopt);
    EXPECT_EQ(config.heartAgeCalculationTime(), std::nullopt);
    EXPECT_EQ(config.heartAgeCalculatingEndDate(), std::nullopt);

    const auto end = Foundation::Date::fromTimeIntervalSince1970(1797199200.0);
    session.heartAgeConfig->setHeartAgeMeasurementCount(8);
    session.heartAgeConfig->setHeartAgeCalculationTime(60);
    session.heartAgeConfig->setHeartAgeCalculatingEndDate(end);
    EXPECT_EQ(defaults->optionalInt("heartAgeMeasurementCount"), 8);
    EXPECT_EQ(defaults->optionalInt("heartAgeCalculationTime"), 60);
    EXPECT_EQ(defaults->optionalDate("heartAgeCalculatingEndDate"), end);
    EXPECT_EQ(config.heartAgeMeasurementCount(), 8);
    EXPECT_EQ(config.heartAgeCalculationTime(), 60);
    EXPECT_EQ(config.heartAgeCalculatingEndDate(), end);

    session.heartAgeConfig->setHeartAgeCalculatingEndDate(std::nullopt);
    EXPECT_EQ(defaults->optionalDate("heartAgeCalculatingEndDate"), std::nullopt);
    EXPECT_EQ(config.heartAgeMeasurementCount(), 8) << "the other settings stay";
}

} // namespace
