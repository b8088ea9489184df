/*
 * Tests how AnalyzerService joins the statistical, spectral and geometric results into a full
 * record (analyze) or a light one (analyzeLight), and when it returns no record at all. A value
 * carries two interval series and a heart rate; the helper valueOf fills both series alike, and
 * tests that must tell them apart change one. Expected figures come from running the separate
 * services on the same input or from series worked out by hand. An injected identity fixes date
 * and id, while one test uses the default identity. The two analyses differ on purpose in places,
 * such as how a supplied SDNN is applied, so a change to one should be checked against the tests
 * of both.
 */
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+StatisticalService.hpp"

#include "AnalysisTestSupport.hpp"

#include <cctype>
#include <cmath>
#include <limits>

using HMHealthMonitor::Private::AnalyzerService;
using Monitor = HMHealthVariability::Source::Monitor;

namespace {

// The settings enter the expected figures through calculateEnergy, which takes them together with
// the total spectral power.
const HMMediaSourceSettings settings{15000};

// The first function supplies the date and the second the id, so a record's identity can be
// compared with constants.
AnalyzerService::Identity fixedIdentity() {
    return {[] { return Foundation::Date{800000000}; }, [] { return std::string("ID-1"); }};
}

// Gives both series the same intervals and derives the rate from their mean: a mean of 800 ms
// gives 75 bpm. The list must not be empty, since the mean would then be 0 / 0.
AnalyzerService::Value valueOf(std::vector<double> rr) {
    double sum = 0;
    for (const double x : rr)
        sum += x;
    const double bpm = 60000 / (sum / static_cast<double>(rr.size()));
    return {rr, rr, bpm};
}

} // namespace

class AnalyzerServiceTest : public AnalysisTest {};

TEST_F(AnalyzerServiceTest, FullRecordOfAModulatedSeries) {
    const AnalyzerService analyzer(fixedIdentity());
    // A modulation at 0.25 Hz falls in the hf band, which is why hfPercent must exceed 90 below.
    // The mean of 833 ms corresponds to 60000 / 833 = 72.03 bpm.
    const auto value = valueOf(modulatedSeries(833, 40, 0.25, 120));
    const auto record = analyzer.analyze(value, settings, Monitor::ppg, std::nullopt);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->id, "ID-1");
    EXPECT_EQ(record->date, Foundation::Date{800000000});
    EXPECT_EQ(record->source, (HMHealthVariability::Source{Monitor::ppg, 1}));
    EXPECT_EQ(record->bpm.uniformity.value, 100);
    EXPECT_EQ(record->bpm.uniformity.state, HMHealthVariability::Bpm::Uniformity::State::normal);
    EXPECT_NEAR(record->bpm.mean, 72, 1);
    EXPECT_EQ(record->bpm.rrIntervals, value.rrIntervals);

    // Every part is assembled from the analysers' own results.
    const auto spectral = AnalyzerService::SpectralService().analyze(value.rrIntervals);
    ASSERT_TRUE(spectral);
    const auto& absolute = record->spectral.frequency.absolute;
    EXPECT_EQ(absolute, (HMHealthVariability::Spectral::Frequency::Absolute{
                            spectral->total, spectral->hf, spectral->lf, spectral->vlf}));
    // The comparison is exact, so the product must be formed before the division here as in the
    // analyser; hf / total * 100 may round differently in the last bit.
    EXPECT_EQ(record->spectral.frequency.relative.hfPercent, spectral->hf * 100 / spectral->total);
    // The record holds the capped exponent, and tension is ten times that stored value, so tension
    // cannot exceed 100.
    EXPECT_EQ(record->spectral.pars, std::min(spectral->pars, 10.0));
    EXPECT_GT(absolute.total, 0);
    EXPECT_GT(record->spectral.frequency.relative.hfPercent, 90);
    EXPECT_EQ(record->bio.tension, 10 * record->spectral.pars);
    EXPECT_EQ(record->bio.energy, analyzer.calculateEnergy(absolute.total, settings));
    EXPECT_EQ(record->bio.stress, analyzer.calculateStress(record->geometric.stressIndex));
    for (const double v :
         {record->statistical.avrr, record->statistical.rmssd, record->statistical.sdnn,
          record->statistical.pnn50, record->statistical.cv, record->statistical.respiratoryRate,
          record->geometric.stressIndex, record->bio.energy, record->bio.balance.health}) {
        EXPECT_TRUE(std::isfinite(v));
    }
}

TEST_F(AnalyzerServiceTest, WorkedAlternatingSeriesStoresParsCappedAtTen) {
    const AnalyzerService analyzer(fixedIdentity());
    const std::vector<double> rr{1000, 1100, 1000, 1100};
    const auto raw = AnalyzerService::SpectralService().analyze(rr);
    ASSERT_TRUE(raw);
    // Without a raw exponent above 10 the cap would not be exercised and the next checks would
    // prove nothing about it.
    ASSERT_GT(raw->pars, 10);
    const auto record = analyzer.analyze(valueOf(rr), settings, Monitor::healthKit, std::nullopt);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->spectral.pars, 10);
    EXPECT_EQ(record->bio.tension, 100);
    EXPECT_NEAR(record->statistical.avrr, 1050, 1e-9);
    EXPECT_NEAR(record->statistical.rmssd, 100, 1e-9);
    EXPECT_NEAR(record->statistical.sdnn, 57.735, 1e-3);
    EXPECT_NEAR(record->statistical.pnn50, 75, 1e-9);
    EXPECT_EQ(record->geometric.stressIndex, 250);
}

TEST_F(AnalyzerServiceTest, StatisticalPartMixesBothSeriesAndTheSuppliedSdnn) {
    const AnalyzerService analyzer(fixedIdentity());
    // Rounding the companion to steps of 10 ms moves its statistics away from those of
    // rrIntervals, so a field taken from the wrong series shows up as a mismatch.
    auto value = valueOf(modulatedSeries(900, 60, 0.1, 120));
    // A companion series that differs, so it is visible which fields come from it.
    for (auto& x : value.rrBpmIntervals)
        x = std::round(x / 10) * 10;
    const AnalyzerService::StatisticalService stats;
    const auto s1 = *stats.analyze(value.rrIntervals, Monitor::healthKit);
    const auto s2 = *stats.analyze(value.rrBpmIntervals, Monitor::healthKit);

    const auto plain = analyzer.analyze(value, settings, Monitor::healthKit, std::nullopt);
    ASSERT_TRUE(plain);
    // pNN50 and the respiratory rate come from the companion series, and the remaining fields from
    // rrIntervals. The score pair is written elite first, then ithlete.
    const HMHealthVariability::Statistical expected{
        s1.avrr, s1.rmssd,          s1.sdnn, s2.pnn50, {s1.hrvEliteScore, s1.hrvIthleteScore},
        s1.cv,   s2.respiratoryRate};
    EXPECT_EQ(plain->statistical, expected);

    // The full analysis replaces the SDNN and scales nothing. The light analysis differs: there a
    // supplied SDNN can also scale RMSSD and pNN50.
    const auto supplied = analyzer.analyze(value, settings, Monitor::healthKit, 40.0);
    ASSERT_TRUE(supplied);
    auto withSdnn = expected;
    withSdnn.sdnn = 40;
    EXPECT_EQ(supplied->statistical, withSdnn) << "only sdnn changes; cv keeps the computed one";
}

TEST_F(AnalyzerServiceTest, NoRecordForSeriesWithoutOne) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const AnalyzerService analyzer(fixedIdentity());
    auto good = valueOf(modulatedSeries(833, 40, 0.25, 120));
    struct Case {
        const char* name;
        AnalyzerService::Value value;
    };
    // The rate is written by hand where a mean would be undefined or NaN. 1e19 lies beyond the
    // largest signed 64-bit integer, about 9.2e18, so it could not be converted to one. The
    // companion series is kept valid in the NaN, infinite and negative cases, so the refusal must
    // come from rrIntervals.
    std::vector<Case> cases{
        {"empty", {{}, {}, 72}},
        {"one interval", {{800}, {800}, 75}},
        {"all intervals equal", valueOf(std::vector<double>(120, 800))},
        {"empty companion series", {good.rrIntervals, {}, 72}},
        {"NaN interval", {{800, nan, 800, 810}, {800, 800, 800, 810}, 75}},
        {"infinite interval", {{800, 820, inf}, {800, 820, 810}, 75}},
        {"interval beyond the integer range", {{800, 1e19, 800}, {800, 800, 800}, 75}},
        // Two beats in under 500 ms resample to two points; their only model order has no finite
        // variance, so there is no spectrum instead of an infinite one.
        {"two beats 300 and 310 ms", {{300, 310}, {300, 310}, 195}},
        {"negative interval", {{800, 820, -800, 810, 790}, {800, 820, 800, 810, 790}, 75}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(analyzer.analyze(c.value, settings, Monitor::ppg, std::nullopt).has_value());
    }
}

TEST_F(AnalyzerServiceTest, LightRecordAdjustsToTheSuppliedSdnn) {
    const AnalyzerService analyzer(fixedIdentity());
    // healthKit SDNN of this series is exactly 40.
    const auto value = valueOf({960, 1040, 960, 1040, 1000});
    const auto s1 =
        *AnalyzerService::StatisticalService().analyze(value.rrIntervals, Monitor::healthKit);
    ASSERT_EQ(s1.sdnn, 40);

    struct Case {
        const char* name;
        std::optional<double> sdnn;
        double scale;
    };
    // A supplied SDNN more than 5 below the computed one scales RMSSD and pNN50 by supplied /
    // computed. For 30 over 40 that is 0.75: RMSSD goes from 72.11 to 54.08 and pNN50 from 60 to
    // 45. Differences of 2 and 5 leave both alone.
    const Case cases[] = {{"none", std::nullopt, 1},
                          {"30 over 40 scales", 30.0, 0.75},
                          {"42 over 40 does not", 42.0, 1},
                          {"exactly 5 away does not", 45.0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto light = analyzer.analyzeLight(value, settings, Monitor::healthKit, c.sdnn);
        ASSERT_TRUE(light.has_value());
        // Both series are equal here, so s1 can serve as the reference for pNN50 too, whichever
        // series it is taken from.
        EXPECT_DOUBLE_EQ(light->statistical.rmssd, s1.rmssd * c.scale);
        EXPECT_DOUBLE_EQ(light->statistical.pnn50, s1.pnn50 * c.scale);
        EXPECT_EQ(light->statistical.sdnn, c.sdnn.value_or(40));
        // CV and the scores stay those of the measured series even when RMSSD is scaled, so within
        // such a record they no longer follow from the stored RMSSD and SDNN.
        EXPECT_EQ(light->statistical.cv, s1.cv);
        EXPECT_EQ(light->statistical.hrvScore.ithlete, s1.hrvIthleteScore);
        EXPECT_EQ(light->stressIndex, light->geometric.stressIndex);
        EXPECT_EQ(light->source, (HMHealthVariability::Source{Monitor::healthKit, 1}));
    }
}

TEST_F(AnalyzerServiceTest, LightRecordStressAndDegenerateInput) {
    const AnalyzerService analyzer(fixedIdentity());
    // One interval: stress index 2000, stress 100, stored as 10; NaN statistics pass the test.
    const auto single =
        analyzer.analyzeLight({{800}, {800}, 75}, settings, Monitor::ppg, std::nullopt);
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(single->stressIndex, 10);
    EXPECT_EQ(single->geometric.stressIndex, 10);
    EXPECT_TRUE(std::isnan(single->statistical.rmssd));
    // The heart rate itself grades the uniformity: 75 is low.
    EXPECT_EQ(single->bpm.uniformity.value, 75);
    EXPECT_EQ(single->bpm.uniformity.state, HMHealthVariability::Bpm::Uniformity::State::low);

    EXPECT_EQ(analyzer.calculateStress(90) / 10, 0) << "light analysis then stores 0.3";
    EXPECT_FALSE(analyzer.analyzeLight({{}, {}, 72}, settings, Monitor::ppg, std::nullopt));
    // Equal intervals are refused although a single one is accepted: here the statistics are zero,
    // not NaN.
    EXPECT_FALSE(analyzer.analyzeLight({{800, 800, 800}, {800, 800, 800}, 75}, settings,
                                       Monitor::ppg, std::nullopt));
    EXPECT_FALSE(
        analyzer.analyzeLight({{800, std::numeric_limits<double>::quiet_NaN()}, {800, 800}, 75},
                              settings, Monitor::ppg, std::nullopt));
}

// Intervals as the capture path makes them: differences of clock readings (seconds) near 1000 s.
std::vector<double> intervalsOfClockReadings(double startSeconds, double periodSeconds, int beats) {
    std::vector<double> intervals;
    double previous = startSeconds;
    for (int i = 1; i <= beats; ++i) {
        // Each reading is computed from the start and not by adding periods up, so it carries its
        // own rounding and the error does not build up over the beats.
        const double now = startSeconds + i * periodSeconds;
        intervals.push_back((now - previous) * 1000);
        previous = now;
    }
    return intervals;
}

TEST_F(AnalyzerServiceTest, ASteadyPulseFromClockReadingsGivesNoRecord) {
    const AnalyzerService analyzer(fixedIdentity());
    const auto steady = intervalsOfClockReadings(1000.0, 0.8, 90);
    // If the two intervals were identical, the series would be an ordinary constant one, which
    // other tests already cover.
    ASSERT_NE(steady[0], steady[1]) << "the readings must carry rounding for this test";
    struct Case {
        const char* name;
        std::vector<double> rr;
        bool hasRecord;
    };
    // Near 1000 s neighbouring doubles are about 1e-13 s apart, so the intervals differ by some
    // 1e-10 ms; near 604800 s it is about 1e-7 ms. Both must count as no variation, while steps of
    // 0.01 ms must not, so a tolerance has to lie between these sizes.
    const Case cases[] = {
        {"steady pulse near 1000 s", steady, false},
        {"steady pulse near a week of uptime", intervalsOfClockReadings(604800.0, 0.8, 90), false},
        {"steps of 0.01 ms are a real variation", {800, 800.01, 800, 800.01, 800, 800.01}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = valueOf(c.rr);
        EXPECT_EQ(analyzer.analyzeLight(value, settings, Monitor::ppg, std::nullopt).has_value(),
                  c.hasRecord);
        // For the varying series the test asserts a light record and leaves the full analysis
        // open.
        if (c.hasRecord) continue;
        EXPECT_FALSE(analyzer.analyze(value, settings, Monitor::ppg, std::nullopt).has_value());
    }
}

TEST_F(AnalyzerServiceTest, BothAnalysesRefuseNonPositiveIntervals) {
    const AnalyzerService analyzer(fixedIdentity());
    // Negative zero compares equal to zero and is not less than it, so a check for x < 0 would let
    // both zeros through.
    const std::vector<double> series[] = {{800, -800, 810, 790}, {800, 0, 810, 790},
                                          {-0.0, 800, 810, 790}};
    for (const auto& rr : series) {
        SCOPED_TRACE(::testing::PrintToString(rr));
        const AnalyzerService::Value value{rr, {800, 800, 810, 790}, 75};
        EXPECT_FALSE(analyzer.analyzeLight(value, settings, Monitor::ppg, std::nullopt));
        EXPECT_FALSE(analyzer.analyze(value, settings, Monitor::ppg, std::nullopt));
        // The same series now stands in the companion place beside valid intervals, so both lists
        // have to be checked before any analysis.
        const AnalyzerService::Value companion{{800, 800, 810, 790}, rr, 75};
        EXPECT_FALSE(analyzer.analyzeLight(companion, settings, Monitor::ppg, std::nullopt));
        EXPECT_FALSE(analyzer.analyze(companion, settings, Monitor::ppg, std::nullopt));
    }
}

TEST_F(AnalyzerServiceTest, DefaultIdentityIsTheClockAndAnUpperCaseUUID) {
    const AnalyzerService analyzer;
    const auto record = analyzer.analyze(valueOf(modulatedSeries(833, 40, 0.1, 120)), settings,
                                         Monitor::ppg, std::nullopt);
    ASSERT_TRUE(record);
    // The equality holds when both reads of the clock give the same instant, so the test depends
    // on a clock that stands still between them.
    EXPECT_EQ(record->date, Foundation::Date::now());
    ASSERT_EQ(record->id.size(), 36u) << record->id;
    for (std::size_t i = 0; i < record->id.size(); ++i) {
        const char c = record->id[i];
        // A UUID's text has 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12, which puts the
        // dashes at 8, 13, 18 and 23. Lower-case digits fail the check.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        EXPECT_TRUE(dash ? c == '-' : (std::isdigit(c) || (c >= 'A' && c <= 'F'))) << record->id;
    }
    const auto again = analyzer.analyze(valueOf(modulatedSeries(833, 40, 0.1, 120)), settings,
                                        Monitor::ppg, std::nullopt);
    ASSERT_TRUE(again);
    EXPECT_NE(again->id, record->id);
}

TEST_F(AnalyzerServiceTest, RealSeriesGiveFiniteRecords) {
    const AnalyzerService analyzer(fixedIdentity());
    for (const char* file : {"series_1.txt", "series_2.txt"}) {
        SCOPED_TRACE(file);
        const auto record =
            analyzer.analyze(valueOf(loadSeries(file)), settings, Monitor::healthKit, std::nullopt);
        ASSERT_TRUE(record.has_value());
        EXPECT_GT(record->spectral.frequency.absolute.total, 0);
        EXPECT_TRUE(std::isfinite(record->spectral.pars));
        EXPECT_TRUE(std::isfinite(record->bio.balance.health));
        // Here the uniformity comes from the beats kept by the spectral analysis, so more than 90
        // percent of each series must survive the removal of outliers.
        EXPECT_GT(record->bpm.uniformity.value, 90);
    }
}
