/*
 * Checks that one call on the shared analytics service shows up both in the console log and in the
 * backend kits. The tests drive the service or the remote configuration sink, then read back what
 * the kits recorded and compare it whole, so an extra entry fails as surely as a missing one. The
 * service, the kits and the console are shared across the process, so these exact comparisons rest
 * on the launch and terminate pair that wraps each test.
 */
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Backend/Analytics.hpp"
#include "Backend/CrashReporting.hpp"
#include "Backend/ProductAnalytics.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Backend::AnalyticsParameters;
using Foundation::Console;

namespace {

class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        // Echo is off, yet the console must still record its lines, because the helper below reads
        // them back.
        Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    // Returns the matches in logged order. Searching backwards from position 0 can only match at
    // the very start, so a line that merely contains the prefix further along is left out.
    static std::vector<std::string> linesStartingWith(const std::string& prefix) {
        std::vector<std::string> found;
        for (const auto& line : Console::shared().lines()) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }
};

TEST_F(AnalyticsServiceTest, EventsArePrintedAndReachBothKitsInCallOrder) {
    const auto service = AnalyticsService::shared();
    EXPECT_EQ(service, AnalyticsService::shared());
    EXPECT_EQ(service->productAnalytics, Backend::ProductAnalytics::instance());

    service->track(AnalyticsEvent::launch(AnalyticsLaunchEvent::sessionStart()));
    // The arguments are both requirements, then both states: 3 and 60, then no measurement state
    // and 12.5 as the timer state. The printed text sorts the keys, so the two pairs appear
    // interleaved there.
    service->track(AnalyticsEvent::heartAge(
        AnalyticsHeartAgeEvent::heart_score_popup_shown(3, 60, std::nullopt, 12.5)));
    service->track(AnalyticsEvent::onboardingQuestionnaire(
        AnalyticsOnboardingQuestionnaireEvent::goalTapped({"sleep", "stress"})));

    // Comparing the whole vector pins count, order and format together. No parameters print as
    // [:], a missing value as nil, and texts are quoted while numbers are not.
    EXPECT_EQ(linesStartingWith("[TRACK EVENT]:"),
              (std::vector<std::string>{
                  "[TRACK EVENT]: Session_start params: [:]",
                  "[TRACK EVENT]: Heart_score_popup_shown params: [\"measurement_requirements\": "
                  "3, \"measurement_state\": nil, \"timer_requirements\": 60, \"timer_state\": "
                  "12.5]",
                  "[TRACK EVENT]: questionnaire_goal_tapped params: [\"option\": [\"sleep\", "
                  "\"stress\"]]",
              }));

    const std::vector<std::string> names{"Session_start", "Heart_score_popup_shown",
                                         "questionnaire_goal_tapped"};
    const auto product = service->productAnalytics->events();
    const auto hosted = Backend::Analytics::shared()->events();
    // The sizes are asserted, not just expected, because the loop below indexes both lists up to
    // 2.
    ASSERT_EQ(product.size(), 3u);
    ASSERT_EQ(hosted.size(), 3u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(product[i].eventType, names[i]);
        EXPECT_EQ(hosted[i].name, names[i]);
        EXPECT_EQ(product[i].properties, hosted[i].parameters);
    }
    EXPECT_TRUE(product[0].properties.empty()) << "an empty dictionary, never an absent one";
    // A missing state is still sent: its key stays in the parameters with a null value.
    EXPECT_EQ(hosted[1].parameters.at("measurement_state"), Backend::AnalyticsValue(nullptr));
}

TEST_F(AnalyticsServiceTest, UserPropertiesReachBothKitsAsNameAndValueText) {
    const auto service = AnalyticsService::shared();
    service->setUserProperty(AnalyticsUserProperty::mediaSource("organic"));
    service->setUserProperty(AnalyticsUserProperty::pushPermissionStatus(std::nullopt));
    service->setUserProperty(AnalyticsUserProperty::newOnbAfterMeasurement(true));

    const auto lines = linesStartingWith("[SET USER PROPERTY]: ");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[SET USER PROPERTY]: mediaSource(\"organic\")");
    EXPECT_EQ(lines[1].rfind("[SET USER PROPERTY]: pushPermissionStatus(", 0), 0u);

    // The kits get the sent name, not the case name seen in the log: mediaSource is stored as
    // media_source. A missing permission status becomes the word none.
    const std::map<std::string, std::string> expected{{"media_source", "organic"},
                                                      {"push_permission_status", "none"},
                                                      {"New_onb_after_measurement", "true"}};
    EXPECT_EQ(service->productAnalytics->userProperties(), expected);
    EXPECT_EQ(Backend::Analytics::shared()->userProperties(), expected);
}

TEST_F(AnalyticsServiceTest, RemoteConfigurationSinkSetsTheMirroredProperty) {
    const auto sink = analyticsUserPropertySink();
    // The sink alone has to carry the value to the kit, as the test makes no call on the service.
    // The two halves of the pair, free and 09:00, are joined into one text.
    sink({RemoteConfigUserProperty::Name::morningPush,
          RemoteConfigUserProperty::PushPair("free", "09:00")});
    EXPECT_EQ(Backend::Analytics::shared()->userProperties(),
              (std::map<std::string, std::string>{{"morning_push", "free, 09:00"}}));
}

TEST_F(AnalyticsServiceTest, IdentityReachesEveryKitWithTheLocaleCodes) {
    struct Case {
        const char* locale;
        const char* language;
        const char* region;
    };
    // A locale without a region still yields a region entry: de gives N/A. Both cases run in one
    // process, so the second also shows that GB from the first is overwritten.
    const Case cases[] = {{"en_GB", "en", "GB"}, {"de", "de", "N/A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before setUser, so that the identity call finds this case's locale in place.
        Foundation::Locale::setCurrent(Foundation::Locale(c.locale));
        const auto service = AnalyticsService::shared();
        service->setUser("user-1", "device-9");
        EXPECT_EQ(service->productAnalytics->userId(), "user-1");
        EXPECT_EQ(service->productAnalytics->deviceId(), "device-9");
        const auto crash = Backend::CrashReporting::crashReporting();
        EXPECT_EQ(crash->userID(), "user-1");
        EXPECT_EQ(crash->customValues(),
                  (std::map<std::string, std::string>{{"Language_code", c.language},
                                                      {"Region_code", c.region}}));
        EXPECT_EQ(Backend::Analytics::shared()->userID(), "user-1");
    }
}

} // namespace
