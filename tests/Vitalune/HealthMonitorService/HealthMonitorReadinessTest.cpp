/*
 * Checks what the service derives from stored measurements: heart scores, the half-hourly
 * readiness timeline, the list up to a given day, and the accuracy record kept in UserDefaults. A
 * test makes the service, saves records at local Berlin times, calls an update and reads the
 * result back. Accuracy draws on random values, so those tests mostly pin the source with
 * fixRandom, which needs the service to exist already. Where launch() opens a loop pass, the
 * expectations count on nothing being left from the pass before.
 */
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include "ServiceTestSupport.hpp"
#include "Vitalune/Services/HealthMonitor/HealthVariability+EngineRecord.hpp"
#include "Vitalune/Services/HealthMonitor/UserDefaults+AccuracyInfo.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/TimeZone.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HealthMonitorReadinessTesting {

using Foundation::Date;
using ServiceTesting::storedRecord;
using HeartScore = HealthMonitor::Service::HeartScore;

class HealthMonitorReadinessTest : public ServiceTesting::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
    }
    // Reads the parts in the current calendar, so it must be called after the zone is set. The
    // result is dereferenced unchecked: pass only dates that exist.
    static Date at(int year, int month, int day, int hour, int minute = 0) {
        return *Foundation::Calendar::current().date(
            Foundation::DateComponents{year, month, day, hour, minute});
    }
    static std::optional<AccuracyInfo> storedAccuracy() {
        return accuracyInfo(*Foundation::UserDefaults::standard(), "readinessLastAccuracyInfo");
    }
    // A failed ASSERT leaves only this helper; the failure is recorded, but the calling test runs
    // on.
    static void storeAccuracy(const AccuracyInfo& info) {
        ASSERT_TRUE(storeAccuracyInfo(*Foundation::UserDefaults::standard(), info));
    }
    // Every random value at the same place in its interval (0 the lower end, 1 the upper).
    void fixRandom(double fraction) {
        // Notes the bounds of each request before answering, so that a test can also tell whether
        // anything was drawn at all. For bounds 5 and 7, a fraction of 0 gives 5 and 1 gives 7.
        service->setRandomSource([this, fraction](double a, double b) {
            random.asked.emplace_back(a, b);
            return a + fraction * (b - a);
        });
    }
};

TEST_F(HealthMonitorReadinessTest, HeartScoreChangesAreReportedByTheLastScore) {
    const std::vector<HeartScore> empty;
    const std::vector<HeartScore> ending72{{Date{1}, 70}, {Date{2}, 72}};
    const std::vector<HeartScore> again72{{Date{3}, 72}};
    const std::vector<HeartScore> ending75{{Date{1}, 72}, {Date{2}, 75}};
    using S = HealthMonitor::Service;
    // Only the value of the last entry counts: ending72 and again72 differ in length and dates but
    // both end in 72, so nothing changed. Going from some scores to none is a change, while none
    // to none is not.
    EXPECT_FALSE(S::isHeartScoreChange(empty, empty));
    EXPECT_TRUE(S::isHeartScoreChange(empty, ending72));
    EXPECT_FALSE(S::isHeartScoreChange(ending72, again72));
    EXPECT_TRUE(S::isHeartScoreChange(ending72, ending75));
    EXPECT_TRUE(S::isHeartScoreChange(ending72, empty));
}

TEST_F(HealthMonitorReadinessTest, HeartScoresNeedThreeMeasurementsAndKeepTheLastList) {
    makeService();
    // Two measurements are one short of the minimum, so nothing is returned, kept or reported.
    save({storedRecord("m1", at(2024, 6, 1, 9)), storedRecord("m2", at(2024, 6, 2, 9))});
    EXPECT_TRUE(service->updateHeartScores().empty());
    EXPECT_TRUE(service->heartScores().empty());
    EXPECT_EQ(linesContaining("Heart_score_calculated"), 0);

    save(storedRecord("m3", at(2024, 6, 3, 9)));
    const auto scores = service->updateHeartScores();
    // measurementsUpTo lists the newest first and the engine is given the oldest first; inserting
    // each record at the front reverses the order.
    std::vector<HMHealthVariability> oldestFirst;
    for (const auto& item : service->measurementsUpTo(std::nullopt))
        oldestFirst.insert(oldestFirst.begin(), engineRecord(item));
    const auto expected = service->hmHealthMonitor()->calculateHeartScores(
        oldestFirst, 7, 3, service->storedUserProfile());
    EXPECT_EQ(scores, expected);
    EXPECT_EQ(service->heartScores(), expected);
    EXPECT_EQ(linesContaining("Heart_score_calculated"), expected.empty() ? 0 : 1);

    EXPECT_EQ(service->updateHeartScores(), expected);
    EXPECT_EQ(linesContaining("Heart_score_calculated"), expected.empty() ? 0 : 1)
        << "an unchanged score is not reported again";

    // A stored count of 4 asks for four; too few keeps the previous list.
    Foundation::UserDefaults::standard()->set(std::int64_t{4}, "heartAgeMeasurementCount");
    // The returned list and the kept one part ways here: the call gives an empty list, while
    // heartScores() still holds the result from three measurements.
    EXPECT_TRUE(service->updateHeartScores().empty());
    EXPECT_EQ(service->heartScores(), expected);
}

// The scores are made again whenever what they are made from changed: the stored measurements
// (a new one, a deletion) or the person; each time they are what the engine makes of the
// whole history.
TEST_F(HealthMonitorReadinessTest, HeartScoresFollowTheStoredMeasurementsAndThePerson) {
    makeService();
    // Reads the store and the profile anew at each call, so it has to be called after the change
    // under test. It goes straight to the engine and thus shows up an update that hands back
    // outdated scores.
    const auto fresh = [&] {
        std::vector<HMHealthVariability> oldestFirst;
        for (const auto& item : service->measurementsUpTo(std::nullopt))
            oldestFirst.insert(oldestFirst.begin(), engineRecord(item));
        return service->hmHealthMonitor()->calculateHeartScores(oldestFirst, 7, 3,
                                                                service->storedUserProfile());
    };
    // An RMSSD of 60 ms scores by the person's gender (the scale turns at 80 ms for a man, at 70
    // for a woman).
    const auto record = [](std::string id, Date date, double rmssd, double sdnn) {
        auto made = storedRecord(std::move(id), date);
        made.statistical.rmssd = rmssd;
        made.statistical.sdnn = sdnn;
        return made;
    };
    save({record("m1", at(2024, 6, 1, 9), 60, 55), record("m2", at(2024, 6, 2, 9), 60, 55),
          record("m3", at(2024, 6, 3, 9), 60, 55)});
    const auto first = service->updateHeartScores();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, fresh());

    // Values far below the 60 and 55 of the first three, so that the scores have to move.
    save(record("m4", at(2024, 6, 4, 9), 10, 25));
    const auto afterNew = service->updateHeartScores();
    EXPECT_EQ(afterNew, fresh());
    EXPECT_NE(afterNew, first) << "a new measurement changes the scores";

    VitaluneUser user;
    user.age = 40;
    user.gender = Gender::female;
    ASSERT_TRUE(userService->save(user));
    const auto older = service->updateHeartScores();
    EXPECT_EQ(older, fresh());
    EXPECT_NE(older, afterNew) << "another age changes the scores";

    ASSERT_TRUE(service->storageService()->deleteHealthVariability("m4"));
    // Lets work queued by the deletion finish before the scores are asked for again.
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(service->updateHeartScores(), fresh());
}

TEST_F(HealthMonitorReadinessTest, TimelineKeepsTheNewestOfEachHalfHourInTheWindow) {
    makeService();
    const auto day = at(2024, 6, 10, 18);
    // 9:05 and 9:20 share the half hour from 9:00, so only the newer survives. The window opens at
    // midnight on 9 June, and its first hour is skipped: 0:30 falls out, 1:30 stays.
    const std::vector<HMHealthVariability> newestFirst{
        engineRecord(storedRecord("today-b", at(2024, 6, 10, 9, 20), 40)),
        engineRecord(storedRecord("today-a", at(2024, 6, 10, 9, 5), 20)),
        engineRecord(storedRecord("yesterday-late", at(2024, 6, 9, 1, 30), 30)),
        engineRecord(storedRecord("yesterday-early", at(2024, 6, 9, 0, 30), 30)),
    };
    const HMMediaSourceSettings settings{15000};
    const auto timeline = service->readinessTimeline(newestFirst, settings, day, 1, 30);
    ASSERT_EQ(timeline.size(), 2u);
    EXPECT_EQ(timeline[0].date, at(2024, 6, 10, 9, 20)) << "the later of one half hour";
    EXPECT_EQ(timeline[1].date, at(2024, 6, 9, 1, 30))
        << "the first hour after the window start is left out";
    const double energy = service->hmHealthMonitor()->calculateEnergy(3000.5, settings);
    // Readiness is the mean of the energy and 100 minus the 40 given to today-b. The 20 of today-a
    // would give a higher value, so this also proves which of the two was kept.
    EXPECT_DOUBLE_EQ(timeline[0].readiness, (energy + 100 - 40) * 0.5);

    const std::vector<HMHealthVariability> todayOnly(newestFirst.begin(), newestFirst.begin() + 2);
    EXPECT_EQ(service->readinessTimeline(todayOnly, settings, day, 1, 30).size(), 1u);

    // An older day decides the window: everything from the start of its day plus an hour.
    const std::vector<HMHealthVariability> withOlder{
        newestFirst[0], engineRecord(storedRecord("older", at(2024, 6, 5, 12), 30))};
    EXPECT_EQ(service->readinessTimeline(withOlder, settings, day, 1, 30).size(), 2u);
}

TEST_F(HealthMonitorReadinessTest, MeasurementsUpToADayEndWithThatDay) {
    makeService();
    save({storedRecord("a", at(2024, 6, 1, 9)), storedRecord("b", at(2024, 6, 2, 23, 59)),
          storedRecord("c", at(2024, 6, 3, 0, 1))});
    // The time of day does not matter: asking at 8:00 still brings in 23:59 of that day, while
    // 0:01 of the next stays out. The newest comes first, and nullopt sets no upper limit.
    const auto upTo = service->measurementsUpTo(at(2024, 6, 2, 8));
    ASSERT_EQ(upTo.size(), 2u);
    EXPECT_EQ(upTo[0].id, "b");
    EXPECT_EQ(upTo[1].id, "a");
    EXPECT_EQ(service->measurementsUpTo(std::nullopt).size(), 3u);
}

// Days of 23 and 25 hours end at the next local midnight, not 24 hours after their start.
TEST_F(HealthMonitorReadinessTest, MeasurementsUpToAClockChangeDayEndAtTheNextMidnight) {
    makeService();
    // In Berlin 31 March 2024 has 23 hours, so midnight plus 24 hours would be 1:00 on 1 April and
    // wrongly let in the record of 0:10. 27 October has 25, so the same sum would end at 23:00 and
    // lose the one of 23:50.
    save({storedRecord("spring-late", at(2024, 3, 31, 23, 30)),
          storedRecord("spring-next", at(2024, 4, 1, 0, 10)),
          storedRecord("autumn-late", at(2024, 10, 27, 23, 50)),
          storedRecord("autumn-next", at(2024, 10, 28, 0, 5))});
    const auto ids = [&](Date day) {
        std::vector<std::string> out;
        for (const auto& item : service->measurementsUpTo(day))
            out.push_back(item.id);
        return out;
    };
    using Ids = std::vector<std::string>;
    EXPECT_EQ(ids(at(2024, 3, 31, 12)), Ids{"spring-late"});
    // Midnight belongs to the day it begins, so asking at 0:00 on 1 April includes the record made
    // ten minutes later.
    EXPECT_EQ(ids(at(2024, 4, 1, 0)), (Ids{"spring-next", "spring-late"}));
    EXPECT_EQ(ids(at(2024, 10, 26, 23, 55)), (Ids{"spring-next", "spring-late"}));
    EXPECT_EQ(ids(at(2024, 10, 27, 1)), (Ids{"autumn-late", "spring-next", "spring-late"}));
    EXPECT_EQ(ids(at(2024, 10, 28, 0)).size(), 4u);
    EXPECT_EQ(ids(at(2024, 3, 30, 12)), Ids{});
}

TEST_F(HealthMonitorReadinessTest, FirstAccuracyOfOneMeasurementIsFrom52To60) {
    // The two fractions put every draw at its lower and then its upper end, which pins both limits
    // of the result exactly.
    for (const double fraction : {0.0, 1.0}) {
        SCOPED_TRACE(fraction);
        launch();
        makeService();
        fixRandom(fraction);
        save(storedRecord("m1", at(2024, 6, 1, 9)));
        service->updateAccuracyInfo();
        const auto info = storedAccuracy();
        ASSERT_TRUE(info);
        // The first value is a base from 47 to 53 plus a growth from 5 to 7: 47 + 5 = 52 at the
        // low end and 53 + 7 = 60 at the high end.
        EXPECT_DOUBLE_EQ(info->accuracy, fraction == 0 ? 52.0 : 60.0);
        EXPECT_EQ(info->daysCountWithoutInterruption, 1);
        // The record carries the date of the measurement, not the moment of the update.
        EXPECT_EQ(info->date, at(2024, 6, 1, 9));
    }
    // The seeded source stays inside the same bounds.
    launch();
    makeService();
    save(storedRecord("m1", at(2024, 6, 1, 9)));
    service->updateAccuracyInfo();
    EXPECT_GE(storedAccuracy()->accuracy, 52.0);
    EXPECT_LE(storedAccuracy()->accuracy, 60.0);
}

TEST_F(HealthMonitorReadinessTest, ANightBefore5CountsForThePreviousDay) {
    makeService();
    fixRandom(0);
    // 2:00 on 2 June still counts as 1 June, so both records fall on one day although their
    // calendar dates differ.
    save({storedRecord("evening", at(2024, 6, 1, 23)), storedRecord("night", at(2024, 6, 2, 2))});
    service->updateAccuracyInfo();
    const auto info = storedAccuracy();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->daysCountWithoutInterruption, 1);
    EXPECT_DOUBLE_EQ(info->accuracy, 47 + 5 + 5) << "both add growth; the run stays one day";
}

TEST_F(HealthMonitorReadinessTest, AFourDayGapRestartsTheRunAndLowersAccuracy) {
    for (const double fraction : {0.0, 1.0}) {
        SCOPED_TRACE(fraction);
        launch();
        makeService();
        fixRandom(fraction);
        // The stored date equals that of the record "old", which therefore counts as already
        // included; only "new" changes the figures.
        storeAccuracy({at(2024, 6, 1, 12), 80, 3});
        save({storedRecord("old", at(2024, 6, 1, 12)), storedRecord("new", at(2024, 6, 5, 12))});
        service->updateAccuracyInfo();
        const auto info = storedAccuracy();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->daysCountWithoutInterruption, 1);
        // A restart takes off a draw times the gap times 0.33: 9.5 x 4 x 0.33 = 12.54 at the low
        // end and 10.5 x 4 x 0.33 = 13.86 at the high end. With the growth added, 80 ends at 72.46
        // or 73.14.
        const double lowered = fraction == 0 ? 12.54 : 13.86;
        const double growth = fraction == 0 ? 5 : 7;
        EXPECT_NEAR(info->accuracy, 80 - lowered + growth, 1e-9);
        EXPECT_EQ(info->date, at(2024, 6, 5, 12));
    }
}

TEST_F(HealthMonitorReadinessTest, AGapOfThreeDaysRestartsTheRunAndShorterOnesLengthenIt) {
    struct Case {
        const char* name;
        int day; // of June 2024, local time
        int hour;
        int minute;
        std::int64_t days;
        double accuracy;
    };
    // The run so far: three days, 80 % on 1 June at noon. With every random value at its low end
    // the growth is 5 and a restart lowers accuracy by 9.5 x gap x 0.33.
    const double restarted = 80 - 9.5 * 3 * 0.33 + 5;
    // The gap is counted in days that begin at 5:00, not in elapsed hours. From noon on 1 June to
    // 5:00 on 4 June is only 65 hours, yet it makes three days and restarts the run; one minute
    // earlier still belongs to 3 June, two days on, and lengthens it. A two-day gap adds one day
    // to the run, not two.
    const Case cases[] = {
        {"same day: the run stays", 1, 18, 0, 3, 85},
        {"next day lengthens", 2, 12, 0, 4, 85},
        {"two days lengthen", 3, 12, 0, 4, 85},
        {"three days restart", 4, 12, 0, 1, restarted},
        {"before 5 on the fourth is still two days", 4, 4, 59, 4, 85},
        {"5 on the fourth is three days", 4, 5, 0, 1, restarted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch();
        // Set again after the launch, because the cases around 5:00 depend on the local hour.
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
        makeService();
        fixRandom(0);
        storeAccuracy({at(2024, 6, 1, 12), 80, 3});
        save({storedRecord("old", at(2024, 6, 1, 12)),
              storedRecord("new", at(2024, 6, c.day, c.hour, c.minute))});
        service->updateAccuracyInfo();
        const auto info = storedAccuracy();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->daysCountWithoutInterruption, c.days);
        EXPECT_NEAR(info->accuracy, c.accuracy, 1e-9);
    }
}

TEST_F(HealthMonitorReadinessTest, AccuracyStaysWithinItsBounds) {
    struct Case {
        const char* name;
        double base;
        std::int64_t days;
        int gapDays;
        double fraction;
        double expected;
    };
    // The limits apply after growth and lowering. 99 + 5 = 104 reaches 100 and is replaced by a
    // draw from 96 to 100. 52 after ten days loses 31.35 and gains 5, which leaves 25.65; being
    // under 50, it is replaced by a draw from 47 to 53.
    const Case cases[] = {
        {"100 or more falls back, low end", 99, 5, 1, 0, 96},
        {"100 or more falls back, high end", 99, 5, 1, 1, 100},
        {"50 or less is lifted, low end", 52, 5, 10, 0, 47},
        {"50 or less is lifted, high end", 52, 5, 10, 1, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch();
        makeService();
        fixRandom(c.fraction);
        storeAccuracy({at(2024, 6, 1, 12), c.base, c.days});
        save({storedRecord("old", at(2024, 6, 1, 12)),
              storedRecord("new", at(2024, 6, 1 + c.gapDays, 12))});
        service->updateAccuracyInfo();
        EXPECT_DOUBLE_EQ(storedAccuracy()->accuracy, c.expected);
    }
}

TEST_F(HealthMonitorReadinessTest, ASecondRunWithoutANewMeasurementWritesNothing) {
    makeService();
    save({storedRecord("a", at(2024, 6, 1, 9)), storedRecord("b", at(2024, 6, 2, 9))});
    service->updateAccuracyInfo();
    const auto first = storedAccuracy();
    ASSERT_TRUE(first);
    // Forgets the draws of the first run, so that an empty list afterwards proves the second made
    // none.
    random.asked.clear();
    service->updateAccuracyInfo();
    EXPECT_EQ(storedAccuracy(), first);
    EXPECT_TRUE(random.asked.empty());

    // Deleting the newest measurement rebuilds the record from the rest.
    EXPECT_TRUE(service->storageService()->deleteHealthVariability("b"));
    settle();
    service->updateAccuracyInfo();
    // Date and run length both go back to what the remaining measurement alone gives; with "b" the
    // run had covered two days.
    EXPECT_EQ(storedAccuracy()->date, at(2024, 6, 1, 9));
    EXPECT_EQ(storedAccuracy()->daysCountWithoutInterruption, 1);
}

TEST_F(HealthMonitorReadinessTest, AnAnalysedSavedMeasurementIsCountedOnceAcrossALaunch) {
    makeService({"card", {}});
    std::vector<double> rr, rates;
    // 120 intervals swinging between about 810 and 890 ms, each with its matching rate, from about
    // 67 to 74 beats a minute.
    for (int i = 0; i < 120; ++i) {
        rr.push_back(850 + 40 * std::sin(i * 0.8));
        rates.push_back(60000 / rr.back());
    }
    auto& clock = Foundation::Process::current().clock();
    // Moves the clock by a fraction of a millisecond, so that a date cut in one place and left
    // whole in another would fail the exact comparisons below.
    clock.setReferenceTime(clock.referenceTime() + 0.0004567);
    std::optional<HealthVariability> record;
    // The subscription is held in a variable so that it is still alive when settle() lets the
    // result arrive.
    auto subscription = service->analyze(rr, rates, 70).subscribe(
        [&](const std::optional<HealthVariability>& value) { record = value; });
    settle();
    ASSERT_TRUE(record);
    save(*record);
    // No update is called here: saving the analysed record has already produced the accuracy
    // record.
    const auto counted = storedAccuracy();
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->date, record->date);
    ASSERT_FALSE(service->readinesses().empty());
    EXPECT_EQ(service->readinesses().front().date, record->date);

    // This launch keeps the stored data. The accuracy date must match the reloaded measurement to
    // the last digit, or the update would take it for a new one, count it again and draw new
    // random values.
    launch(true);
    makeService({"card", {}});
    random.asked.clear();
    service->updateAccuracyInfo();
    EXPECT_EQ(storedAccuracy(), counted) << "the stored date equals the reloaded one exactly";
    EXPECT_TRUE(random.asked.empty());
}

} // namespace HealthMonitorReadinessTesting
