/*
 * Checks how RR intervals become timed beats, how artefacts are dropped and how the rest is
 * resampled every 250 ms. The first beat is at time 0, and each later one follows its predecessor
 * by its own interval. Cleaning changes the service's beats, so the tests clean first and then
 * read beats or resample. Series without strictly increasing, finite times yield no beats at all.
 */
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+BeatService.hpp"

#include "AnalysisTestSupport.hpp"

#include "Foundation/Console.hpp"

#include <limits>

using BeatService = HMHealthMonitor::Private::AnalyzerService::SpectralService::BeatService;

namespace {

void expectSeries(const std::vector<double>& actual, const std::vector<double>& expected) {
    // Guards the indexing below; it leaves only this helper, not the calling test.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << "at " << i;
}

} // namespace

class BeatServiceTest : public AnalysisTest {};

TEST_F(BeatServiceTest, WorkedExamples) {
    struct Case {
        const char* name;
        std::vector<double> intervals;
        std::int64_t removed;
        std::vector<BeatService::Beat> beats;
        // Left empty when the values are not compared; resampling must still succeed.
        std::vector<double> resampled;
    };
    // Each interval is compared with its direct predecessor, even a removed one: in 800, 500,
    // 1100, 800, 800 the ratios 0.625, 2.2 and 0.73 fail, and only the last beat passes. It keeps
    // its time of 3200 ms, so 3200 / 250 = 12.8 gives 13 grid values.
    const Case cases[] = {
        {"no artefact",
         {800, 900, 800},
         0,
         {{0, 800}, {900, 900}, {1700, 800}},
         {800, 827.7777777777778, 855.5555555555555, 883.3333333333334, 887.5, 856.25, 825}},
        {"two beats", {800, 800}, 0, {{0, 800}, {800, 800}}, {800, 800, 800, 800}},
        {"one misplaced beat removes three",
         {800, 500, 1100, 800, 800},
         3,
         {{0, 800}, {3200, 800}},
         std::vector<double>(13, 800)},
        {"a gap is bridged by one straight line",
         {1000, 750, 750, 1000},
         2,
         {{0, 1000}, {1500, 750}},
         {1000, 958.3333333333334, 916.6666666666666, 875, 833.3333333333334, 791.6666666666666,
          750}},
        {"ratio 0.8 survives", {800, 640}, 0, {{0, 800}, {640, 640}}, {800, 737.5, 675}},
        {"ratio 1.2 survives", {800, 960}, 0, {{0, 800}, {960, 960}}, {}},
        {"639 after 800 is removed", {800, 639}, 1, {{0, 800}}, {800}},
        {"961 after 800 is removed", {800, 961}, 1, {{0, 800}}, {800}},
        {"just beyond the limits is removed", {800, 639, 800, 961}, 3, {{0, 800}}, {800}},
        {"beat 0 survives an artefact second beat", {800, 400, 400}, 1, {{0, 800}, {800, 400}}, {}},
        {"last beat below 250 ms gives one value", {200, 220}, 0, {{0, 200}, {220, 220}}, {200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BeatService service(c.intervals);
        EXPECT_EQ(service.readAndRemoveArtifacts(), c.removed);
        EXPECT_EQ(service.beats(), c.beats);
        const auto resampled = service.resampledIntervals();
        ASSERT_TRUE(resampled.has_value());
        if (!c.resampled.empty()) expectSeries(*resampled, c.resampled);
    }
    // Looked at once, after all cases: removing artefacts is normal and must not log.
    EXPECT_TRUE(Foundation::Console::shared().lines().empty()) << "no broken-invariant diagnostics";
}

TEST_F(BeatServiceTest, ABeatOnAGridPointGivesItsOwnInterval) {
    BeatService service(std::vector<double>{1000, 1000, 1000});
    const auto resampled = service.resampledIntervals();
    ASSERT_TRUE(resampled);
    // The beats are at 0, 1000 and 2000 ms. The grid includes its end, so 2000 / 250 + 1 = 9
    // values, with the beats at indexes 0, 4 and 8.
    ASSERT_EQ(resampled->size(), 9u);
    EXPECT_EQ((*resampled)[4], 1000);
    EXPECT_EQ((*resampled)[8], 1000);
}

TEST_F(BeatServiceTest, SeriesThatCannotBeTimedGiveNoBeats) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<double> intervals;
    };
    const Case cases[] = {
        {"empty", {}},
        {"one interval", {800}},
        // Times that do not increase would put a beat outside the grid.
        {"negative interval", {800, 900, -5000, 800}},
        {"zero interval", {800, 0, 800}},
        {"NaN interval", {800, nan, 800}},
        {"infinite interval", {800, inf}},
        {"a span too long for any grid", {800, 1e13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BeatService service(c.intervals);
        // An invalid series is harmless to use: cleaning reports 0 removed and resampling returns
        // nothing. For 1e13 ms the grid would need 4e10 values.
        EXPECT_FALSE(service.isValid());
        EXPECT_EQ(service.readAndRemoveArtifacts(), 0);
        EXPECT_FALSE(service.resampledIntervals().has_value());
    }
}
