/*
 * Plays one short launch from loading the keys to the last screen event, then checks the analytics
 * log for content and order, and the collected output for leaked keys or app IDs. The keys go
 * through JSON files in a directory of their own, apart from the sandbox being searched. Events
 * are tracked both before and after the run loop delivers the attribution answer, so the expected
 * order reflects when things happen, not just the order of the calls.
 */
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Backend/Analytics.hpp"
#include "Backend/Attribution.hpp"
#include "Backend/ProductAnalytics.hpp"
#include "Backend/ServiceKeys.hpp"
#include "Backend/detail/JSONLinesLog.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using Foundation::Process;
using Foundation::RunLoop;

namespace {

// Dummy values of the right form; none may reach a console line or a file of the sandbox.
constexpr const char* apiKey = "0123456789abcdef0123456789abcdef";
constexpr const char* developerKey = "AbCdEfGhIjKlMnOpQrStUv";
constexpr const char* attributionAppID = "id1234567890";
constexpr const char* pushAppID = "6f1c2d3e-4a5b-4c6d-8e7f-90a1b2c3d4e5";

// Joins console lines and sandbox file contents into one text to search. It reads the current
// process, so it must run before TearDown terminates it.
std::string everythingLogged() {
    std::ostringstream all;
    for (const auto& line : Foundation::Console::shared().lines())
        all << line << '\n';
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Process::current().sandboxRoot())) {
        // The recursive walk also yields directories, which have no content to read.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        all << in.rdbuf() << '\n';
    }
    return all.str();
}

class StartupAnalyticsLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Foundation::Console::shared().setEcho(false);
        // The process ID keeps test processes running at the same time out of each other's files.
        settingsDirectory = std::filesystem::temp_directory_path() /
                            ("startup-analytics-" + std::to_string(::getpid()));
        std::filesystem::create_directories(settingsDirectory);
    }
    void TearDown() override {
        Process::terminate();
        std::filesystem::remove_all(settingsDirectory);
    }
    std::filesystem::path write(const char* name, const nlohmann::json& document) {
        const auto path = settingsDirectory / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed to the loader.
        std::ofstream(path) << document.dump();
        return path;
    }
    std::filesystem::path settingsDirectory;
};

// A short launch: the service container configures product analytics from the keys, the
// attribution answers a paid install, remote configuration mirrors a switch, the user is
// identified and a few screens report.
TEST_F(StartupAnalyticsLogTest, ALaunchLogsItsEventsInOrderAndNoKeyOrId) {
    // App IDs come from one file and keys from the other. The two writes may run in either order,
    // which is harmless because neither depends on the other.
    const auto keys = Backend::ServiceKeys::load(
        write("settings.json", {{"attributionAppID", attributionAppID}, {"pushAppID", pushAppID}}),
        write("secrets.json",
              {{"productAnalyticsAPIKey", apiKey}, {"attributionDeveloperKey", developerKey}}));

    const auto analytics = AnalyticsService::shared();
    // 600000 ms is ten minutes, far longer than the 12 simulated seconds of this test.
    analytics->productAnalytics->setMinTimeBetweenSessionsMillis(600000);
    analytics->productAnalytics->initializeApiKey(keys.productAnalyticsAPIKey);
    analytics->track(AnalyticsEvent::launch(AnalyticsLaunchEvent::firstOpen("")));
    analytics->track(AnalyticsEvent::launch(AnalyticsLaunchEvent::sessionStart()));

    const auto session = Foundation::makeShared<SessionService>();
    const auto mediaSource = MediaSourceService::make(session, keys);
    // Due 1.5 s after the start: inside the 2 s advance below and well ahead of the service's
    // five-second fallback.
    Backend::Attribution::shared()->feedConversionData(
        {{"af_status", std::string("Non-organic")},
         {"media_source", std::string("Partner Ads")},
         {"campaign", std::string("Spring Sale")}},
        1.5);
    Backend::Attribution::shared()->start();
    // Written at once, while the attribution answer still waits for the loop. That is why
    // ab_insights_result comes before media_source in the log although the kit was started first.
    analyticsUserPropertySink()(
        {RemoteConfigUserProperty::Name::abInsightsResult, RemoteConfigUserProperty::Value(true)});
    RunLoop::main().advance(2);

    analytics->setUser("user-1", "device-1");
    analytics->setUserProperty(AnalyticsUserProperty::version("2.4.1"));
    analytics->track(AnalyticsEvent::dashboard(AnalyticsDashboardEvent::tabEntered(
        AnalyticsDashboardEvent::DashbordSpot::afterOnboarding)));
    analytics->track(
        AnalyticsEvent::camera(AnalyticsCameraEvent::permissionNativePopupTapped(true)));
    // Brings the clock to 12 s, past the fallback, which must not add a record.
    RunLoop::main().advance(10);

    EXPECT_TRUE(analytics->productAnalytics->isInitialized());
    std::vector<std::pair<std::string, std::string>> logged; // (kind, name)
    for (const auto& line :
         Backend::detail::JSONLinesLog::read(Backend::Analytics::shared()->logPath())) {
        // A record without a kind throws and fails the test, while a missing name becomes an empty
        // string, as with the userId record.
        logged.emplace_back(line.at("kind").get<std::string>(), line.value("name", ""));
    }
    EXPECT_EQ(logged, (std::vector<std::pair<std::string, std::string>>{
                          {"event", "First_open"},
                          {"event", "Session_start"},
                          {"userProperty", "ab_insights_result"},
                          {"userProperty", "media_source"},
                          {"userProperty", "campaign"},
                          {"userId", ""},
                          {"userProperty", "version_name"},
                          {"event", "Dashboard_tab_entered"},
                          {"event", "Camera_permission_native_popup_tapped"},
                      }));
    // Of the nine records, four are events; the other four user properties and the user ID must
    // not be counted.
    EXPECT_EQ(Backend::Analytics::readEvents(Backend::Analytics::shared()->logPath()).size(), 4u);

    const auto everything = everythingLogged();
    // These two matches prove that the text holds console and analytics output. Without them, the
    // search for keys below would also pass on an empty string.
    EXPECT_NE(everything.find("[TRACK EVENT]: Dashboard_tab_entered"), std::string::npos);
    EXPECT_NE(everything.find("partner_ads"), std::string::npos) << "the logs were read";
    for (const char* secret : {apiKey, developerKey, attributionAppID, pushAppID}) {
        // Names the leaked value on failure, which is acceptable only because these are dummies.
        SCOPED_TRACE(secret);
        EXPECT_EQ(everything.find(secret), std::string::npos);
    }
}

} // namespace
