/*
 * Launches the app, or builds just its container, and checks what the container hands out: user
 * properties, the onboarding switch, the router, the later services and the server address. The
 * launch tests serve a remote record, report a failed conversion through finishChain and let the
 * simulated clock run, then read the result from the container or from the console lines. The
 * remaining tests make a container directly and look at its members. The order matters throughout:
 * the process is launched first, then stored dates, environment values and files are set, and only
 * then is the app or container made.
 */
#include "LaunchHarness.hpp"

#include "Backend/ServiceKeys.hpp"
#include "Vitalune/Screens/Navigation/FlowRouter.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/FileManager.hpp"
#include "Foundation/ProcessInfo.hpp"
#include "Foundation/UserDefaults.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <type_traits>

namespace dependencies_test {

using launch_harness::Launch;
using launch_harness::LaunchOptions;

// The built-in remote record with `organic` changed, as the settings fetch serves it.
LaunchOptions servedRecord(const nlohmann::json& organic = nlohmann::json::object()) {
    // The path comes from the main bundle, so tests call this in their bodies, after SetUp has
    // launched the process.
    std::ifstream in(std::filesystem::path(Foundation::Bundle::main()->resourcePath()) /
                     "RemoteConfig" / "RemoteConfigDefaults.json");
    auto document = nlohmann::json::parse(in);
    // Merges key by key: {"new_onb_after_measurement": true} sets that one value and leaves the
    // rest of `organic` alone, and the default empty object changes nothing.
    document["organic"].update(organic);
    LaunchOptions options;
    options.remoteDocument = document.dump();
    return options;
}

// Tests that need several starts call Process::launch() again for each case; TearDown then ends
// the last one.
class DependenciesTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // Reports the media source as failed and gives the launch six simulated seconds to go on. Call
    // it before reading properties() or the activated settings.
    static void finishChain(const Launch& app) {
        app.coordinator()->mediaSourceService()->handleConversionFailure({"offline"});
        Launch::advance(6);
    }
    // The user properties logged, by case name, with their logged values.
    static std::map<std::string, std::string> properties() {
        static const std::string prefix = "[SET USER PROPERTY]: ";
        std::map<std::string, std::string> found;
        for (const auto& line : Launch::lines()) {
            // rfind from position 0 can match only at the start of the line, which makes this a
            // prefix test.
            if (line.rfind(prefix, 0) != 0) continue;
            const auto text = line.substr(prefix.size());
            const auto open = text.find('(');
            // Expects name(value) with the bracket closing the line: lifecycleCohort(0) has its
            // bracket at 15 and 18 characters, so the value is 18 - 15 - 2 = 1 character, "0". A
            // property logged twice keeps its last value.
            found[text.substr(0, open)] = text.substr(open + 1, text.size() - open - 2);
        }
        return found;
    }
};

TEST_F(DependenciesTest, WithoutAProfileEveryPropertyButAgeAndGenderIsSentAndSwitchesReadFalse) {
    const Launch app(servedRecord());
    finishChain(app);
    // Stops the test if the user was never identified; otherwise the absence checks below would
    // pass on an empty map.
    ASSERT_TRUE(Launch::logged("Identify user with UserId:"));
    const auto sent = properties();
    EXPECT_FALSE(sent.contains("userAge"));
    EXPECT_FALSE(sent.contains("userGender"));
    EXPECT_FALSE(sent.contains("typeView")) << "not set without remote values";
    EXPECT_EQ(sent.at("lifecycleCohort"), "0") << "installed today";
    // Text values keep the quotes they are logged with, unlike the plain 0 and false.
    EXPECT_EQ(sent.at("chatsTesting"), "\"off\"");
    EXPECT_EQ(sent.at("abBundleVideo"), "\"hrv_light\"");
    EXPECT_TRUE(sent.contains("version"));
    for (const char* name :
         {"isAttDuringOnboardingEnabled", "isWelcomeOnboardingEnabled", "isDashboardCalendarEnabled",
          "dashChartsClose", "isSymptomsOnb", "isSignupOnb", "isSymptomsMeasure", "isSignupMeasure",
          "dashboardNewActivityMeasurementStyle", "resultTutor", "newResultCard",
          "newResultCardTutor", "adsShown"}) {
        // Asserted first because at() throws on a missing name, which would hide which property
        // was absent.
        ASSERT_TRUE(sent.contains(name)) << name;
        EXPECT_EQ(sent.at(name), "false") << name;
    }
}

// An install at 15:00 two days back lies 33 hours before today's midnight, which is one whole day,
// so the cohort is 1 and not 2. An install after midnight today gives 0.
TEST_F(DependenciesTest, TheCohortCountsWholeDaysFromTheInstallToTheStartOfToday) {
    const auto calendar = Foundation::Calendar::current();
    const auto now = Foundation::Date::now();
    const auto today = calendar.startOfDay(now);
    // The afternoon of the day before yesterday, and an hour ago (or the start of today).
    const auto twoDaysBack = *calendar.date(Foundation::Calendar::Component::day, -2, today);
    const Foundation::Date afternoon{twoDaysBack.timeIntervalSinceReferenceDate + 15 * 3600.0};
    // At 00:20 an hour ago would still be yesterday, so the later of the two times keeps the
    // install within today.
    const Foundation::Date hourAgo{
        std::max(now.timeIntervalSinceReferenceDate - 3600.0, today.timeIntervalSinceReferenceDate)};
    for (const auto& [install, cohort] : {std::pair{afternoon, "1"}, std::pair{hourAgo, "0"}}) {
        SCOPED_TRACE(cohort);
        Foundation::Process::launch();
        // Stored after the process launch and before the app starts, so the launch finds this
        // install date.
        Foundation::UserDefaults::standard()->set(install, "installDate");
        const Launch app(servedRecord());
        finishChain(app);
        EXPECT_EQ(properties().at("lifecycleCohort"), cohort);
    }
}

TEST_F(DependenciesTest, TheNewOnboardingSwitchKeepsItsFirstReading) {
    const Launch app(servedRecord({{"new_onb_after_measurement", true}}));
    // This reading has to come before finishChain; without it the last check would not show that
    // an early answer is kept.
    EXPECT_FALSE(app.dependencies().isNewOnboardingFlow()) << "read before the settings arrive";
    finishChain(app);
    // Proves that the served value did arrive, so the false that follows comes from the kept
    // reading and not from a missing setting.
    EXPECT_TRUE(app.dependencies().remoteConfigService->settings()->mediaSource()
                    ._newOnbAfterMeasurement.value_or(false))
        << "the activated settings switch it on";
    EXPECT_FALSE(app.dependencies().isNewOnboardingFlow());
}

// Nobody outside the container replaces a service, the later ones included.
static_assert(!std::is_assignable_v<decltype((std::declval<Dependencies&>().networkService)),
                                    std::shared_ptr<NetworkService>>);
// The doubled parentheses make decltype see the member as an expression on a non-const container,
// so a member that outside code could assign to stops the build.
static_assert(!std::is_assignable_v<decltype((std::declval<Dependencies&>().healthMonitorService)),
                                    std::shared_ptr<HealthMonitor::Service>>);
static_assert(!std::is_assignable_v<decltype((std::declval<Dependencies&>().aiCoachService)),
                                    std::shared_ptr<AICoachService>>);

// The router comes from the installed factory once, with the container; each setupServices()
// takes new later services from the installed maker, and a reader keeps the ones it took.
TEST_F(DependenciesTest, TheInstalledMakersBuildTheRouterOnceAndTheLaterServicesOnEachSetup) {
    // The makers capture both counters by reference, so they are declared before the container and
    // outlive it.
    int routers = 0;
    int setups = 0;
    Dependencies::Installation installation{
        .serviceKeys = std::make_shared<const Backend::ServiceKeys>(),
        .appSettings = std::make_shared<const AppSettings>(),
        .makeSettingsServices =
            [&setups](const Dependencies&) {
                ++setups;
                return Dependencies::SettingsServices{};
            },
        .makeRouter =
            [&routers](const std::shared_ptr<Dependencies>& container) {
                ++routers;
                return makeFlowRouter(container);
            },
    };
    // The container starts with an empty set of services; the two makers are all this half needs.
    auto container = Foundation::makeShared<Dependencies>(std::nullopt, Dependencies::Services{},
                                                          std::move(installation));
    EXPECT_EQ(routers, 0) << "made on first read";
    auto& router = container->_router();
    // Compares addresses: a second read must give the very same router, not an equal one.
    EXPECT_EQ(&container->_router(), &router);
    EXPECT_EQ(routers, 1);
    EXPECT_EQ(router.dependencies(), container);
    container->setupServices();
    container->setupServices();
    // Unlike the router, the later services are not kept from one call to the next.
    EXPECT_EQ(setups, 2);

    // The second half repeats the check with the makers that makeDependencies installs.
    const auto made = makeDependencies(std::nullopt);
    made->setupServices();
    // These copies share ownership, so the first services stay alive through the second setup.
    // Without them a new service could land at the freed address and look unchanged.
    const auto engine = made->healthMonitorService;
    const auto coach = made->aiCoachService;
    // Empty pointers here would let the inequality checks below pass without any first service.
    ASSERT_TRUE(engine && coach);
    made->setupServices();
    EXPECT_NE(made->healthMonitorService, engine);
    EXPECT_NE(made->aiCoachService, coach);
    EXPECT_EQ(made->_router().dependencies(), made);
}

TEST_F(DependenciesTest, TheServerIsASettingAndWithoutOneTheAppIsOffline) {
    struct Case {
        const char* name;
        const char* environment; // VITALUNE_SERVER_URL; nullptr: unset
        const char* file;        // server.json in the data folder; nullptr: none
        const char* address;     // the server used; nullptr: none (offline)
    };
    // The third row gives both sources different addresses to show which one wins. The ftp address
    // is well formed but still leaves the app offline, as does a file that lacks the serverBaseURL
    // key.
    const Case cases[] = {
        {"no setting", nullptr, nullptr, nullptr},
        {"the data folder's file", nullptr, R"({"serverBaseURL":"http://127.0.0.1:4100/api/v1/"})",
         "http://127.0.0.1:4100/api/v1/"},
        {"the environment before the file", "https://api.example.org/api/v1/",
         R"({"serverBaseURL":"http://127.0.0.1:4100/api/v1/"})", "https://api.example.org/api/v1/"},
        {"an address the client cannot use", "ftp://api.example.org/", nullptr, nullptr},
        {"a file without an address", nullptr, R"({"server":"x"})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Foundation::Process::launch();
        // Set in every case, with nullopt clearing the variable, so neither the machine's own
        // environment nor an earlier row decides the result.
        Foundation::ProcessInfo::processInfo().setEnvironmentValue(
            "VITALUNE_SERVER_URL",
            c.environment ? std::optional<std::string>(c.environment) : std::nullopt);
        const auto file = std::filesystem::path(Foundation::NSHomeDirectory()) / "server.json";
        // Written before makeDependencies, which is where the address is chosen; a row with no
        // file writes nothing.
        if (c.file) std::ofstream(file) << c.file;
        const auto made = makeDependencies(std::nullopt);
        const auto& container = *made;
        const auto& url = container.networkService->settings().baseURL;
        // Both sides become optional strings, so text is compared rather than pointers, and no
        // address equals no address.
        EXPECT_EQ(url ? std::optional<std::string>(url->absoluteString()) : std::nullopt,
                  c.address ? std::optional<std::string>(c.address) : std::nullopt);
        // The connection is watched whatever the server: not yet determined counts as online.
        ASSERT_TRUE(container.connectionService && container.connectionService->reachability);
        // Lets the queued main loop work finish, so the status read next is the settled one.
        Launch::runUntilIdle();
        EXPECT_EQ(container.connectionService->_status(), ConnectionStatus::online);
    }
}

} // namespace dependencies_test
