/*
 * Builds the health monitor service in a test fixture and checks its recent lists, profile, engine
 * settings, analysis, interpretation and readiness switch. A test calls makeService before it
 * touches the service, because remote values are handed over at that point. Saved records go
 * through the store and come back through the service's lists. Streamed results arrive while the
 * main run loop turns, so tests run it until idle before they look at what was delivered.
 */
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include "ServiceTestSupport.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Services/HealthMonitor/HealthVariability+EngineRecord.hpp"
#include "Vitalune/Services/HealthMonitor/UserDefaults+AccuracyInfo.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UIImageView.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace HealthMonitorServiceTesting {

using ServiceTesting::storedRecord;
using Monitor = HMHealthVariability::Source::Monitor;

class HealthMonitorServiceTest : public ServiceTesting::ServiceFixture {
protected:
    // A resting series with breathing-paced variability that the engine analyses.
    struct Series {
        // Beat intervals in milliseconds. rates[i] is 60000 / rr[i], so the two lists must keep
        // the same length.
        std::vector<double> rr;
        std::vector<double> rates;
        double bpm = 0;
    };
    static Series series() {
        Series s;
        for (int i = 0; i < 120; ++i) {
            // Two sine waves, 8 and 25 beats long, swing around 850 ms and keep every interval
            // between 795 and 905. At i = 2 the first wave peaks: 850 + 40 + 7.2 gives about 897
            // ms, a rate of about 67. The series has no randomness, so a failure can be repeated.
            const double rr = 850 + 40 * std::sin(2 * M_PI * i / 8.0) + 15 * std::sin(2 * M_PI * i / 25.0);
            s.rr.push_back(rr);
            s.rates.push_back(60000 / rr);
        }
        s.bpm = 70;
        return s;
    }
    // Gathers what a stream emits until the main loop has nothing left to do. A stream that has
    // not completed by then fails the test, but the values seen so far are still returned.
    template <class T> static std::vector<T> collect(const Rx::Observable<T>& stream) {
        std::vector<T> values;
        bool completed = false;
        auto subscription = stream.subscribe([&](const T& v) { values.push_back(v); }, {},
                                             [&] { completed = true; });
        Foundation::RunLoop::main().runUntilIdle();
        EXPECT_TRUE(completed);
        return values;
    }
};

TEST_F(HealthMonitorServiceTest, ConstructionOpensTheStoreAndStartsEmpty) {
    makeService();
    EXPECT_TRUE(service->heartScores().empty());
    EXPECT_TRUE(service->readinesses().empty());
    // Exact equality holds only if the clock stands still between construction and this line.
    EXPECT_EQ(service->readinessesSelectedDate(), Foundation::Date::now());
    ASSERT_TRUE(service->cameraPreview());
    EXPECT_EQ(service->cameraPreview()->image(), nullptr);
    ASSERT_TRUE(service->hmHealthMonitor());
    EXPECT_FALSE(service->hmHealthMonitor()->isTracking());
    EXPECT_TRUE(service->recentHealthVariabilities().empty());
}

TEST_F(HealthMonitorServiceTest, RecentListsAreTheNewestFirst) {
    makeService();
    std::vector<HealthVariability> records;
    for (int i = 0; i < 10; ++i)
        records.push_back(storedRecord("m" + std::to_string(i), Foundation::Date{740000000.0 + i * 60}));
    // Saved out of date order, so the list can come back as m7, m4, m1 only if it is sorted by
    // date and not by order of saving.
    save({records[4], records[1], records[7]});
    auto recent = service->recentHealthVariabilities();
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent[0].id, "m7");
    EXPECT_EQ(recent[1].id, "m4");
    EXPECT_EQ(recent[2].id, "m1");

    // Three of these ten are already stored. Seven distinct entries from m9 down to m3 show the
    // cap of seven, and that saving an id again does not list it twice.
    save(records);
    recent = service->recentHealthVariabilities();
    ASSERT_EQ(recent.size(), 7u);
    EXPECT_EQ(recent.front().id, "m9");
    EXPECT_EQ(recent.back().id, "m3");
    const auto eight = service->recentEightHealthVariabilities();
    ASSERT_EQ(eight.size(), 8u);
    EXPECT_EQ(eight.back().id, "m2");
}

TEST_F(HealthMonitorServiceTest, StoredUserProfileDefaultsTo40AndMale) {
    makeService();
    using G = HMHealthVariability::Profile::Gender;
    // No user has been saved yet, so this reads the fallback. The same service gives 25 and female
    // after the save below, so the profile must be read at each call and not kept from
    // construction.
    auto profile = service->storedUserProfile();
    EXPECT_EQ(profile.age, 40);
    EXPECT_EQ(profile.gender, G::male);

    VitaluneUser user;
    user.age = 25;
    user.gender = Gender::female;
    ASSERT_TRUE(userService->save(user));
    profile = service->storedUserProfile();
    EXPECT_EQ(profile.age, 25);
    EXPECT_EQ(profile.gender, G::female);
}

TEST_F(HealthMonitorServiceTest, EngineSettingsCarryTheRemoteLimitOr15000) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> remote;
        double expected;
    };
    const Case cases[] = {{"absent", std::nullopt, 15000.0}, {"remote", 20000, 20000.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The remote limit goes in through makeService, so each case needs its own launch and
        // service.
        launch();
        makeService({std::nullopt, c.remote});
        EXPECT_EQ(service->hmMediaSourceSettings().hrvMaxFrequencyAbsoluteTotal, c.expected);
    }
}

TEST_F(HealthMonitorServiceTest, AnalyzeGivesAnUnsyncedCameraRecordWithTheEngineIdentity) {
    makeService({std::nullopt, 20000});
    const auto s = series();
    const auto results = collect(service->analyze(s.rr, s.rates, s.bpm));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    const auto& record = *results[0];
    EXPECT_FALSE(record.id.empty());
    EXPECT_FALSE(record.isSyncedWithBack);
    EXPECT_EQ(record.source.monitor, Monitor::ppg);
    // A tolerance of two milliseconds lets a date rounded to whole milliseconds pass.
    EXPECT_NEAR(record.date.timeIntervalSinceReferenceDate,
                Foundation::Date::now().timeIntervalSinceReferenceDate, 0.002);
    // Recomputed with the remote limit of 20000, so an analysis that used the default of 15000
    // would show up wherever the limit affects the energy.
    EXPECT_EQ(record.bio.energy, service->hmHealthMonitor()->calculateEnergy(
                                     record.spectral.frequency.absolute.total, {20000.0}));
    EXPECT_EQ(record.bpm.rrIntervals.size(), s.rr.size());

    // Failure is a value here: the stream still emits one element, an empty optional, and then
    // completes.
    const auto failed = collect(service->analyze({800}, {75}, 75));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_FALSE(failed[0]) << "a series too short to analyse";
}

TEST_F(HealthMonitorServiceTest, AnalyzeItemKeepsTheCallersIdentityWithTheHealthSource) {
    makeService();
    const auto s = series();
    // The fraction .125 has an exact binary form, and the date is not the present, so a record
    // stamped with the current time would fail the equality check.
    const Foundation::Date date{739000000.125};
    const auto record = service->analyzeItem("hk-7", date, s.rr, s.rates, s.bpm, 48.5);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id, "hk-7");
    EXPECT_EQ(record->date, date);
    EXPECT_EQ(record->source.monitor, Monitor::healthKit);
    EXPECT_FALSE(record->isSyncedWithBack);

    std::optional<HealthVariability> streamed;
    bool onBackground = false;
    auto subscription = service->analyzeItemStream("hk-8", date, s.rr, s.rates, s.bpm, std::nullopt)
                            .subscribe([&](const std::optional<HealthVariability>& value) {
                                streamed = value;
                                // Noted inside the callback, since the current queue can only be
                                // told while the callback runs.
                                onBackground = Async::backgroundQueue().isCurrent();
                            });
    EXPECT_FALSE(streamed) << "computed later, on the background queue";
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_TRUE(streamed);
    EXPECT_EQ(streamed->id, "hk-8");
    EXPECT_TRUE(onBackground);
}

TEST_F(HealthMonitorServiceTest, TotalPowerIsWithinTheLimitOnlyWhenFiniteAndNotAbove) {
    makeService();
    struct Case {
        double total;
        bool within;
    };
    // The limit is the default 15000. A fraction above it still counts as within, so 15000.9
    // passes and 15001.0 does not. There is no lower bound for finite values, yet negative
    // infinity is refused. 1e300 is finite but far beyond any 64-bit integer, so it must not reach
    // an unchecked conversion.
    const Case cases[] = {{15000.9, true},
                          {15000.0, true},
                          {15001.0, false},
                          {-3, true},
                          {std::numeric_limits<double>::quiet_NaN(), false},
                          {std::numeric_limits<double>::infinity(), false},
                          {-std::numeric_limits<double>::infinity(), false},
                          {1e300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(service->isWithinMaxTotalPower(storedRecord("m", {}, 33, c.total)), c.within);
    }
}

TEST_F(HealthMonitorServiceTest, InterpretationUsesTheStoredProfile) {
    makeService();
    const auto record = storedRecord("m1", Foundation::Date{740000000});
    const auto engine = service->hmHealthMonitor();
    // The engine is called directly with the fallback profile and limit. No user was saved, so the
    // service has to arrive at the same inputs by itself.
    const auto direct = engine->interpret(HMHealthMonitor::InterpretationType::bpm,
                                          engineRecord(record), {40, HMHealthVariability::Profile::Gender::male},
                                          {15000});
    const auto viaService = service->interpret(HealthMonitor::InterpretationType::bpm, record);
    EXPECT_EQ(viaService.title, direct.title);
    EXPECT_EQ(viaService.interpretation, direct.interpretation);
    EXPECT_EQ(viaService.range.first, direct.range.first);
}

TEST_F(HealthMonitorServiceTest, ReadinessModeOffLeavesReadinessAloneButStillUploads) {
    // The empty string stands for a mode that is absent; it becomes nullopt when the service is
    // built.
    for (const auto* mode : {"off", ""}) {
        SCOPED_TRACE(mode);
        launch();
        makeService({*mode ? std::optional<std::string>(mode) : std::nullopt, {}});
        signIn("u1");
        // Counted relative to this point, so requests from the earlier round cannot upset the
        // check.
        const auto before = requests("POST").size();
        save(storedRecord("m1", Foundation::Date::now().addingTimeInterval(-60)));
        settle([&] { return requests("POST").size() > before; });
        EXPECT_TRUE(service->readinesses().empty());
        EXPECT_FALSE(accuracyInfo(*Foundation::UserDefaults::standard(), "readinessLastAccuracyInfo"));
        EXPECT_EQ(requests("POST").size(), before + 1);
    }
}

} // namespace HealthMonitorServiceTesting
