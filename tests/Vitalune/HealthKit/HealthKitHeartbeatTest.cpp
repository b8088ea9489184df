/*
 * Checks how beat times become heart rates, and the request windows and display texts around them.
 * The reader builds two candidate lists, one per unbroken run and one running from the start of
 * the series, and hands on the one that varies less. Steps of 0.75 s make each rate exactly 80, so
 * the length of the result reveals which list was chosen. Later tests cover the accepted range of
 * rates and a stored series read in one go.
 */
#include "Foundation/Process.hpp"
#include "Vitalune/Services/HealthKit/HealthKitHeartbeat.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A beat's time counts in seconds from the start of the series; `gap` marks a beat that follows a
// break, so the time since the beat before it gives no rate.
struct Beat {
    double t;
    bool gap;
};

// The last beat goes to finish and the others to add, in time order. The list must not be empty,
// as back() is undefined then.
std::vector<double> read(const std::vector<Beat>& beats) {
    HealthKitHeartbeatReader reader;
    for (std::size_t i = 0; i + 1 < beats.size(); ++i) reader.add(beats[i].t, beats[i].gap);
    return reader.finish(beats.back().t, beats.back().gap);
}

std::vector<Beat> steps(int count, double from) {
    std::vector<Beat> beats;
    // 0.75 has an exact binary form, so 60 / 0.75 gives 80 without rounding error and the lists
    // can be compared for equality.
    for (int i = 0; i < count; ++i) beats.push_back({from + 0.75 * i, false});
    return beats;
}

std::vector<Beat> operator+(std::vector<Beat> a, const std::vector<Beat>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(HealthKitHeartbeatReaderTest, WorkedTableWithExactSteps) {
    struct Case {
        const char* name;
        std::vector<Beat> beats;
        std::vector<double> chosen;
    };
    // Starting at 0, the first running rate is 60 / 0, which is infinite. Starting at 0.75 it is
    // 80, so the running list has 45 values against 44 per run; the expected 44 shows that a tie
    // goes to the per-run list.
    const std::vector<Case> cases{
        {"45 beats from 0: the infinite first running rate makes per-run win", steps(45, 0), std::vector<double>(44, 80)},
        {"41 beats from 0", steps(41, 0), std::vector<double>(40, 80)},
        {"40 beats from 0", steps(40, 0), std::vector<double>(39, 80)},
        {"45 beats from 0.75: equal deviations choose per-run", steps(45, 0.75), std::vector<double>(44, 80)},
        {"a one-beat run spanning a gap: the running list wins",
         std::vector<Beat>{{0.75, false}, {5.0, true}} + steps(44, 5.75), std::vector<double>(45, 80)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.beats), c.chosen) << c.name;
    }
    // 0, 0.75, 1.5; gap at 5.0; 44 beats from 5.75: per-run 2 x 80 then 43 x 80 = 45 values.
    EXPECT_EQ(read(steps(3, 0) + std::vector<Beat>{{5.0, true}} + steps(44, 5.75)), std::vector<double>(45, 80));
    // Intervals are in milliseconds, 60000 divided by the rate: 75 gives 800 and 80 gives 750.
    HealthKitHeartbeat heartbeat{"A", {}, std::nullopt, {75, 80}};
    EXPECT_EQ(heartbeat.rrIntervals(), (std::vector<double>{800, 750}));
}

TEST(HealthKitHeartbeatPeriodTest, WindowsEndNow) {
    Foundation::Process::launch();
    const auto now = Foundation::Date::now();
    using Request = HealthKitService::HeartbeatPeriodRequest;
    // A window of N days spans N - 1 times 86400 s, as today counts as one of them: 3 days give
    // 172800.
    const std::vector<std::pair<Request, double>> cases{
        {Request::last3Days(), 172800}, {Request::last7Days(), 518400},
        {Request::last30Days(), 2505600}, {Request::last100Days(), 8553600}};
    for (const auto& [request, span] : cases) {
        const auto [start, end] = request.dateRange();
        EXPECT_EQ(end, now);
        EXPECT_EQ(end.timeIntervalSince(start), span);
    }
    // A custom date may lie on either side of now; the earlier of the two becomes the start, so
    // the range never runs backwards.
    const auto future = now.addingTimeInterval(3600);
    EXPECT_EQ(Request::custom(future).dateRange(), std::make_pair(now, future));
    EXPECT_EQ(Request::custom(now.addingTimeInterval(-60)).dateRange(), std::make_pair(now.addingTimeInterval(-60), now));
    EXPECT_EQ(connectButtonTitle(HealthKitPermission::notDetermined), "common_words_continue");
    EXPECT_EQ(connectButtonTitle(HealthKitPermission::denied), "camera_open_settings");
    EXPECT_EQ(HealthKitService::weightText(154.3235835294143), "154");
    EXPECT_EQ(HealthKitService::weightText(std::nan("")), "0");
    EXPECT_EQ(HealthKitService::heightText(5.905511811023622), "5.905511811023622");
    EXPECT_EQ(HealthKitService::heightText(6), "6.0");
    // The checks above are EXPECTs, which go on after a failure, so this line is still reached; an
    // ASSERT would return and leave the process launched.
    Foundation::Process::terminate();
}

TEST(HealthKitWeightTextTest, PoundsRoundHalvesAwayFromZeroAndNoNumberGivesZero) {
    struct Case {
        const char* name;
        double pounds;
        const char* text;
    };
    // Rounding halves to even would give 150 and -2 for the two half cases. Values that fit no
    // integer, infinity included, must be caught before the conversion and give "0".
    const Case cases[] = {{"70 kg", 154.3235835294143, "154"},
                          {"a half up", 150.5, "151"},
                          {"a half below zero", -2.5, "-3"},
                          {"infinite", INFINITY, "0"},
                          {"beyond any integer", 1e300, "0"},
                          {"far below zero", -1e300, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HealthKitService::weightText(c.pounds), c.text);
    }
}

} // namespace

namespace {

// A heart beats at 20 to 300 bpm: rates outside, or no rate at all, are none a series may hand on.
TEST(HealthKitHeartbeatRates, OnlyRatesAHeartBeatsAt) {
    // Both bounds, 20 and 300, are accepted, and one rate outside them refuses the whole series.
    // NaN fails every comparison, so a test written as "below 20 or above 300" would let it
    // through. An empty list has nothing to refuse.
    const struct {
        std::vector<double> rates;
        bool heart;
    } cases[] = {
        {{}, true},
        {{20, 75, 300}, true},
        {{60.0 / 0.2000000000000001}, true}, // 200 ms as two beat times round it
        {{75, 19.9}, false},
        {{75, 300.5}, false},
        {{759.5}, false},
        {{std::numeric_limits<double>::infinity()}, false},
        {{std::numeric_limits<double>::quiet_NaN()}, false},
        {{-75}, false},
    };
    for (const auto& c : cases) {
        // The last rate names the case, as it is the one that decides the rows with a bad value.
        SCOPED_TRACE(c.rates.empty() ? 0.0 : c.rates.back());
        EXPECT_EQ(areHeartRates(c.rates), c.heart);
    }
}

// A stored series reads as its query answers it: runs parted at the gap, per-run rates chosen
// (the running rates start 60 / 0.5 s from the series' start and vary more).
TEST(HealthKitHeartbeatRates, AStoredSeriesReadsAsItsQueryAnswersIt) {
    // The first run gives 60 / 0.75 = 80 twice. The gap beat at 9.0 opens no interval in the
    // per-run list, so the second run gives just 60 / 0.8 = 75 from 9.8 to 10.6, three rates in
    // all.
    const auto rates = heartbeatRates({{0.5, false}, {1.25, false}, {2.0, false}, {9.0, true}, {9.8, false}, {10.6, false}});
    const std::vector<double> expected{80, 80, 75};
    ASSERT_EQ(rates.size(), expected.size());
    // Times such as 9.8 and 10.6 have no exact binary form, so their difference is only close to
    // 0.8 and the rates need a tolerance.
    for (std::size_t i = 0; i < rates.size(); ++i) EXPECT_NEAR(rates[i], expected[i], 1e-9);
    EXPECT_TRUE(heartbeatRates({}).empty());
}

} // namespace
