#include "RemoteConfigServiceTestSupport.hpp"

#include "Support/LocalHTTPServer.hpp"

#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"

#include <nlohmann/json.hpp>

using Foundation::RunLoop;
using Foundation::UserDefaults;
using Name = RemoteConfigUserProperty::Name;

namespace {

// A media-source document with every required key, as the server would hold it under "organic".
nlohmann::json organic(nlohmann::json extra = nlohmann::json::object()) {
    auto document = nlohmann::json::parse(R"({
        "tabs_config": {"feed": {"order": 5}, "measure": {"order": 4}, "challenge": {"order": 3},
                        "aicoach": {"order": 2}, "insights": {"order": 1}},
        "rate_us_config": {"after_post_like": true},
        "insights_replies_count": 7,
        "support_email": "server@example.org",
        "ab_insights_result": true,
        "ab_insights_dashboard": false,
        "push_perm_popup": false,
        "test_device_validation": false
    })");
    document.update(extra);
    return document;
}

std::string localCopy(const nlohmann::json& organicValue) {
    return nlohmann::json{{"organic", organicValue.dump()}}.dump();
}

class RemoteConfigServiceTest : public RemoteConfigServiceFixture {};

TEST_F(RemoteConfigServiceTest, FirstLaunchOfflineServesBuiltInDefaultsAndRetriesEveryThreeSeconds) {
    goOffline();
    makeService();
    RunLoop::main().advance(10);

    EXPECT_EQ(linesContaining("RemoteConfig: Fetching without cache"), 4); // 0, 3, 6, 9 s
    EXPECT_EQ(linesContaining("RemoteConfig: Fetch error The Internet connection appears to be offline."), 4);
    EXPECT_EQ(linesContaining("RemoteConfig: Local load"), 0);
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(client()->configSettings().fetchTimeout, Backend::RemoteConfigSettings{}.fetchTimeout);

    const auto settings = service->settings();
    EXPECT_EQ(settings->mediaSource(), MediaSourceSettings::builtInDefaults());
    EXPECT_EQ(settings->appstoreVersion(), AppstoreVersion::builtInDefault());
    EXPECT_FALSE(settings->podcastSource());
    EXPECT_FALSE(UserDefaults::standard()->object("heartAgeMeasurementCount"));
    EXPECT_TRUE(properties.empty());

    // The first success ends fetching for good.
    client()->setSeams({});
    const auto path = Foundation::Process::current().sandboxRoot() / "remote.json";
    std::ofstream(path) << nlohmann::json{{"organic", organic()}}.dump();
    client()->setDocumentSource(Backend::makeRemoteConfigDocumentSource(path.string()));
    RunLoop::main().advance(2);
    EXPECT_EQ(successTimes(), std::vector<double>{12});
    EXPECT_EQ(linesContaining("RemoteConfig: Remote received"), 1);
    RunLoop::main().advance(30);
    EXPECT_EQ(linesContaining("RemoteConfig: Fetching without cache"), 5);
    EXPECT_EQ(statuses.size(), 1u);
}

TEST_F(RemoteConfigServiceTest, CurrentLocalCopyAnswersOfflineAfterFiveSeconds) {
    setStoredVersion(runningVersion);
    storeLocalCopy(localCopy(organic({{"ads_shown", true}})));
    goOffline();
    makeService();

    EXPECT_EQ(linesContaining("RemoteConfig: Fetching with cache"), 1);
    EXPECT_EQ(linesContaining("RemoteConfig: Local load"), 1);
    EXPECT_EQ(client()->configSettings().fetchTimeout, 5);
    EXPECT_EQ(service->settings()->mediaSource()._adsShown, true);
    EXPECT_EQ(client()->configValue("organic").source(), Backend::RemoteConfigSource::defaultValue);

    RunLoop::main().advance(4.9);
    EXPECT_TRUE(statuses.empty());
    RunLoop::main().advance(0.1);
    EXPECT_EQ(successTimes(), std::vector<double>{5});
    EXPECT_DOUBLE_EQ(statuses[0].second.responseTime,
                     Foundation::Date::now().timeIntervalSinceReferenceDate);
    EXPECT_EQ(linesContaining("RemoteConfig: Cache loaded"), 1);

    // The retry at 3 s had started its own 5-second answer; later retries do nothing.
    RunLoop::main().advance(20);
    EXPECT_EQ(successTimes(), (std::vector<double>{5, 8}));
    EXPECT_EQ(linesContaining("RemoteConfig: Fetching with cache"), 2);
}

TEST_F(RemoteConfigServiceTest, LocalCopyIsUsedOnlyWhenTheStoredVersionIsNotOlder) {
    struct Case {
        const char* stored;
        const char* running;
        bool withCache;
    };
    const Case cases[] = {
        {"2.9.0", "2.10.0", false}, {"2.10.0", "3.0", false}, {"3.0", "2.10.0", true},
        {"1.10.0", "1.9.9", true},  {"2.3.1", "2.3.1", true}, {"2.3.1", "2.0.0b", false},
        {"2.3.x", "2.3.1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " stored, " + c.running + " running");
        launch();
        setRunningVersion(c.running);
        setStoredVersion(c.stored);
        storeLocalCopy(localCopy(organic()));
        goOffline();
        makeService();
        EXPECT_EQ(linesContaining("RemoteConfig: Fetching with cache"), c.withCache ? 1 : 0);
        EXPECT_EQ(linesContaining("RemoteConfig: Fetching without cache"), c.withCache ? 0 : 1);
        EXPECT_EQ(linesContaining("RemoteConfig: Local load"), c.withCache ? 1 : 0);
        EXPECT_EQ(service->settings()->mediaSource().insightsRepliesCount, c.withCache ? 7 : 5600);
    }
}

TEST_F(RemoteConfigServiceTest, EmptyOrUnreadableLocalCopyCountsAsAbsent) {
    for (const char* copy : {"{}", "not json", R"({"organic": {"nested": 1}})"}) {
        SCOPED_TRACE(copy);
        launch();
        setStoredVersion(runningVersion);
        storeLocalCopy(copy);
        goOffline();
        makeService();
        EXPECT_FALSE(service->hasLocalCache());
        EXPECT_EQ(linesContaining("RemoteConfig: Fetching with cache"), 1);
        EXPECT_EQ(linesContaining("RemoteConfig: Local load"), 0);
        RunLoop::main().advance(6);
        EXPECT_TRUE(statuses.empty()); // the cached branch answered error
    }
}

TEST_F(RemoteConfigServiceTest, FetchesFromALocalServerActivatesSavesAndServesTheNextLaunch) {
    LocalHTTPServer server;
    const auto document = nlohmann::json{
        {"organic", organic({{"pushes", {{"morning", {{"group", "free"}, {"time", "09:30"}}}}},
                             {"readiness_feature", "full"}})},
        {"appstore_version",
         {{"version", "3.1.0"},
          {"minimum_available_version", "3.0.0"},
          {"force_update", true},
          {"title", {{"en", {{"text", "Update"}}}, {"de", {{"text", "Aktualisieren"}}}}},
          {"description", {{"en", {{"text", "Please update"}}}}}}},
        {"podcast_organic",
         {{"is_podcast_available", true},
          {"is_podcast_collections", false},
          {"is_podcast_thumbnail_result", true},
          {"playlists", nlohmann::json::array()},
          {"podcasts", nlohmann::json::array()}}},
        {"coach_prompt", "Hello"}};
    server.answer(document.dump());
    client()->setDocumentSource(Backend::makeRemoteConfigDocumentSource(server.url()));
    makeService();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(successTimes(), std::vector<double>{0});
    EXPECT_EQ(server.requests(), 1);

    const auto before = service->settings();
    EXPECT_EQ(before->mediaSource().insightsRepliesCount, 5600); // read before activation
    int elements = 0;
    bool completed = false;
    service->activate()
        .subscribe([&](const std::monostate&) { ++elements; }, {}, [&] { completed = true; })
        .disposed(bag);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(elements, 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(linesContaining("RemoteConfig: Activated"), 1);
    EXPECT_EQ(linesContaining("RemoteConfig: Save RemoteConfig"), 1);

    const auto settings = service->settings();
    EXPECT_NE(settings, before);
    EXPECT_EQ(settings->mediaSource().insightsRepliesCount, 7);
    EXPECT_TRUE(settings->rateUs().isEnabled(RateUsConfigSettings::CodingKeys::afterPostLike));
    EXPECT_EQ(settings->appstoreVersion().minimumAvailableVersion, "3.0.0");
    EXPECT_EQ(settings->appstoreVersion().title.value("de").text, "Aktualisieren");
    EXPECT_EQ(settings->podcastSource()->is_podcast_available, true);
    EXPECT_EQ(before->mediaSource().insightsRepliesCount, 5600); // a record once read keeps its values

    const std::vector<RemoteConfigUserProperty> expected{
        {Name::morningPush, RemoteConfigUserProperty::PushPair("free", "09:30")},
        {Name::onboardingQuestionnaire, OnboardingQuestionnaireType::none},
        {Name::abReadinessFeature, ReadinessType::full},
        {Name::abInsightsResult, true},
        {Name::abInsightsDashboard, false},
        {Name::bpNewCard, false},
        {Name::newOnbAfterMeasurement, false},
        {Name::isPodcastAvailable, true},
        {Name::isPodcastCollections, false},
        {Name::isPodcastThumbnailResult, true},
    };
    EXPECT_EQ(properties, expected);

    // The local copy holds every server key as text.
    const auto stored = UserDefaults::standard()->object("LocalRemoteConfig");
    ASSERT_TRUE(stored && stored->is<Foundation::Data>());
    const auto& bytes = *stored->getIf<Foundation::Data>();
    const auto copy = nlohmann::json::parse(bytes.begin(), bytes.end());
    EXPECT_EQ(copy["coach_prompt"], "Hello");
    EXPECT_EQ(nlohmann::json::parse(copy["organic"].get<std::string>()), document["organic"]);

    // Next launch of the same version, offline: the last activated values serve.
    setStoredVersion(runningVersion);
    launch(true);
    goOffline();
    properties.clear();
    statuses.clear();
    makeService();
    EXPECT_EQ(linesContaining("RemoteConfig: Local load"), 1);
    EXPECT_EQ(service->settings()->mediaSource().insightsRepliesCount, 7);
    EXPECT_EQ(service->settings()->appstoreVersion().version, "3.1.0");
    EXPECT_EQ(properties, expected);
    RunLoop::main().advance(5);
    EXPECT_EQ(successTimes(), std::vector<double>{5});
}

TEST_F(RemoteConfigServiceTest, MalformedServerDocumentIsRejectedAndTheLocalValuesStay) {
    setStoredVersion(runningVersion);
    storeLocalCopy(localCopy(organic()));
    LocalHTTPServer server;
    server.answer(R"({"organic": {"tabs_config": )");
    client()->setDocumentSource(Backend::makeRemoteConfigDocumentSource(server.url()));
    makeService();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(linesContaining("RemoteConfig: Fetch error The remote configuration document is not JSON"), 1);
    EXPECT_EQ(service->settings()->mediaSource().insightsRepliesCount, 7);
    RunLoop::main().advance(5);
    EXPECT_EQ(successTimes(), std::vector<double>{5});

    bool answered = false;
    service->activate().subscribe([&](const std::monostate&) { answered = true; }).disposed(bag);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(answered);
    EXPECT_EQ(linesContaining("RemoteConfig: Save RemoteConfig"), 0); // nothing came from the server
    EXPECT_EQ(service->settings()->mediaSource().insightsRepliesCount, 7);
}

TEST_F(RemoteConfigServiceTest, FailedActivationChangesNothingAndStillAnswers) {
    LocalHTTPServer server;
    server.answer(nlohmann::json{{"organic", organic()}}.dump());
    client()->setDocumentSource(Backend::makeRemoteConfigDocumentSource(server.url()));
    Backend::RemoteConfig::Seams seams;
    seams.activationError = Backend::RemoteConfigError{"activation failed"};
    client()->setSeams(seams);
    makeService();
    RunLoop::main().runUntilIdle();
    const auto before = service->settings();

    int elements = 0;
    bool completed = false;
    service->activate()
        .subscribe([&](const std::monostate&) { ++elements; }, {}, [&] { completed = true; })
        .disposed(bag);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(elements, 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(linesContaining("RemoteConfig: Cached"), 1);
    EXPECT_EQ(service->settings(), before);
    EXPECT_FALSE(UserDefaults::standard()->object("LocalRemoteConfig"));
    EXPECT_TRUE(properties.empty());
}

TEST_F(RemoteConfigServiceTest, ServerWithoutOrganicStillSavesButSetsNoProperties) {
    LocalHTTPServer server;
    server.answer(R"({"coach_prompt": "Hello"})");
    client()->setDocumentSource(Backend::makeRemoteConfigDocumentSource(server.url()));
    makeService();
    RunLoop::main().runUntilIdle();
    const auto before = service->settings();
    service->activate().subscribe().disposed(bag);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(linesContaining("RemoteConfig: Save RemoteConfig"), 1);
    EXPECT_NE(service->settings(), before);
    EXPECT_TRUE(properties.empty());
}

TEST_F(RemoteConfigServiceTest, StatusErrorsRetryAndReleasedServiceStopsRetrying) {
    Backend::RemoteConfig::Seams seams;
    seams.fetchStatus = Backend::RemoteConfigFetchStatus::throttled;
    client()->setSeams(seams);
    makeService();
    RunLoop::main().advance(3);
    EXPECT_EQ(linesContaining("RemoteConfig: Status error"), 2);
    std::weak_ptr<RemoteConfigService> weak = service;
    service.reset();
    EXPECT_TRUE(weak.expired());
    RunLoop::main().advance(10);
    EXPECT_EQ(linesContaining("RemoteConfig: Status error"), 2);
}

} // namespace
