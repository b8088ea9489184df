/*
 * Runs StatisticalService over short series whose statistics can be worked out by hand, then over
 * two longer series with reference figures. The same intervals are often analysed for both
 * sources, because a ppg series has its larger RMSSD and SDNN reduced and its pNN50 counted over
 * fewer pairs, while a healthKit series keeps the raw figures. Edge cases fix what equal
 * intervals, a single interval and no intervals give.
 */
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+StatisticalService.hpp"

#include "AnalysisTestSupport.hpp"

#include <cmath>

using HMHealthMonitor::Private::AnalyzerService;
using Monitor = HMHealthVariability::Source::Monitor;

namespace {

AnalyzerService::StatisticalService::Result stats(const std::vector<double>& rr, Monitor source) {
    const auto result = AnalyzerService::StatisticalService().analyze(rr, source);
    // A missing result is recorded as a failure and replaced by a default one, so the caller's
    // comparisons go on without reading an empty optional.
    EXPECT_TRUE(result.has_value());
    return result.value_or(AnalyzerService::StatisticalService::Result{});
}

} // namespace

TEST(StatisticalServiceTest, WorkedAlternatingSeriesForBothSources) {
    const std::vector<double> rr{1000, 1100, 1000, 1100};
    // Each interval lies 50 from the mean of 1050, so SDNN is sqrt(10000 / 3) = 57.735. The three
    // differences are all 100, and 3 over 4 intervals gives a pNN50 of 75.
    const auto hk = stats(rr, Monitor::healthKit);
    EXPECT_NEAR(hk.avrr, 1050, 1e-9);
    EXPECT_NEAR(hk.rmssd, 100, 1e-9);
    EXPECT_NEAR(hk.sdnn, 57.735, 1e-3);
    EXPECT_NEAR(hk.pnn50, 75, 1e-9);
    EXPECT_NEAR(hk.hrvIthleteScore, 92.103, 1e-3);
    EXPECT_NEAR(hk.hrvEliteScore, 70.916, 1e-3);
    EXPECT_NEAR(hk.cv, 5.499, 1e-3);
    EXPECT_NEAR(hk.respiratoryRate, 14.762, 1e-3);

    // The raw figures are divided: 100 / 3.6 and 57.735 / 1.75. CV follows the corrected SDNN:
    // 32.991 / 1050 is 3.142 %.
    const auto ppg = stats(rr, Monitor::ppg);
    EXPECT_NEAR(ppg.rmssd, 27.778, 1e-3);
    EXPECT_NEAR(ppg.sdnn, 32.991, 1e-3);
    EXPECT_NEAR(ppg.pnn50, 25, 1e-9);
    EXPECT_NEAR(ppg.cv, 3.142, 1e-3);
}

TEST(StatisticalServiceTest, CameraCorrectionsOfRmssdAndSdnn) {
    // Three intervals 800 - d, 800, 800 + d: raw RMSSD and raw SDNN are both d.
    struct Case {
        const char* name;
        double d;
        double rmssd;
        double sdnn;
    };
    // SDNN is corrected in two steps: 70 / 1.75 = 40 is then multiplied by 0.85, but 87.5 / 1.75 =
    // 50 by 0.5. The result therefore drops from 42.45 to 25 between 87.4 and 87.5, and the last
    // two cases hold that edge in place.
    const Case cases[] = {
        {"rmssd 22 stays, sdnn 22 is divided", 22, 22, 22 / 1.75},
        {"rmssd 36 becomes 10", 36, 10, 36 / 1.75},
        {"sdnn 15 stays", 15, 15, 15},
        {"sdnn 70 becomes 40 and then 34", 70, 70 / 3.6, 34},
        {"sdnn 87.5 becomes 50 and then 25", 87.5, 87.5 / 3.6, 25},
        {"sdnn 87.4 becomes 49.94 and then 42.45", 87.4, 87.4 / 3.6, 87.4 / 1.75 * 0.85},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> rr{800 - c.d, 800, 800 + c.d};
        const auto ppg = stats(rr, Monitor::ppg);
        EXPECT_NEAR(ppg.rmssd, c.rmssd, 1e-9);
        EXPECT_NEAR(ppg.sdnn, c.sdnn, 1e-9);
        const auto hk = stats(rr, Monitor::healthKit);
        EXPECT_NEAR(hk.rmssd, c.d, 1e-9);
        EXPECT_NEAR(hk.sdnn, c.d, 1e-9);
    }
}

TEST(StatisticalServiceTest, Pnn50CountsFiftyOrMoreOverTheIntervalCount) {
    struct Case {
        const char* name;
        std::vector<double> rr;
        Monitor source;
        double pnn50;
    };
    // With five ppg intervals the pairs starting at positions 0 and 2 count, so the value is 2 / 5
    // = 40. With four, the pair at position 2 is the last one and is skipped, which leaves 1 / 4 =
    // 25.
    const Case cases[] = {
        {"healthKit every pair", {800, 850, 800, 850}, Monitor::healthKit, 75},
        {"ppg every second pair, last pair skipped", {800, 850, 800, 850}, Monitor::ppg, 25},
        {"ppg odd count", {800, 850, 800, 850, 800}, Monitor::ppg, 40},
        {"exactly 50 counts", {800, 850}, Monitor::healthKit, 50},
        {"49.9 does not", {800, 849.9}, Monitor::healthKit, 0},
        {"one interval", {800}, Monitor::ppg, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(stats(c.rr, c.source).pnn50, c.pnn50);
    }
}

TEST(StatisticalServiceTest, RespiratoryRateWindowAndHeartRateFallback) {
    // ppg: e = rmssd / avrr * 3000. Raw RMSSD <= 22 passes uncorrected.
    struct Case {
        const char* name;
        std::vector<double> rr;
        double rate;
    };
    // The first case gives 4 / 800 * 3000 = 15. The others give 3, 5 and 7.5, which fall below the
    // window, so their rate comes from the heart rate h = 60000 / avrr.
    const Case cases[] = {
        {"e = 15 inside the window", {798, 802}, 15},
        {"e = 3: h 60 gives (16 + 15) / 2", {999.5, 1000.5}, 15.5},
        {"avrr 600: h 100 gives 22.5", {599.5, 600.5}, 22.5},
        {"avrr 400: h 150 gives 33.75", {399.5, 400.5}, 33.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(stats(c.rr, Monitor::ppg).respiratoryRate, c.rate, 1e-9);
    }
}

TEST(StatisticalServiceTest, DegenerateSeries) {
    const auto equal = stats({800, 800, 800}, Monitor::ppg);
    EXPECT_EQ(equal.rmssd, 0);
    EXPECT_EQ(equal.sdnn, 0);
    EXPECT_EQ(equal.cv, 0);
    EXPECT_TRUE(std::isinf(equal.hrvIthleteScore) && equal.hrvIthleteScore < 0);
    EXPECT_TRUE(std::isinf(equal.hrvEliteScore) && equal.hrvEliteScore < 0);

    // One interval has no differences and no spread to average, hence the NaN figures; the
    // respiratory rate still has a mean interval to work from.
    const auto single = stats({800}, Monitor::healthKit);
    EXPECT_TRUE(std::isnan(single.rmssd));
    EXPECT_TRUE(std::isnan(single.sdnn));
    EXPECT_TRUE(std::isnan(single.cv));
    EXPECT_TRUE(std::isfinite(single.respiratoryRate));

    // No index arithmetic below zero: an empty series has no statistics.
    EXPECT_FALSE(AnalyzerService::StatisticalService().analyze({}, Monitor::ppg).has_value());
}

TEST(StatisticalServiceTest, RealSeriesMatchReferenceTimeDomainValues) {
    struct Case {
        const char* file;
        std::size_t count;
        double avrr, sdnn, rmssd, pnn50;
    };
    const Case cases[] = {{"series_1.txt", 4684, 768.4383, 85.3572, 60.5235, 28.5714},
                          {"series_2.txt", 4407, 816.7316, 88.5501, 72.7001, 30.4131}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto rr = loadSeries(c.file);
        ASSERT_EQ(rr.size(), c.count);
        const auto hk = stats(rr, Monitor::healthKit);
        EXPECT_NEAR(hk.avrr, c.avrr, 1e-3);
        EXPECT_NEAR(hk.sdnn, c.sdnn, 1e-3);
        EXPECT_NEAR(hk.rmssd, c.rmssd, 1e-3);

        // The reference counts differences greater than 50 ms over the n - 1 differences; the
        // engine counts differences of 50 ms or more over the n intervals. So the engine's value is
        // the reference's rescaled by (n - 1) / n plus the exactly-50 differences over n.
        const double n = static_cast<double>(rr.size());
        double exactly50 = 0;
        for (std::size_t i = 0; i + 1 < rr.size(); ++i)
            exactly50 += std::fabs(rr[i + 1] - rr[i]) == 50;
        // For 4684 intervals the rescaling turns 28.5714 into 28.5653, a shift larger than the
        // tolerance, so it cannot be left out.
        EXPECT_NEAR(hk.pnn50, c.pnn50 * (n - 1) / n + exactly50 / n * 100, 1e-3);
    }
}
