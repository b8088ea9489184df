#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService.hpp"

#include "AnalysisTestSupport.hpp"

#include <cmath>
#include <random>

using SpectralService = HMHealthMonitor::Private::AnalyzerService::SpectralService;

class SpectralServiceTest : public AnalysisTest {};

TEST_F(SpectralServiceTest, ModulationFrequencyDecidesTheDominantBand) {
    struct Case {
        const char* band;
        double frequency;
    };
    const Case cases[] = {{"vlf", 0.02}, {"lf", 0.10}, {"hf", 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        const auto result = SpectralService().analyze(modulatedSeries(833, 40, c.frequency, 300));
        ASSERT_TRUE(result.has_value());
        const double share = std::string(c.band) == "vlf"  ? result->vlf
                             : std::string(c.band) == "lf" ? result->lf
                                                           : result->hf;
        EXPECT_GE(share / result->total, 0.9);
        EXPECT_NEAR(result->total, result->vlf + result->lf + result->hf, 1e-9 * result->total);
        // A sinusoid of amplitude A carries A² / 2 in power; the one-sided density without a factor
        // two puts about half of it, A² / 4, in the bands.
        EXPECT_NEAR(result->total, 40.0 * 40.0 / 4, 0.25 * 400);
        EXPECT_EQ(result->uniformity, 100);
        EXPECT_TRUE(std::isfinite(result->pars));
    }
}

TEST_F(SpectralServiceTest, UniformityCountsRemovedBeatsOverInputIntervals) {
    std::mt19937 random(2);
    std::normal_distribution<double> gauss(0, 10);
    std::vector<double> rr(100);
    for (auto& value : rr)
        value = 800 + gauss(random);
    // A lone long beat is removed, and so is the beat after it (compared with the long one); a long
    // last beat has no beat after it.
    rr[20] = 1200;
    rr[50] = 1200;
    rr[99] = 1200;
    const auto result = SpectralService().analyze(rr);
    ASSERT_TRUE(result.has_value());
    EXPECT_DOUBLE_EQ(result->uniformity, 95);
}

TEST_F(SpectralServiceTest, TooFewOrUntimeableIntervalsGiveNothing) {
    EXPECT_FALSE(SpectralService().analyze({}).has_value());
    EXPECT_FALSE(SpectralService().analyze(std::vector<double>{800}).has_value());
    EXPECT_FALSE(SpectralService().analyze(std::vector<double>{800, -800, 800}).has_value());
    EXPECT_FALSE(SpectralService().analyze(std::vector<double>(100, 800)).has_value());
}
