#include "Backend/Analytics.hpp"
#include "Backend/CrashReporting.hpp"
#include "Backend/ProductAnalytics.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using Backend::AnalyticsParameters;
using Foundation::Date;
using Foundation::Process;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Process::terminate(); }
};

const AnalyticsParameters everyForm{
    {"text", std::string("dashboard")},
    {"count", std::int64_t{7}},
    {"rate", 61.25},
    {"duration", 1.5f},
    {"accepted", true},
    {"date", Date{780000000.5}},
    {"option", std::vector<std::string>{"a", "b"}},
    {"timer_state", nullptr},
};

TEST_F(AnalyticsTest, EventsAreWrittenAsJSONLinesAndReadBackAfterARelaunch) {
    Backend::Analytics::logEvent("Measure_started", {});
    Backend::Analytics::logEvent("Heart_score_popup_shown", everyForm);
    const auto logPath = Backend::Analytics::shared()->logPath();
    ASSERT_EQ(Backend::Analytics::shared()->events().size(), 2u);

    Process::relaunch();
    Backend::Analytics::logEvent("App_opened", {{"n", std::int64_t{2}}});
    EXPECT_EQ(Backend::Analytics::shared()->events().size(), 1u) << "memory is per process";

    const auto events = Backend::Analytics::readEvents(logPath);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "Measure_started");
    EXPECT_TRUE(events[0].parameters.empty());
    EXPECT_EQ(events[1].name, "Heart_score_popup_shown");
    EXPECT_EQ(events[1].parameters, everyForm) << "every value keeps its form";
    EXPECT_EQ(events[2].name, "App_opened");
}

TEST_F(AnalyticsTest, DamagedLinesAreSkippedAndTheRestIsRead) {
    Backend::Analytics::logEvent("first", {});
    const auto logPath = Backend::Analytics::shared()->logPath();
    std::ofstream(logPath, std::ios::app) << "{\"date\": 1, \"kind\": \"ev\n";
    Backend::Analytics::logEvent("second", {});
    const auto events = Backend::Analytics::readEvents(logPath);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "second");
}

TEST_F(AnalyticsTest, UserPropertiesAndIdsReachEachKit) {
    Backend::Analytics::setUserProperty("true", "push_permission_status");
    Backend::Analytics::setUserProperty("organic", "media_source");
    Backend::Analytics::setUserProperty(std::nullopt, "media_source");
    Backend::Analytics::setUserID("user-1");
    EXPECT_EQ(Backend::Analytics::shared()->userProperties(),
              (std::map<std::string, std::string>{{"push_permission_status", "true"}}));
    EXPECT_EQ(Backend::Analytics::shared()->userID(), "user-1");

    const auto crash = Backend::CrashReporting::crashReporting();
    crash->setUserID("user-1");
    crash->setCustomValue("en", "Language_code");
    crash->setCustomValue("N/A", "Region_code");
    crash->setCustomValue("de", "Language_code");
    EXPECT_EQ(crash->customValues(), (std::map<std::string, std::string>{{"Language_code", "de"},
                                                                         {"Region_code", "N/A"}}));

    const auto product = Backend::ProductAnalytics::instance();
    product->setUserProperties({{"version", "1.0.0"}});
    product->setUserProperties({{"user_age", "34"}});
    product->logEvent("Measure_started", {{"spot", std::string("session_start")}});
    EXPECT_EQ(product->userProperties(),
              (std::map<std::string, std::string>{{"user_age", "34"}, {"version", "1.0.0"}}));
    ASSERT_EQ(product->events().size(), 1u);
    EXPECT_EQ(product->events()[0].eventType, "Measure_started");
}

} // namespace
