/*
 * Drives the service through simulated launches and checks what an install answer leaves behind:
 * console lines, analytics user properties, stored defaults and the signal sent to subscribers.
 * The fixture launches a process, builds a session and then a service on top of it. A test then
 * feeds the attribution kit, starts it and advances the main run loop. Time is simulated, so the
 * delay from launch to signal can be compared exactly. The last test bypasses the kit and the loop
 * and calls the service's two handlers from competing threads.
 */
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Backend/Analytics.hpp"
#include "Backend/ServiceKeys.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"

#include "Rx/DisposeBag.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

using Backend::Attribution;
using Backend::ConversionData;
using Foundation::Console;
using Foundation::Process;
using Foundation::RunLoop;
using TextMap = std::map<std::string, std::string>;

namespace {

// Filled by position, so the order matters: the third value is the one the first test expects back
// as the kit's app ID.
const Backend::ServiceKeys keys{"0123456789abcdef0123456789abcdef", "AbCdEfGhIjKlMnOpQrStUv",
                                "id1234567890", "6f1c2d3e-4a5b-4c6d-8e7f-90a1b2c3d4e5"};

class MediaSourceServiceTest : public ::testing::Test {
protected:
    void SetUp() override { launch(); }
    // Subscriptions go before the process does, because their callback captures the fixture and
    // writes to its emissions.
    void TearDown() override {
        bag = Rx::DisposeBag();
        Process::terminate();
    }

    // A launch over the sandbox of the last one (a fresh one the first time).
    void launch(bool relaunch = false) {
        // Released in reverse order of creation and before the process is replaced, so nothing
        // built for the old launch is still held by the fixture in the new one. On the first
        // launch these are no-ops.
        bag = Rx::DisposeBag();
        service.reset();
        session.reset();
        // A relaunch keeps the stored defaults, which the later-launch test depends on. The plain
        // branch serves tests whose install must still be undecided.
        if (relaunch) {
            Process::relaunch();
        } else {
            Process::launch();
        }
        // Lines are still recorded with echo off; serviceLines() reads them back.
        Console::shared().setEcho(false);
        // Read before the service exists and before the loop moves, so an emission minus this
        // value is the delay since launch, such as 5.0 for the fallback.
        launchedAt = Foundation::Date::now().timeIntervalSinceReferenceDate;
        session = Foundation::makeShared<SessionService>();
        // Cleared per launch, so a size of 1 after a relaunch means that this launch signalled,
        // not an earlier one.
        emissions.clear();
    }
    void makeService(const Backend::ServiceKeys& with = keys) {
        // Needs the session from launch(). Subscribing right after construction, before a test
        // starts the kit, means that even an immediate failure is recorded.
        service = MediaSourceService::make(session, with);
        service->fetchedSubject.subscribe([this](double time) { emissions.push_back(time); })
            .disposed(bag);
    }
    // The kit answers `after` seconds after the app coordinator starts it.
    void answer(ConversionData data, double after = 1.0) {
        // Queued before the start, so the delay runs from the start: with `after` at 2.0 and no
        // time passed since launch, the signal lands at 2.0.
        Attribution::shared()->feedConversionData(std::move(data), after);
        Attribution::shared()->start();
    }
    // Goes through the current session, so fetch it again after launch() instead of keeping the
    // pointer.
    std::shared_ptr<Foundation::UserDefaults> defaults() const {
        return session->mediaSourceConfig->userDefaults;
    }
    std::vector<std::string> serviceLines() const {
        std::vector<std::string> found;
        for (const auto& line : Console::shared().lines()) {
            // The organic line lacks the common prefix and is matched whole. Other console output
            // is skipped, and the order of the rest is kept.
            if (line.rfind("Attribution", 0) == 0 || line == "This is an organic install.")
                found.push_back(line);
        }
        return found;
    }
    static TextMap properties() { return Backend::Analytics::shared()->userProperties(); }

    std::shared_ptr<SessionService> session;
    std::shared_ptr<MediaSourceService> service;
    std::vector<double> emissions;
    double launchedAt = 0;
    Rx::DisposeBag bag;
};

TEST_F(MediaSourceServiceTest, OrganicInstallIsStoredReportedAndSignalledOnce) {
    makeService();
    // Building the service hands the kit its key and app ID but leaves it idle.
    EXPECT_TRUE(Attribution::shared()->hasDeveloperKey());
    EXPECT_EQ(Attribution::shared()->appID(), "id1234567890");
    EXPECT_FALSE(Attribution::shared()->isStarted()) << "the app coordinator starts the kit";

    answer({{"af_status", std::string("Organic")}}, 1.0);
    // Thirty seconds runs past both the answer at 1 s and the fallback at 5 s, so a second signal
    // would show up.
    RunLoop::main().advance(30);

    EXPECT_EQ(serviceLines(), (std::vector<std::string>{"Attribution success without ATT",
                                                        "This is an organic install.",
                                                        "Attribution success: organic"}));
    EXPECT_EQ(properties(), (TextMap{{"media_source", "organic"}}));
    EXPECT_EQ(defaults()->string("mediaSource"), "organic");
    // The install data keeps the kit's own spelling, "Organic", while the stored source is lower
    // case.
    EXPECT_EQ(defaults()->stringDictionary("installData"), (TextMap{{"af_status", "Organic"}}));
    ASSERT_EQ(emissions.size(), 1u) << "the fallback at 5 s does not signal again";
    EXPECT_DOUBLE_EQ(emissions[0] - launchedAt, 1.0);
}

TEST_F(MediaSourceServiceTest, NonOrganicInstallReportsItsNormalisedSourceAndCampaign) {
    makeService();
    const ConversionData data{{"af_status", std::string("Non-organic")},
                              {"media_source", std::string("Partner Ads")},
                              {"campaign", std::string("Spring Sale")}};
    answer(data, 2.0);
    RunLoop::main().advance(30);

    EXPECT_EQ(serviceLines(), (std::vector<std::string>{"Attribution success without ATT",
                                                        "Attribution success: partner_ads"}));
    // Normalising lowers the case and turns the space into an underscore: "Spring Sale" becomes
    // "spring_sale". The raw text survives only in installData.
    EXPECT_EQ(properties(),
              (TextMap{{"media_source", "partner_ads"}, {"campaign", "spring_sale"}}));
    EXPECT_EQ(defaults()->string("mediaSource"), "partner_ads");
    EXPECT_EQ(defaults()->stringDictionary("installData"), (TextMap{{"af_status", "Non-organic"},
                                                                    {"media_source", "Partner Ads"},
                                                                    {"campaign", "Spring Sale"}}));
    ASSERT_EQ(emissions.size(), 1u);
    EXPECT_DOUBLE_EQ(emissions[0] - launchedAt, 2.0);
}

TEST_F(MediaSourceServiceTest, TheDecisionFollowsTheThreeKeysAndInstallDataNeedsAllTexts) {
    // One answer with the state expected after it; the name only labels failures.
    struct Case {
        const char* name;
        ConversionData data;
        const char* mediaSource;
        TextMap properties;
        TextMap installData;
    };
    // The stored source and the reported property can differ: a paid install with no source stores
    // "organic" but reports only its campaign. Without a text status, the source "Partner Ads" is
    // ignored for the decision yet kept in installData. One value that is not text, such as a flag
    // or a count, leaves installData empty without stopping the decision.
    const Case cases[] = {
        {"paid without a media source",
         {{"af_status", std::string("Non-organic")}, {"campaign", std::string("Big Week")}},
         "organic",
         {{"campaign", "big_week"}},
         {{"af_status", "Non-organic"}, {"campaign", "Big Week"}}},
        {"no status at all",
         {{"media_source", std::string("Partner Ads")}},
         "organic",
         {{"media_source", "organic"}},
         {{"media_source", "Partner Ads"}}},
        {"a status that is not text",
         {{"af_status", true}},
         "organic",
         {{"media_source", "organic"}},
         {}},
        {"mixed kinds still decide",
         {{"af_status", std::string("Non-organic")},
          {"media_source", std::string("Ünïcode Ads")},
          {"is_first_launch", true},
          {"clicks", std::int64_t{3}}},
         "ünïcode_ads",
         {{"media_source", "ünïcode_ads"}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh store, since a source left by the previous case would keep the
        // service from deciding again.
        launch();
        makeService();
        answer(c.data);
        RunLoop::main().advance(10);
        EXPECT_EQ(defaults()->string("mediaSource"), c.mediaSource);
        EXPECT_EQ(properties(), c.properties);
        EXPECT_EQ(defaults()->stringDictionary("installData"), c.installData);
        EXPECT_EQ(emissions.size(), 1u);
    }
}

TEST_F(MediaSourceServiceTest, NoAnswerFallsBackAfterFiveSecondsAndALateAnswerIsIgnored) {
    makeService();
    Attribution::shared()->start();
    // Stopping at 4.9 s and then adding 0.1 s pins the fallback to five seconds from both sides.
    RunLoop::main().advance(4.9);
    EXPECT_TRUE(emissions.empty());
    RunLoop::main().advance(0.1);
    ASSERT_EQ(emissions.size(), 1u);
    EXPECT_DOUBLE_EQ(emissions[0] - launchedAt, 5.0);
    EXPECT_EQ(serviceLines(), (std::vector<std::string>{"Attribution offline"}));

    // The fallback has already used up the launch's single result, so this paid answer must change
    // neither the store nor the signal count.
    Attribution::shared()->feedConversionData(
        {{"af_status", std::string("Non-organic")}, {"media_source", std::string("Partner Ads")}});
    RunLoop::main().advance(10);
    EXPECT_EQ(emissions.size(), 1u);
    EXPECT_EQ(defaults()->string("mediaSource"), "") << "nothing is stored";
    EXPECT_EQ(defaults()->stringDictionary("installData"), TextMap{});
    EXPECT_TRUE(properties().empty());
}

TEST_F(MediaSourceServiceTest, KitFailureIsLoggedAndSignalledWithNothingStored) {
    // The shared keys are const, so the key is cleared in a copy.
    auto withoutKey = keys;
    withoutKey.attributionDeveloperKey.clear();
    makeService(withoutKey);
    Attribution::shared()->start();
    RunLoop::main().advance(10);
    EXPECT_EQ(serviceLines(),
              (std::vector<std::string>{
                  "Attribution fail: organic The attribution developer key is not set."}));
    ASSERT_EQ(emissions.size(), 1u);
    // The failure is signalled with no delay, and the fallback at 5 s adds nothing to it.
    EXPECT_DOUBLE_EQ(emissions[0] - launchedAt, 0.0);
    EXPECT_EQ(defaults()->string("mediaSource"), "");
}

TEST_F(MediaSourceServiceTest, ALaterLaunchOnlySignalsUnlessTrackingWasRefusedSince) {
    makeService();
    answer({{"af_status", std::string("Organic")}});
    RunLoop::main().advance(10);
    ASSERT_EQ(defaults()->string("mediaSource"), "organic");

    // Second launch, tracking state unknown: nothing is decided again.
    launch(true);
    makeService();
    answer({{"af_status", std::string("Non-organic")}, {"media_source", std::string("Ads")}});
    RunLoop::main().advance(10);
    // With a source already stored, the answer is logged and signalled but not decided: "Ads" does
    // not replace "organic", and no property is reported.
    EXPECT_EQ(serviceLines(), (std::vector<std::string>{"Attribution success without ATT"}));
    EXPECT_EQ(defaults()->string("mediaSource"), "organic");
    EXPECT_TRUE(properties().empty());
    EXPECT_EQ(emissions.size(), 1u);

    // Third launch after a refusal: the answer is applied and decided again.
    launch(true);
    // The refusal has to come before the answer, because it puts the state at receivedNotApplied,
    // which lets the answer be decided again.
    session->appTrackingTransparencyConfig->handleTrackingAuthorization(
        TrackingAuthorizationStatus::denied);
    std::vector<AppTrackingTransparencyState> relayed;
    // The subscription follows the refusal yet still records receivedNotApplied first, so the
    // relay hands its current state to a new subscriber.
    session->appTrackingTransparencyConfig->trackingAuthorizationStatusRelay
        .subscribe([&relayed](AppTrackingTransparencyState state) { relayed.push_back(state); })
        .disposed(bag);
    makeService();
    answer({{"af_status", std::string("Non-organic")}, {"media_source", std::string("Ads")}});
    RunLoop::main().advance(10);
    EXPECT_EQ(serviceLines(), (std::vector<std::string>{"Attribution success with applying ATT",
                                                        "Attribution success: ads"}));
    EXPECT_EQ(session->appTrackingTransparencyConfig->state(),
              AppTrackingTransparencyState::receivedApplied);
    // The state is saved as a number, 2 for receivedApplied, so renumbering the states would
    // change how saved values are read.
    EXPECT_EQ(defaults()->integer("state"), 2);
    EXPECT_EQ(relayed, (std::vector<AppTrackingTransparencyState>{
                           AppTrackingTransparencyState::receivedNotApplied,
                           AppTrackingTransparencyState::receivedApplied}));
    EXPECT_EQ(defaults()->string("mediaSource"), "ads");
    EXPECT_EQ(emissions.size(), 1u);
}

TEST_F(MediaSourceServiceTest, AnAlreadyAppliedStateSaysSoAndKeepsTheStoredSource) {
    // Seeding a source makes this launch look like a later one. Authorisation, unlike the refusal
    // above, leaves nothing to apply, so the paid answer does not overwrite it.
    defaults()->set("organic", "mediaSource");
    session->appTrackingTransparencyConfig->handleTrackingAuthorization(
        TrackingAuthorizationStatus::authorized);
    makeService();
    answer({{"af_status", std::string("Non-organic")}, {"media_source", std::string("Ads")}});
    RunLoop::main().advance(10);
    EXPECT_EQ(serviceLines(),
              (std::vector<std::string>{"Attribution success. Already ATT applied"}));
    EXPECT_EQ(defaults()->string("mediaSource"), "organic");
}

// The kit's answer and the fallback can race on two threads: exactly one of them is handled.
TEST_F(MediaSourceServiceTest, RacingAnswersAreHandledExactlyOnce) {
    const ConversionData data{{"af_status", std::string("Organic")}};
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        // A new service per round, as each handles a single result. The loop is not advanced here,
        // so a scheduled fallback cannot add a third call.
        const auto racing = MediaSourceService::make(session, keys);
        // Atomic because the callback runs on whichever thread wins.
        std::atomic<int> signals{0};
        racing->fetchedSubject.subscribe([&signals](double) { ++signals; }).disposed(bag);
        std::atomic<bool> go{false};
        std::thread kit([&] {
            // Both threads spin until released together, which makes their calls likelier to
            // overlap than if each ran as soon as it was created.
            while (!go.load()) {
            }
            racing->handleConversionData(data);
        });
        std::thread main([&] {
            while (!go.load()) {
            }
            racing->handleOfflineTimeout();
        });
        go = true;
        // Both must finish before the count is read; otherwise a late second signal could be
        // missed.
        kit.join();
        main.join();
        EXPECT_EQ(signals.load(), 1);
    }
}

} // namespace
