/*
 * Pins the texts of an analytics property: the name and value sent to the kits, the case name, and
 * the debug form used in the log. A table holds one row for each of the forty cases, and smaller
 * tests cover optional values, enum values, stream output and the conversion from remote
 * configuration values. The fixture sets the locale and time zone before each test, because the
 * text of a date depends on where it is read.
 */
#include "Vitalune/Services/Analytics/AnalyticsUserProperty.hpp"

#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using Property = AnalyticsUserProperty;

namespace {

class AnalyticsUserPropertyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
        // Making a zone gives a result that has to be dereferenced, so the name here must be one
        // that the zone lookup knows. Berlin matters to the install date row, whose instant falls
        // on another day in UTC.
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

// One expected row. The case name and the sent name are listed separately because one does not
// follow from the other: version is sent as version_name, and isAttDuringOnboardingEnabled as
// att_during_onboarding. Changing a sent name changes what both analytics kits receive, even if
// the case name stays the same.
struct PropertyCase {
    Property property;
    const char* caseName;
    const char* name;
    const char* value;
};

// Called from a test body, so the rows are built after the fixture has set the locale and zone. A
// new property case needs a row here and a higher count in the test that walks the table.
std::vector<PropertyCase> everyProperty() {
    // 23:30 UTC on 6 March 2025 is already 7 March in Berlin.
    const auto lateOnTheSixth = Foundation::Date::fromTimeIntervalSince1970(1741303800);
    // Berlin is one hour ahead of UTC on that date, so the instant is 00:30 on the 7th and prints
    // month first as 03-07-25; read in UTC it would give 03-06-25. Values made of several parts
    // are joined with a comma and a space, but a part may hold a comma of its own: splitting
    // "Watch, Maker, Watch6,1" at bare commas gives four pieces instead of three.
    return {
        {Property::installDate(lateOnTheSixth), "installDate", "install_date", "03-07-25"},
        {Property::version("2.4.1"), "version", "version_name", "2.4.1"},
        {Property::mediaSource("partner_ads"), "mediaSource", "media_source", "partner_ads"},
        {Property::campaign("spring_sale"), "campaign", "campaign", "spring_sale"},
        {Property::abBundleVideo("hrv_light"), "abBundleVideo", "ab_bundle_video_type",
         "hrv_light"},
        {Property::userAge(34), "userAge", "user_age", "34"},
        {Property::userGender("female"), "userGender", "user_gender", "female"},
        {Property::lifecycleCohort(0), "lifecycleCohort", "lifecycle_cohort", "0"},
        {Property::onboardingType("new5"), "onboardingType", "onboarding_type", "new5"},
        {Property::morningPush("free", "09:00"), "morningPush", "morning_push", "free, 09:00"},
        {Property::afternoonPush("paid", "15:30"), "afternoonPush", "afternoon_push",
         "paid, 15:30"},
        {Property::abReadinessFeature(ReadinessType::card), "abReadinessFeature",
         "ab_readiness_feature", "card"},
        {Property::onboardingQuestionnaire(OnboardingQuestionnaireType::afterResultsLong),
         "onboardingQuestionnaire", "onboarding_questionnaire", "after_results_long"},
        {Property::chatsTesting("ai"), "chatsTesting", "chats_testing", "ai"},
        {Property::abInsightsResult(true), "abInsightsResult", "ab_insights_result", "true"},
        {Property::abInsightsDashboard(false), "abInsightsDashboard", "ab_insights_dashboard",
         "false"},
        {Property::wearableDevice({"Watch", "Maker", "Watch6,1"}), "wearableDevice",
         "wearable_device", "Watch, Maker, Watch6,1"},
        {Property::healthKitDevice({"Phone"}), "healthKitDevice", "health_kit_device", "Phone"},
        {Property::pushPermissionStatus(std::nullopt), "pushPermissionStatus",
         "push_permission_status", "none"},
        {Property::registeredUser(true), "registeredUser", "registered_user", "true"},
        {Property::bpNewCard(true), "bpNewCard", "bp_new_card", "true"},
        {Property::isAttDuringOnboardingEnabled(true), "isAttDuringOnboardingEnabled",
         "att_during_onboarding", "true"},
        {Property::typeView("grid"), "typeView", "type_view", "grid"},
        {Property::isWelcomeOnboardingEnabled(true), "isWelcomeOnboardingEnabled",
         "is_welcome_onboarding_enabled", "true"},
        {Property::isDashboardCalendarEnabled(true), "isDashboardCalendarEnabled",
         "is_dashboard_calendar_enabled", "true"},
        {Property::dashChartsClose(false), "dashChartsClose", "dash_charts_close", "false"},
        {Property::isSymptomsOnb(true), "isSymptomsOnb", "is_symptoms_onb", "true"},
        {Property::isSignupOnb(true), "isSignupOnb", "is_signup_onb", "true"},
        {Property::isSymptomsMeasure(true), "isSymptomsMeasure", "is_symptoms_measure", "true"},
        {Property::isSignupMeasure(true), "isSignupMeasure", "is_signup_measure", "true"},
        {Property::dashboardNewActivityMeasurementStyle(true),
         "dashboardNewActivityMeasurementStyle", "dashboard_new_activity_measurement_style",
         "true"},
        {Property::personalizedScreenOnboarding(true), "personalizedScreenOnboarding",
         "personalized_screen_onboarding", "true"},
        {Property::resultTutor(true), "resultTutor", "result_tutor", "true"},
        {Property::newResultCard(true), "newResultCard", "new_result_card", "true"},
        {Property::newResultCardTutor(true), "newResultCardTutor", "new_result_card_tutor", "true"},
        {Property::newOnbAfterMeasurement(true), "newOnbAfterMeasurement",
         "New_onb_after_measurement", "true"},
        {Property::isPodcastAvailable(true), "isPodcastAvailable", "is_podcast_available", "true"},
        {Property::isPodcastCollections(true), "isPodcastCollections", "is_podcast_collections",
         "true"},
        {Property::isPodcastThumbnailResult(true), "isPodcastThumbnailResult",
         "is_podcast_thumbnail_result", "true"},
        {Property::adsShown(false), "adsShown", "ads_shown", "false"},
    };
}

TEST_F(AnalyticsUserPropertyTest, EveryCaseGivesItsNameAndValueText) {
    const auto cases = everyProperty();
    // Collects distinct case numbers, not rows. If one row were replaced by a copy of another,
    // each text check could still pass, but the set would end with 39 entries.
    std::set<int> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caseName);
        // The enum value is turned into an int to serve as a plain ordered key for the set.
        seen.insert(static_cast<int>(c.property.propertyCase()));
        EXPECT_EQ(c.property.caseName(), c.caseName);
        EXPECT_EQ(c.property.name(), c.name);
        EXPECT_EQ(c.property.value(), c.value);
    }
    EXPECT_EQ(seen.size(), 40u) << "every case once";
}

// The permission status has three outcomes: true and false here, and none for a missing value in
// the table above.
TEST_F(AnalyticsUserPropertyTest, OptionalAndJoinedValuesEdgeCases) {
    EXPECT_EQ(Property::pushPermissionStatus(true).value(), "true");
    EXPECT_EQ(Property::pushPermissionStatus(false).value(), "false");
    EXPECT_EQ(Property::wearableDevice({}).value(), "");
    // Here none is a member of the enum with a text of its own, whereas for the permission status
    // the same word stands for a missing value.
    EXPECT_EQ(Property::onboardingQuestionnaire(OnboardingQuestionnaireType::none).value(), "none");
    EXPECT_EQ(Property::abReadinessFeature(ReadinessType::off).value(), "off");
}

// The debug form is built from the case name and the raw values, so it differs from what is sent.
// Texts are quoted, numbers are bare, and a missing permission status reads nil where value()
// gives none. The two parts of a push property stay separate quoted arguments here, while value()
// joins them into one text. The service prints this form after its user property prefix, so a
// change here changes the log as well.
TEST_F(AnalyticsUserPropertyTest, DebugTextIsTheCaseWithItsValue) {
    const auto debug = [](const Property& property) {
        std::ostringstream out;
        out << property;
        return out.str();
    };
    EXPECT_EQ(debug(Property::mediaSource("organic")), "mediaSource(\"organic\")");
    EXPECT_EQ(debug(Property::userAge(34)), "userAge(34)");
    EXPECT_EQ(debug(Property::pushPermissionStatus(std::nullopt)), "pushPermissionStatus(nil)");
    EXPECT_EQ(debug(Property::morningPush("free", "09:00")), "morningPush(\"free\", \"09:00\")");
}

TEST_F(AnalyticsUserPropertyTest, RemoteValuesBecomeTheirProperties) {
    using Name = RemoteConfigUserProperty::Name;
    // Pairs a remote value with the name and value its property must send. The payload type varies
    // with the name: a pair for the pushes, an enum for the questionnaire and readiness feature,
    // and a bool for the rest.
    struct Case {
        RemoteConfigUserProperty remote;
        const char* name;
        const char* value;
    };
    // Seven rows carry a bool, so the payload alone cannot tell them apart and the conversion has
    // to go by the name. Both true and false occur among them, which rules out a conversion that
    // ignores the payload.
    const Case cases[] = {
        {{Name::morningPush, RemoteConfigUserProperty::PushPair("free", "09:00")},
         "morning_push",
         "free, 09:00"},
        {{Name::afternoonPush, RemoteConfigUserProperty::PushPair("all", "14:00")},
         "afternoon_push",
         "all, 14:00"},
        {{Name::onboardingQuestionnaire, OnboardingQuestionnaireType::afterResultsLong},
         "onboarding_questionnaire",
         "after_results_long"},
        {{Name::abReadinessFeature, ReadinessType::full}, "ab_readiness_feature", "full"},
        {{Name::abInsightsResult, true}, "ab_insights_result", "true"},
        {{Name::abInsightsDashboard, false}, "ab_insights_dashboard", "false"},
        {{Name::bpNewCard, true}, "bp_new_card", "true"},
        {{Name::newOnbAfterMeasurement, true}, "New_onb_after_measurement", "true"},
        {{Name::isPodcastAvailable, true}, "is_podcast_available", "true"},
        {{Name::isPodcastCollections, false}, "is_podcast_collections", "false"},
        {{Name::isPodcastThumbnailResult, true}, "is_podcast_thumbnail_result", "true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks below read the converted property, so this covers the whole way from a remote
        // value to the text the kits receive.
        const auto property = Property::from(c.remote);
        EXPECT_EQ(property.name(), c.name);
        EXPECT_EQ(property.value(), c.value);
    }
}

} // namespace
