#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using nlohmann::json;

namespace {

// Every required key and no optional one.
json minimalDocument() {
    return json::parse(R"({
        "tabs_config": {"feed": {"order": 1}, "measure": {"order": 2}, "challenge": {"order": 3},
                        "aicoach": {"order": 4}, "insights": {"order": 5}},
        "rate_us_config": {},
        "insights_replies_count": 42,
        "support_email": "help@example.org",
        "ab_insights_result": true,
        "ab_insights_dashboard": false,
        "push_perm_popup": false,
        "test_device_validation": true
    })");
}

class MediaSourceSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(MediaSourceSettingsTest, DecodesAllOrNothing) {
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        bool decodes;
        std::function<void(const MediaSourceSettings&)> check = [](const auto&) {};
    };
    const Case cases[] = {
        {"required keys only: every optional field not set", [](json&) {}, true,
         [](const MediaSourceSettings& s) {
             EXPECT_EQ(s.insightsRepliesCount, 42);
             EXPECT_EQ(s.supportEmail, "help@example.org");
             EXPECT_FALSE(s._hrvRRDuration);
             EXPECT_FALSE(s._stressTestSecDuration);
             EXPECT_FALSE(s._hrvMaxFrequencyAbsoluteTotal);
             EXPECT_FALSE(s._adsShown);
             EXPECT_FALSE(s._newOnbAfterMeasurement);
             EXPECT_FALSE(s._consentScreenStyle);
             EXPECT_FALSE(s._pushes);
             EXPECT_FALSE(s._onboardingVersion);
         }},
        {"missing support_email", [](json& j) { j.erase("support_email"); }, false},
        {"null push_perm_popup", [](json& j) { j["push_perm_popup"] = nullptr; }, false},
        {"missing tabs_config", [](json& j) { j.erase("tabs_config"); }, false},
        {"capitalised tabs_config",
         [](json& j) {
             j["TABS_CONFIG"] = j["tabs_config"];
             j.erase("tabs_config");
         },
         false},
        {"hrv_rr_duration as text", [](json& j) { j["hrv_rr_duration"] = "100"; }, false},
        {"insights_replies_count as text", [](json& j) { j["insights_replies_count"] = "42"; },
         false},
        {"hrv_rr_duration 100.0 is a whole number", [](json& j) { j["hrv_rr_duration"] = 100.0; },
         true, [](const MediaSourceSettings& s) { EXPECT_EQ(s._hrvRRDuration, 100); }},
        {"hrv_rr_duration 100.5", [](json& j) { j["hrv_rr_duration"] = 100.5; }, false},
        {"switch given as 1", [](json& j) { j["ads_shown"] = 1; }, false},
        {"number given as true", [](json& j) { j["total_measurements"] = true; }, false},
        {"unknown onboarding_version", [](json& j) { j["onboarding_version"] = "new9"; }, false},
        {"unknown onboarding_questionnaire",
         [](json& j) { j["onboarding_questionnaire"] = "after_results_short"; }, false},
        {"onboarding_version in other letter case",
         [](json& j) { j["onboarding_version"] = "New3"; }, false},
        {"null onboarding_version keeps the rest",
         [](json& j) {
             j["onboarding_version"] = nullptr;
             j["hrv_rr_duration"] = 60;
         },
         true,
         [](const MediaSourceSettings& s) {
             EXPECT_FALSE(s._onboardingVersion);
             EXPECT_EQ(s._hrvRRDuration, 60);
         }},
        {"known enumerations",
         [](json& j) {
             j["onboarding_version"] = "personalization";
             j["startup_measurement"] = "not_aw";
             j["readiness_feature"] = "card";
             j["onboarding_questionnaire"] = "after_results_long";
             j["chats_testing"] = "ai";
         },
         true,
         [](const MediaSourceSettings& s) {
             EXPECT_EQ(s._onboardingVersion, OnboardingType::personalization);
             EXPECT_EQ(s._startupMeasurementState, StartupMeasurementType::notAw);
             EXPECT_EQ(s._readinessFeature, ReadinessType::card);
             EXPECT_EQ(s._onboardingQuestionnaire, OnboardingQuestionnaireType::afterResultsLong);
             EXPECT_EQ(s._chatTestingMode, ChatTestingMode::ai);
         }},
        {"unknown keys are ignored", [](json& j) { j["brand_new_switch"] = {1, 2}; }, true},
        {"list of texts", [](json& j) { j["allowed_locales_for_survey"] = {"en", "de"}; }, true,
         [](const MediaSourceSettings& s) {
             EXPECT_EQ(s._allowedLocalesForSurvey, (std::vector<std::string>{"en", "de"}));
         }},
        {"list holding a number", [](json& j) { j["allowed_locales_for_survey"] = {"en", 4}; },
         false},
        {"tab without order", [](json& j) { j["tabs_config"]["insights"] = json::object(); },
         false},
        {"tab order as text", [](json& j) { j["tabs_config"]["feed"]["order"] = "1"; }, false},
        {"extra keys in tabs", [](json& j) {
             j["tabs_config"]["sixth"] = {{"order", 0}};
             j["tabs_config"]["feed"]["badge"] = true;
         }, true},
        {"rate-us spot given as 1",
         [](json& j) { j["rate_us_config"]["after_post_like"] = 1; }, false},
        {"rate-us spot given as text",
         [](json& j) { j["rate_us_config"]["after_post_like"] = "true"; }, false},
        {"empty pushes", [](json& j) { j["pushes"] = json::object(); }, true,
         [](const MediaSourceSettings& s) {
             ASSERT_TRUE(s._pushes);
             EXPECT_FALSE(s._pushes->morning);
             EXPECT_FALSE(s._pushes->afternoon);
         }},
        {"null morning push",
         [](json& j) {
             j["pushes"] = {{"morning", nullptr}, {"afternoon", {{"group", "paid"}, {"time", ""}}}};
         },
         true,
         [](const MediaSourceSettings& s) {
             ASSERT_TRUE(s._pushes);
             EXPECT_FALSE(s._pushes->morning);
             EXPECT_EQ(s._pushes->afternoon, (PushInfo{PushGroup::paid, ""}));
         }},
        {"push group outside its list",
         [](json& j) { j["pushes"] = {{"morning", {{"group", "weekly"}, {"time", "08:00"}}}}; },
         false},
        {"push without time", [](json& j) { j["pushes"] = {{"morning", {{"group", "all"}}}}; },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = minimalDocument();
        c.change(document);
        if (!c.decodes) {
            EXPECT_THROW((void)MediaSourceSettings::decode(document), RemoteConfigDecodingError);
            continue;
        }
        const auto settings = MediaSourceSettings::decode(document);
        c.check(settings);
    }
}

TEST_F(MediaSourceSettingsTest, ErrorNamesTheFailingMember) {
    auto document = minimalDocument();
    document["tabs_config"]["insights"]["order"] = "5";
    try {
        (void)MediaSourceSettings::decode(document);
        FAIL() << "decoded";
    } catch (const RemoteConfigDecodingError& error) {
        EXPECT_EQ(error.path(), "tabs_config.insights.order");
    }
}

TEST_F(MediaSourceSettingsTest, BuiltInDefaultsHoldTheTableValues) {
    const auto s = MediaSourceSettings::builtInDefaults();
    EXPECT_EQ(s.tabSettings.orderedTabs(),
              (std::vector<MainTabBarType>{MainTabBarType::feed, MainTabBarType::measure,
                                           MainTabBarType::challenge, MainTabBarType::aicoach,
                                           MainTabBarType::insights}));
    EXPECT_EQ(s.rateUsSettings, RateUsConfigSettings{});
    EXPECT_EQ(s.insightsRepliesCount, 5600);
    EXPECT_FALSE(s.supportEmail.empty());
    EXPECT_EQ(s._consentScreenStyle, "simple");
    EXPECT_EQ(s._hrvRRDuration, 100);
    EXPECT_EQ(s._totalMeasurements, 1023045);
    EXPECT_EQ(s._hrvAccuracyMinPercent, 10);
    EXPECT_EQ(s._hrvMaxFrequencyAbsoluteTotal, 15000);
    EXPECT_TRUE(s._websiteURL.has_value());
    EXPECT_EQ(s._stressTestSecDuration, 15);
    EXPECT_EQ(s._pulsewristSmokeTestIsLive, false);
    EXPECT_EQ(s._isQestionnaireChallengeEnabled, false);
    EXPECT_FALSE(s._abInsightsResult);
    EXPECT_FALSE(s._abInsightsDashboard);
    EXPECT_TRUE(s._pushPermPopup);
    EXPECT_FALSE(s._testDeviceValidation);
    EXPECT_EQ(s._newOnbAfterMeasurement, false);
    EXPECT_EQ(s._adsShown, false);
    EXPECT_FALSE(s._pushes);
    EXPECT_FALSE(s._heartAgeMeasurementCount);
    EXPECT_FALSE(s._heartAgeCalculationTime);
    EXPECT_FALSE(s._onboardingVersion);
    EXPECT_FALSE(s._faqURL);
    EXPECT_EQ(RemoteConfigTabSettings::builtInDefault(), s.tabSettings);
}

TEST_F(MediaSourceSettingsTest, DerivedChatAndSurveySwitchesFollowTheLanguage) {
    auto document = minimalDocument();
    document["chats_testing"] = "ai";
    document["survey_url"] = "https://example.org/survey";
    document["allowed_locales_for_survey"] = {"en", "de"};
    const auto s = MediaSourceSettings::decode(document);
    EXPECT_TRUE(s.isAIChatEnabled("en"));
    EXPECT_FALSE(s.isAIChatEnabled("de"));
    EXPECT_FALSE(s.isAIChatEnabled(std::nullopt));
    EXPECT_TRUE(s.isSurveyEnabled("de"));
    EXPECT_FALSE(s.isSurveyEnabled("fr"));
    EXPECT_FALSE(s.isSurveyEnabled(std::nullopt));

    auto noList = document;
    noList.erase("allowed_locales_for_survey");
    EXPECT_FALSE(MediaSourceSettings::decode(noList).isSurveyEnabled("en"));
    auto emptyAddress = document;
    emptyAddress["survey_url"] = "";
    EXPECT_FALSE(MediaSourceSettings::decode(emptyAddress).isSurveyEnabled("en"));
    Foundation::Locale::setCurrent(Foundation::Locale("de_AT"));
    EXPECT_TRUE(s.isSurveyEnabled());
    EXPECT_FALSE(s.isAIChatEnabled());
    Foundation::Locale::setCurrent(Foundation::Locale("en_GB"));
    EXPECT_TRUE(s.isAIChatEnabled());

    auto chatOff = document;
    chatOff["chats_testing"] = "off";
    EXPECT_FALSE(MediaSourceSettings::decode(chatOff).isAIChatEnabled("en"));
}

} // namespace
