/*
 * Drives NotificationService against a simulated notification centre, push kit and analytics log,
 * then reads back what it left there. A test builds the service, acts as the user or the kit,
 * drains the main run loop and checks analytics events, user properties, kit tags or fire dates.
 * The kit, the analytics and the console are reached through shared instances, so what one step
 * records is still there at the next and event counts add up within a test. The measurement store
 * is handed over separately through configure, and the points tag depends on it.
 */
#include "Vitalune/Services/Notification/NotificationService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/LocalNotification/LocalNotificationFixture.hpp"

#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Backend/Analytics.hpp"
#include "Backend/ServiceKeys.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using Backend::PushService;
using Foundation::RunLoop;

namespace {

// Written into the settings resource and searched for again in the log test, so both sides use one
// and the same id.
constexpr const char* pushAppID = "6f1c2d3e-4a5b-4c6d-8e7f-90a1b2c3d4e5";

class NotificationServiceTest : public LocalNotificationFixture {
protected:
    // The base set-up runs first, so the user service is created inside the environment that it
    // prepares.
    void SetUp() override {
        LocalNotificationFixture::SetUp();
        userService = Foundation::makeShared<UserService>();
    }

    // The keys record as the app loads it: the push app id from the settings resource.
    static Backend::ServiceKeys keysFromSettings() {
        const auto settings = Foundation::Process::current().sandboxRoot() / "ServiceKeys.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before load reads it. The two raw strings close the JSON quotes around the
        // id.
        std::ofstream(settings) << R"({"pushAppID": ")" << pushAppID << R"("})";
        return Backend::ServiceKeys::load(settings, std::nullopt);
    }

    // Gives a service whose kit set-up has already run but which has no measurement store yet;
    // tests that need the points tag call configure afterwards.
    std::shared_ptr<NotificationService> makeService() {
        auto service = NotificationService::make(nullptr, userService, keysFromSettings());
        service->setupPushService(std::nullopt);
        return service;
    }

    // Builds a new user on each call, so a value left out is saved as empty and not kept from the
    // call before. A failed ASSERT here leaves only this helper; the test body goes on.
    void saveProfile(std::optional<std::int64_t> age, std::optional<Gender> gender) {
        VitaluneUser user;
        user.age = age;
        user.gender = gender;
        ASSERT_TRUE(userService->save(user));
    }

    // Asks and answers as the simulated user; returns what the completion got.
    static std::optional<bool> request(NotificationService& service, bool allows) {
        center()->setSimulatedUserAnswer(allows);
        // Stays empty if the completion never runs, which a plain bool could not tell from a
        // refusal.
        std::optional<bool> answer;
        service.requestPushPermission([&answer](bool accepted) { answer = accepted; });
        // The completion captures the local answer by reference, so the loop is drained here while
        // that variable still exists.
        RunLoop::main().runUntilIdle();
        return answer;
    }

    // Returns a copy of everything logged so far in the test, so the sizes checked below are
    // running totals: 1 after the first answer, 2 after a different one.
    static std::vector<Backend::AnalyticsLoggedEvent> events() {
        return Backend::Analytics::shared()->events();
    }
    // An empty result means the property was never set, as distinct from one set to an empty
    // string.
    static std::optional<std::string> userProperty(const std::string& name) {
        const auto properties = Backend::Analytics::shared()->userProperties();
        const auto found = properties.find(name);
        if (found == properties.end()) return std::nullopt;
        return found->second;
    }

    // Shared by saveProfile and the service under test, so a profile saved after the service was
    // made still reaches its tags.
    std::shared_ptr<UserService> userService;
};

TEST_F(NotificationServiceTest, FreshInstallReportsNoPermissionYetAndStartsTheKitQuietly) {
    const auto service = makeService();
    EXPECT_EQ(userProperty("push_permission_status"), "none");
    // Comparing the stored object with false shows that the key was written; a missing key would
    // fail here.
    EXPECT_EQ(defaults()->object("didInitConfiguration"), Foundation::PropertyListValue(false));
    const auto kit = PushService::shared();
    EXPECT_TRUE(kit->isInitialized());
    EXPECT_EQ(kit->logLevel(), Backend::PushLogLevel::none);
    EXPECT_FALSE(kit->isLocationShared());

    kit->simulateClick({.notificationId = "n-7", .title = "Measure", .body = "It is time"});
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].name, "Push_tapped");
    // The click carried no subtitle, yet its key is sent with an empty string. The body travels
    // under "message".
    EXPECT_EQ(events()[0].parameters,
              (Backend::AnalyticsParameters{{"id", std::string("n-7")},
                                            {"title", std::string("Measure")},
                                            {"subtitle", std::string()},
                                            {"message", std::string("It is time")}}));
}

// Set-up is still called with an empty keys record, so what is tested is that it declines to start
// the kit.
TEST_F(NotificationServiceTest, KitWithoutAnAppIdStaysUninitialised) {
    const auto service = NotificationService::make(nullptr, userService, Backend::ServiceKeys{});
    service->setupPushService(std::nullopt);
    EXPECT_FALSE(PushService::shared()->isInitialized());
}

TEST_F(NotificationServiceTest, FirstAcceptanceReportsAndTagsOnceAndLaterAnswersOnlyReport) {
    saveProfile(34, Gender::male);
    const auto service = makeService();
    // Without the store the points tag would be missing from the three tags expected below.
    service->configure(HealthMonitor::Private::StorageSystemService::make());
    defaults()->set(3, "didMeasurementCount");

    EXPECT_EQ(request(*service, true), true);
    EXPECT_TRUE(Foundation::Console::shared().contains("User accepted notifications: true"));
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].name, "Push_notification_permission_resolved");
    EXPECT_EQ(events()[0].parameters, (Backend::AnalyticsParameters{{"accepted", true}}));
    const auto kit = PushService::shared();
    // The age tag holds the exact age, 34, as text, and the points are the measurement count set
    // above.
    EXPECT_EQ(kit->tags(), (std::map<std::string, std::string>{
                               {"age_range", "34"}, {"gender", "male"}, {"points", "3"}}));
    EXPECT_EQ(userProperty("push_permission_status"), "true");

    // Logging out empties the kit's tags, so a second sending would show up in the check after the
    // next request.
    kit->logout();
    EXPECT_EQ(request(*service, true), true);
    EXPECT_EQ(events().size(), 1u) << "the same answer is not reported again";
    EXPECT_TRUE(kit->tags().empty()) << "the tags are sent at the first acceptance only";

    // The simulated user would still accept, but the centre's denied status decides: the
    // completion gets false. As this differs from the last reported answer, a second event is
    // logged.
    center()->setAuthorizationStatus(UNAuthorizationStatus::denied);
    EXPECT_EQ(request(*service, true), false);
    EXPECT_TRUE(Foundation::Console::shared().contains("User accepted notifications: false"));
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[1].parameters, (Backend::AnalyticsParameters{{"accepted", false}}));
}

TEST_F(NotificationServiceTest, RefusalIsReportedButSendsNoTags) {
    // Age and gender are stored, so the empty tags below come from the refusal and not from
    // missing values.
    saveProfile(34, Gender::female);
    const auto service = makeService();
    EXPECT_EQ(request(*service, false), false);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].parameters, (Backend::AnalyticsParameters{{"accepted", false}}));
    EXPECT_TRUE(PushService::shared()->tags().empty());
    EXPECT_EQ(defaults()->boolForKey("didInitConfiguration"), false);
}

TEST_F(NotificationServiceTest, ProfileTagsNeedTheirValuesAndGenderFollowsTheDeviceLanguage) {
    const auto resources = Foundation::Bundle::main()->resourcePath();
    std::filesystem::create_directories(resources / "ru.lproj");
    // The words are capitalised here while the tag expected at the end is lower case: the gender
    // tag is the localised word, lower-cased.
    std::ofstream(resources / "ru.lproj" / "Localization.json")
        << R"({"common_words_female": "Женщина", "common_words_male": "Мужчина"})";
    const auto service = makeService();
    const auto kit = PushService::shared();

    service->sendAgeRangeTag();
    service->sendGenderTag();
    EXPECT_TRUE(kit->tags().empty()) << "no stored profile";

    // With no age, only that tag is left out; the gender is still sent.
    saveProfile(std::nullopt, Gender::female);
    service->sendAgeRangeTag();
    service->sendGenderTag();
    EXPECT_EQ(kit->tags(), (std::map<std::string, std::string>{{"gender", "female"}}));

    // The language changes after the service was made, so the word has to be looked up at sending
    // time. The new gender replaces the old value under the same key.
    Foundation::Locale::setCurrent(Foundation::Locale("ru_RU"));
    saveProfile(52, Gender::male);
    service->sendAgeRangeTag();
    service->sendGenderTag();
    EXPECT_EQ(kit->tags(),
              (std::map<std::string, std::string>{{"age_range", "52"}, {"gender", "мужчина"}}));
}

// Three stages: no store sends no tag, a store without a saved count sends "0", and a later count
// of 12 is picked up at the next sending without configuring again.
TEST_F(NotificationServiceTest, PointsTagWaitsForTheMeasurementStore) {
    const auto service = makeService();
    const auto kit = PushService::shared();
    service->sendPointsTag();
    EXPECT_TRUE(kit->tags().empty());
    service->configure(HealthMonitor::Private::StorageSystemService::make());
    service->sendPointsTag();
    EXPECT_EQ(kit->tags().at("points"), "0");
    defaults()->set(12, "didMeasurementCount");
    service->sendPointsTag();
    EXPECT_EQ(kit->tags().at("points"), "12");
}

TEST_F(NotificationServiceTest, OnlyAnAuthorisedPermissionReportsTrue) {
    const auto service = makeService();
    struct Row {
        const char* name;
        UNAuthorizationStatus status;
        const char* expected;
    };
    // Provisional and ephemeral permission are more than a refusal, but the property must still
    // read "false" for them; only full authorisation gives "true".
    const Row cases[] = {{"authorised", UNAuthorizationStatus::authorized, "true"},
                         {"denied", UNAuthorizationStatus::denied, "false"},
                         {"provisional", UNAuthorizationStatus::provisional, "false"},
                         {"ephemeral", UNAuthorizationStatus::ephemeral, "false"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        center()->setAuthorizationStatus(c.status);
        service->onNotificationPermissionDidChange(allowsDelivery(c.status));
        EXPECT_EQ(userProperty("push_permission_status"), c.expected);
    }

    // Denied comes first so that the kit meets a changed status when it refreshes; from there the
    // service is not called directly.
    center()->setAuthorizationStatus(UNAuthorizationStatus::denied);
    service->onNotificationPermissionDidChange(false);
    center()->setAuthorizationStatus(UNAuthorizationStatus::provisional);
    PushService::shared()->refreshPermission();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(userProperty("push_permission_status"), "false") << "through the kit's observer";
}

TEST_F(NotificationServiceTest, AcceptanceLetsTheCallersPlanPushesAtTheirTimes) {
    const auto service = makeService();
    const auto local = LocalNotificationService::shared();
    // The callbacks hold the local service weakly and lock it again at each level, so a pending
    // callback does not keep it alive and does nothing once it is gone.
    service->requestPushPermission([weak = std::weak_ptr(local)](bool accepted) {
        const auto self = weak.lock();
        if (!self || !accepted) return;
        self->currentCenter()->getNotificationSettings([weak](UNNotificationSettings settings) {
            const auto self = weak.lock();
            if (!self) return;
            self->scheduleFeaturePushes(settings, 0, 3);
            self->scheduleHeartScorePushes(settings, false, 0);
            self->scheduleMeasurementReminders();
        });
    });
    // One drain covers both the permission answer and the settings request nested in it.
    RunLoop::main().runUntilIdle();

    struct Row {
        const char* identifier;
        Foundation::Date fireDate;
    };
    // The arguments of at are day and hour. The 08:00 reminder falls on day 3 while the 14:00 one
    // is still due on day 2. The row order matters, because the identifiers are compared with
    // pending() as a sequence.
    const Row expected[] = {
        {"tryChallenge", at(2, 11)},           {"heartRiskTest", at(3, 11)},
        {"heartScoreIsReady", at(2, 11)},      {"readiness", at(2, 11)},
        {"measurementReminder0800", at(3, 8)}, {"measurementReminder1400", at(2, 14)}};
    std::vector<std::string> identifiers;
    for (const auto& row : expected) {
        SCOPED_TRACE(row.identifier);
        identifiers.push_back(row.identifier);
        EXPECT_EQ(center()->nextFireDate(row.identifier), row.fireDate);
    }
    EXPECT_EQ(pending(), identifiers);
}

TEST_F(NotificationServiceTest, NoPushTokenOrAppIdReachesAnyLog) {
    const std::string token = "f0e1d2c3b4a5968778695a4b3c2d1e0ff0e1d2c3b4a59687";
    saveProfile(34, Gender::male);
    const auto service = makeService();
    const auto kit = PushService::shared();
    // The most talkative level, so that the search below covers as much kit output as possible.
    kit->setLogLevel(Backend::PushLogLevel::verbose);
    kit->setPushToken(token);
    kit->login("user-1");
    request(*service, true);
    kit->simulateClick({.notificationId = "n-1"});
    RunLoop::main().runUntilIdle();
    std::ostringstream keys;
    // Streams the keys record itself, since printing it is another way for the app id to reach a
    // log.
    keys << keysFromSettings();

    // Shows that the kit did write a line about the token; otherwise finding no token would prove
    // nothing. The non-empty check on the analytics log serves the same purpose.
    EXPECT_TRUE(Foundation::Console::shared().contains("PushService: push token"));
    std::ifstream analyticsLog(Backend::Analytics::shared()->logPath());
    std::ostringstream analytics;
    analytics << analyticsLog.rdbuf();
    EXPECT_FALSE(analytics.str().empty());
    // The three texts searched are the analytics file, the printed keys and the console lines,
    // which the lambda joins on the spot.
    for (const auto& text : {analytics.str(), keys.str(), [] {
                                 std::string all;
                                 for (const auto& line : Foundation::Console::shared().lines())
                                     all += line + "\n";
                                 return all;
                             }()}) {
        EXPECT_EQ(text.find(token), std::string::npos) << text;
        // The first 12 characters are searched for as well, so a shortened token would also be
        // found.
        EXPECT_EQ(text.find(token.substr(0, 12)), std::string::npos) << text;
        EXPECT_EQ(text.find(pushAppID), std::string::npos) << text;
    }
}

} // namespace
