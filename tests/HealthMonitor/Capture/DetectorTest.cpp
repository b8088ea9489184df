#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector.hpp"

#include "PulseSignal.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

using HMHealthMonitor::Private::RRInterval::DetectorBuffer;
using HMHealthMonitor::Private::RRInterval::DetectorService;
using HMHealthMonitor::Private::RRInterval::HueFilter;

namespace {

struct Report {
    double time;
    DetectorService::Peak peak;
};

class DetectorTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    std::shared_ptr<DetectorService> make(DetectorBuffer buffer,
                                          const HueFilter::Design& design =
                                              HueFilter::heartRateDesign()) {
        auto detector = std::make_shared<DetectorService>(buffer, design);
        detector->setPeakHandler([this](const DetectorService::Peak& peak) {
            reports.push_back({Foundation::currentMediaTime(), peak});
        });
        detector->setProcessingHandler([this] { ++processing; });
        return detector;
    }

    // Feeds 0.5 + 0.01 sin(2 pi f t) at 30 frames a second, the clock following the frames.
    void feedSine(DetectorService& detector, double hz, double seconds) {
        const auto frames = static_cast<int>(seconds * 30);
        for (int k = 0; k < frames; ++k) {
            Foundation::RunLoop::main().advance(1.0 / 30);
            const double t = Foundation::currentMediaTime();
            detector.processingValue(0.5 + 0.01 * std::sin(2 * std::numbers::pi * hz * t), t);
        }
    }

    // Feeds a sine of `samplesPerCycle` samples whose samples are `step` seconds apart, with
    // times of its own (not the clock), from `start`.
    static void feedTimedSine(DetectorService& detector, int samplesPerCycle, double step,
                              double start, int samples) {
        for (int k = 0; k < samples; ++k) {
            detector.processingValue(0.01 * std::sin(2 * std::numbers::pi * k / samplesPerCycle),
                                     start + k * step);
        }
    }

    static int storedPeriods(const DetectorService& detector) {
        int count = 0;
        for (const double p : detector.periods()) count += p != DetectorService::Properties::emptySlot;
        return count;
    }

    std::vector<Report> reports;
    int processing = 0;
};

TEST_F(DetectorTest, WarmsUpForItsBufferLength) {
    for (const auto buffer : {DetectorBuffer::large, DetectorBuffer::short_}) {
        auto detector = make(buffer);
        const long warmUp = HMHealthMonitor::Private::RRInterval::bufferValidFrameCount(buffer);
        for (long i = 1; i <= warmUp; ++i) EXPECT_FALSE(detector->processingValue(0.5, 1000.0 + i));
        EXPECT_TRUE(detector->processingValue(0.5, 2000.0));
        detector->reset(true);
        EXPECT_FALSE(detector->processingValue(0.5, 2001.0));
    }
}

TEST_F(DetectorTest, SineAtSeventyTwoReportsItsPeriodOnEachTick) {
    for (const auto* design : {&HueFilter::heartRateDesign(), &HueFilter::wideBandDesign()}) {
        reports.clear();
        auto large = make(DetectorBuffer::large, *design);
        large->reset(true);
        feedSine(*large, 1.2, 30);
        ASSERT_GE(reports.size(), 20u);
        for (std::size_t i = 1; i < reports.size(); ++i) {
            EXPECT_NEAR(reports[i].time - reports[i - 1].time, 1.0, 1e-9);
        }
        const auto& last = reports.back().peak;
        EXPECT_NEAR(last.rrInterval, 0.8333, 0.034); // one frame either way
        EXPECT_NEAR(large->calculateBPM(), 0.8333, 0.002);
        EXPECT_NEAR(last.bpm, 72.0, 0.2);
        EXPECT_NEAR(last.rrBpmInterval, 60 / last.bpm, 1e-12);
        large->reset(true);
    }
}

TEST_F(DetectorTest, ShortDetectorReportsEveryThreeHundredMilliseconds) {
    auto detector = make(DetectorBuffer::short_);
    detector->reset(true);
    // The step from rest to 0.5 rings the filter for about six seconds, and the crest and trough
    // levels follow the ringing's excursions down before the sine's beats count.
    feedSine(*detector, 1.2, 15);
    ASSERT_GE(reports.size(), 10u);
    for (std::size_t i = 1; i < reports.size(); ++i) {
        EXPECT_NEAR(reports[i].time - reports[i - 1].time, 0.3, 1e-9);
    }
    EXPECT_NEAR(reports.back().peak.bpm, 72.0, 1.0);
}

TEST_F(DetectorTest, SineTableReadsTheTrueRate) {
    for (const double bpm : {45.0, 50.0, 60.0, 90.0, 120.0, 150.0}) {
        SCOPED_TRACE(bpm);
        reports.clear();
        auto large = make(DetectorBuffer::large);
        large->reset(true);
        feedSine(*large, bpm / 60, 40);
        ASSERT_FALSE(reports.empty());
        EXPECT_NEAR(reports.back().peak.bpm, bpm, 1.0);
        large->reset(true);
    }
}

TEST_F(DetectorTest, PeriodsOfAFortyBpmPulseAreKeptAndTheLimitIsNot) {
    // Samples 1/16 s apart: once settled, every cycle lasts exactly so many sixteenths. 1.5 s is a
    // 40 bpm beat, 1.5625 s one a breath slower; the limit, 1.625 s (37 bpm), is not kept.
    struct Case {
        int samplesPerCycle;
        double period;
        bool kept;
    };
    const Case cases[] = {{23, 1.4375, true}, {24, 1.5, true}, {25, 1.5625, true}, {26, 1.625, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        auto detector = make(DetectorBuffer::large);
        detector->reset(true);
        feedTimedSine(*detector, c.samplesPerCycle, 0.0625, 1000.0, c.samplesPerCycle * 30);
        if (c.kept) {
            EXPECT_TRUE(detector->isReporting());
            EXPECT_EQ(detector->periodValue(), c.period);
            continue;
        }
        EXPECT_NE(detector->periodValue(), c.period);
        for (const double p : detector->periods()) EXPECT_NE(p, c.period);
    }
}

TEST_F(DetectorTest, PeriodsExactlyTenSecondsOldNoLongerCount) {
    // 16 samples 1/16 s apart: periods of exactly 1 s, stamped ahead of the clock (1000 s).
    auto detector = make(DetectorBuffer::large);
    detector->reset(true);
    feedTimedSine(*detector, 16, 0.0625, 988.0, 16 * 12);
    std::vector<double> times;
    const auto periods = detector->periods();
    const auto stamps = detector->periodTimes();
    for (std::size_t i = 0; i < periods.size(); ++i) {
        if (periods[i] != DetectorService::Properties::emptySlot) times.push_back(stamps[i]);
    }
    ASSERT_GE(times.size(), 3u);
    std::sort(times.begin(), times.end());
    EXPECT_GT(detector->calculateBPM(), 0);
    // Move the clock so that the third newest period ended exactly 10 s ago.
    const double third = times[times.size() - 3];
    Foundation::RunLoop::main().advance(third + 10 - 0.0625 - Foundation::currentMediaTime());
    EXPECT_GT(detector->calculateBPM(), 0);
    Foundation::RunLoop::main().advance(0.0625);
    ASSERT_EQ(Foundation::currentMediaTime(), third + 10);
    EXPECT_EQ(detector->calculateBPM(), -1.0);
}

TEST_F(DetectorTest, ThreePeriodsGiveAResultTwoGiveProcessing) {
    auto detector = make(DetectorBuffer::large);
    detector->reset(true);
    // Period 0.8 s: 16 samples 0.05 s apart, the clock following the samples.
    bool sawTwo = false;
    for (int k = 0; k < 16 * 30 && storedPeriods(*detector) < 3; ++k) {
        Foundation::RunLoop::main().advance(0.05);
        const double t = Foundation::currentMediaTime();
        const int before = processing;
        detector->processingValue(0.01 * std::sin(2 * std::numbers::pi * k / 16.0), t);
        if (storedPeriods(*detector) == 2 && !sawTwo) {
            sawTwo = true;
            EXPECT_EQ(detector->calculateBPM(), -1.0);
            EXPECT_EQ(processing, before + 1); // the beat itself signals "no result yet"
        }
    }
    ASSERT_TRUE(sawTwo);
    ASSERT_EQ(storedPeriods(*detector), 3);
    // Beats are timed between frames, on a filter still settling: within 2 ms.
    for (const double p : detector->periods()) {
        if (p != DetectorService::Properties::emptySlot) {
            EXPECT_NEAR(p, 0.8, 0.002);
        }
    }
    const double mean = detector->calculateBPM();
    EXPECT_NEAR(mean, 0.8, 0.002);
    reports.clear();
    Foundation::RunLoop::main().advance(1.0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].peak.bpm, 75.0, 0.2);
    EXPECT_DOUBLE_EQ(reports[0].peak.rrBpmInterval, mean);
    EXPECT_DOUBLE_EQ(reports[0].peak.bpm, 60 / mean);
}

TEST_F(DetectorTest, MotionStopsReportsUntilTheNextAcceptedPeriod) {
    auto detector = make(DetectorBuffer::large);
    detector->reset(true);
    feedSine(*detector, 1.2, 15);
    ASSERT_TRUE(detector->isReporting());
    detector->motion();
    const auto before = reports.size();
    Foundation::RunLoop::main().advance(3.0);
    EXPECT_EQ(reports.size(), before);
    EXPECT_FALSE(detector->isReporting());
    feedSine(*detector, 1.2, 5);
    EXPECT_TRUE(detector->isReporting());
    EXPECT_GT(reports.size(), before);
}

TEST_F(DetectorTest, ResetStopsReportsAndKeepsTheLastPeriod) {
    auto detector = make(DetectorBuffer::large);
    detector->reset(true);
    feedSine(*detector, 1.2, 15);
    const double period = detector->periodValue();
    detector->reset(false);
    const auto before = reports.size();
    Foundation::RunLoop::main().advance(5.0);
    EXPECT_EQ(reports.size(), before);
    EXPECT_EQ(detector->periodValue(), period);
    EXPECT_EQ(detector->calculateBPM(), -1.0);
}

// restart() leaves the detector as reset(false) does but searching at once: on a pulse that runs
// on, its first report comes about the warm-up sooner (70 frames, 2.3 s, for the large detector;
// 30 frames, 1 s, for the short one, less a beat either way), and it reads the same rate. Its
// reports keep the cadence of those before the restart (each a whole number of report periods
// after the last of them), so that they take the latest period at the same moments of the beats.
TEST_F(DetectorTest, RestartSearchesAtOnceWhereResetWarmsUp) {
    struct Case {
        DetectorBuffer buffer;
        double sooner; // s, at least
        double every;  // s, between reports
    };
    for (const auto& c :
         {Case{DetectorBuffer::large, 1.5, 1.0}, Case{DetectorBuffer::short_, 0.2, 0.3}}) {
        SCOPED_TRACE(c.buffer == DetectorBuffer::large ? "large" : "short");
        std::vector<Report> restartedReports, resetReports;
        const auto detector = [](std::vector<Report>& into, DetectorBuffer buffer) {
            auto d = std::make_shared<DetectorService>(buffer);
            d->setPeakHandler([&into](const DetectorService::Peak& peak) {
                into.push_back({Foundation::currentMediaTime(), peak});
            });
            d->reset(true);
            return d;
        };
        auto restarted = detector(restartedReports, c.buffer);
        auto reset = detector(resetReports, c.buffer);
        const auto feedBoth = [&](double seconds, bool afterRestart) {
            for (int k = 0; k < static_cast<int>(seconds * 30); ++k) {
                Foundation::RunLoop::main().advance(1.0 / 30);
                const double t = Foundation::currentMediaTime();
                const double value = 0.5 + 0.01 * std::sin(2 * std::numbers::pi * 1.2 * t);
                const bool searching = restarted->processingValue(value, t);
                reset->processingValue(value, t);
                if (afterRestart && k == 0) {
                    EXPECT_TRUE(searching) << "a restarted detector does not warm up";
                }
            }
        };
        feedBoth(15, false);
        ASSERT_FALSE(restartedReports.empty());
        const double period = restarted->periodValue();
        const double lastReport = restartedReports.back().time;
        // Half a report period after the last report, off its cadence.
        Foundation::RunLoop::main().advance(c.every / 2);
        restarted->restart();
        reset->reset(false);
        const double at = Foundation::currentMediaTime();
        // Reports stop and the latest period stays, as after a reset.
        EXPECT_FALSE(restarted->isReporting());
        EXPECT_EQ(restarted->calculateBPM(), -1.0);
        EXPECT_EQ(restarted->periodValue(), period);
        restartedReports.clear();
        resetReports.clear();
        feedBoth(15, true);
        ASSERT_FALSE(restartedReports.empty());
        ASSERT_FALSE(resetReports.empty());
        EXPECT_LE(restartedReports.front().time - at, resetReports.front().time - at - c.sooner);
        EXPECT_NEAR(restartedReports.back().peak.bpm, 72.0, 1.0);
        for (const auto& report : restartedReports) {
            const double periods = (report.time - lastReport) / c.every;
            EXPECT_NEAR(periods, std::round(periods), 1e-6) << report.time;
        }
        restarted->reset(true);
        reset->reset(true);
    }
}

TEST_F(DetectorTest, ConstantInputCountsNoBeat) {
    auto detector = make(DetectorBuffer::large);
    detector->reset(true);
    for (int k = 0; k < 600; ++k) {
        Foundation::RunLoop::main().advance(1.0 / 30);
        detector->processingValue(0.42, Foundation::currentMediaTime());
    }
    EXPECT_FALSE(detector->isReporting());
    EXPECT_EQ(detector->periodValue(), 0.0);
}

TEST_F(DetectorTest, DestroyedDetectorLeavesPendingReportsHarmless) {
    auto detector = make(DetectorBuffer::large);
    detector->reset(true);
    feedSine(*detector, 1.2, 10);
    const auto before = reports.size();
    detector.reset();
    Foundation::RunLoop::main().advance(3.0);
    EXPECT_EQ(reports.size(), before);
}

// Weak beats that the pulse skips (every fifth cycle flat), at a rate where the gap would pass the
// longest-period limit: the stored periods and the mean stay those of the pulse.
TEST_F(DetectorTest, DroppedBeatsKeepThePulsesPeriod) {
    auto detector = make(DetectorBuffer::large);
    detector->reset(true);
    const double period = 0.6; // 100 bpm
    for (int k = 0; k < 40 * 30; ++k) {
        Foundation::RunLoop::main().advance(1.0 / 30);
        const double t = Foundation::currentMediaTime();
        const double cycles = t / period;
        const bool flat = static_cast<long>(std::floor(cycles)) % 5 == 4;
        detector->processingValue(flat ? 0 : 0.01 * std::sin(2 * std::numbers::pi * cycles), t);
    }
    ASSERT_GT(storedPeriods(*detector), 10);
    for (const double p : detector->periods()) {
        if (p != DetectorService::Properties::emptySlot) {
            EXPECT_NEAR(p, period, 0.1 * period);
        }
    }
    EXPECT_NEAR(detector->calculateBPM(), period, 0.02 * period);
}

// Two beats dropped before the rhythm is known (150 bpm, the 10th and 12th cycles flat) store two
// periods of twice the pulse's; once the expected period is learnt they no longer pull the mean,
// though they are still within the last ten seconds.
TEST_F(DetectorTest, PeriodsSpanningBeatsDroppedBeforeTheRhythmWasKnownLeaveTheMean) {
    auto detector = make(DetectorBuffer::large);
    detector->reset(true);
    const double period = 0.4;
    const double start = Foundation::currentMediaTime();
    bool storedLong = false;
    for (int k = 0; k < 8 * 30; ++k) {
        Foundation::RunLoop::main().advance(1.0 / 30);
        const double t = Foundation::currentMediaTime();
        const double cycles = (t - start) / period;
        const long cycle = static_cast<long>(std::floor(cycles));
        const bool flat = cycle == 9 || cycle == 11;
        detector->processingValue(flat ? 0 : 0.01 * std::sin(2 * std::numbers::pi * cycles), t);
        for (const double p : detector->periods()) storedLong = storedLong || p > 1.5 * period;
    }
    ASSERT_TRUE(storedLong) << "the dropped beats are stored before the rhythm is known";
    EXPECT_NEAR(detector->calculateBPM(), period, 0.02 * period);
}

// A beat dropped among the first (100 bpm, the 4th cycle flat, the quick detector): the period
// that spans it, 1.2 s, is stored among the first three, before there is an expected period.
// Every mean from the first on (three periods needed) is still the pulse's 0.6 s, and so is every
// rate reported.
TEST_F(DetectorTest, PeriodSpanningADroppedBeatLeavesTheFirstMeans) {
    auto detector = make(DetectorBuffer::short_);
    detector->reset(true);
    const double period = 0.6;
    const double start = Foundation::currentMediaTime();
    std::vector<double> means;
    bool storedLong = false;
    for (int k = 0; k < 8 * 30; ++k) {
        Foundation::RunLoop::main().advance(1.0 / 30);
        const double t = Foundation::currentMediaTime();
        const double cycles = (t - start) / period;
        const bool flat = static_cast<long>(std::floor(cycles)) == 3;
        detector->processingValue(flat ? 0 : 0.01 * std::sin(2 * std::numbers::pi * cycles), t);
        const double mean = detector->calculateBPM();
        if (mean > 0) means.push_back(mean);
        for (const double p : detector->periods()) storedLong = storedLong || p > 1.5 * period;
    }
    ASSERT_TRUE(storedLong) << "the period spanning the dropped beat is stored";
    ASSERT_FALSE(means.empty());
    for (const double mean : means) EXPECT_NEAR(mean, period, 0.02 * period);
    EXPECT_FALSE(reports.empty());
    for (const auto& report : reports) EXPECT_NEAR(report.peak.bpm, 100, 2);
}

// Frame noise of a fifth of the pulse's height moves single zero crossings by about a frame; the
// beat is timed by the whole rise, so the periods of a steady 72 bpm pulse stay within less than
// a frame (rms) of its 833 ms.
TEST_F(DetectorTest, NoisyPulseKeepsBeatTimesWithinAFrame) {
    auto detector = make(DetectorBuffer::large);
    const double period = 60.0 / 72;
    std::uint64_t state = 12345;
    const auto noise = [&] { // uniform in [-1, 1)
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 52) - 1;
    };
    std::vector<double> periods;
    const int frames = 60 * 30;
    for (int k = 0; k < frames; ++k) {
        const double t = 1000 + k / 30.0;
        const double pulse = 0.01 * std::sin(2 * std::numbers::pi * t / period);
        detector->processingValue(0.5 + pulse + 0.02 / 3 * noise(), t);
        if (k > 20 * 30 && k % 30 == 0) {
            for (const double p : detector->periods()) {
                if (p > 0) periods.push_back(p);
            }
        }
    }
    ASSERT_FALSE(periods.empty());
    double squares = 0;
    for (const double p : periods) squares += (p - period) * (p - period);
    const double spread = std::sqrt(squares / static_cast<double>(periods.size()));
    EXPECT_LT(spread, 1.0 / 30);
}

// A pulse whose beats follow a breathing rhythm, 770 to 880 ms apart (a sharp systolic rise to
// its peak 150 ms after the beat, a slower fall, each beat's wave added to its neighbours'), at 30
// frames a second: the band-pass rings on from the beats before and moves its crossings by tens
// of milliseconds, but each reported period is the one between the beats' own upstrokes, within
// 5 ms (a sixth of a frame).
TEST_F(DetectorTest, VaryingBeatsAreTimedByTheirUpstrokes) {
    const std::vector<double> intervals{0.82, 0.86, 0.88, 0.85, 0.80, 0.77, 0.79};
    std::vector<double> beats{1000.0};
    while (beats.back() < 1062) {
        beats.push_back(beats.back() + intervals[(beats.size() - 1) % intervals.size()]);
    }
    const auto pulse = [&](double t) {
        double sum = 0;
        for (const double b : beats) {
            const double x = t - b - 0.15;
            const double sigma = x < 0 ? 0.03 : 0.10;
            sum += std::exp(-x * x / (2 * sigma * sigma));
        }
        return sum;
    };
    auto detector = make(DetectorBuffer::large);
    std::vector<double> reported; // each new latest period, in order
    for (int k = 0; k < 60 * 30; ++k) {
        const double t = 1000 + k / 30.0;
        detector->processingValue(0.5 + 0.01 * pulse(t), t);
        const double period = detector->periodValue();
        if (t > 1020 && (reported.empty() || period != reported.back())) reported.push_back(period);
    }
    ASSERT_GT(reported.size(), 40u);
    // The reported periods follow the beats' intervals in turn, from some beat on.
    double best = INFINITY;
    for (std::size_t start = 0; start < intervals.size(); ++start) {
        double worst = 0;
        for (std::size_t i = 1; i < reported.size(); ++i) {
            worst = std::max(worst, std::abs(reported[i] - intervals[(start + i) % intervals.size()]));
        }
        best = std::min(best, worst);
    }
    EXPECT_LT(best, 0.005);
}

} // namespace

namespace {

// A reset starts the detector again whole: after a minute of one pulse (a sharp upstroke at 110
// bpm, whose average beat it learns), a reset and another pulse (a broad rise at 64 bpm, with
// frame noise) give the same periods, frame by frame, as a new detector that saw only the second
// (reset too: a new detector's rings start zero-filled, a reset one's empty).
TEST_F(DetectorTest, AfterAResetBeatsAreTimedAsOnAFreshDetector) {
    const auto pulse = [](double t, double period, double riseWidth) {
        const double phase = std::fmod(t, period) / period - 0.3;
        const double sigma = phase < 0 ? riseWidth : 0.15;
        return 0.01 * std::exp(-phase * phase / (2 * sigma * sigma));
    };
    std::uint64_t state = 99;
    const auto noise = [&] { // uniform in [-1, 1)
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 52) - 1;
    };
    const auto used = make(DetectorBuffer::large);
    for (int k = 0; k < 60 * 30; ++k) {
        const double t = 1000 + k / 30.0;
        used->processingValue(0.5 + pulse(t, 60.0 / 110, 0.03), t);
    }
    used->reset(true);
    const auto fresh = make(DetectorBuffer::large);
    fresh->reset(true);
    const auto timed = [](const DetectorService& detector) {
        std::vector<double> periods;
        for (const double p : detector.periods()) {
            if (p > 0) periods.push_back(p);
        }
        return periods;
    };
    std::size_t compared = 0;
    for (int k = 0; k < 40 * 30; ++k) {
        const double t = 2000 + k / 30.0;
        const double value = 0.5 + pulse(t, 60.0 / 64, 0.12) + 0.0005 * noise();
        used->processingValue(value, t);
        fresh->processingValue(value, t);
        ASSERT_EQ(timed(*used), timed(*fresh)) << "at " << k << " frames after the reset";
        compared += timed(*fresh).size();
    }
    EXPECT_GT(compared, 0u);
    EXPECT_GT(timed(*fresh).size(), 10u);
}

// The detector's average beat against each beat it times: a steady pulse's beats are alike, so it
// matches each all but perfectly; a finger that shifts over five seconds, swinging the values by
// as much as the pulse in slow waves (0.7 and 1.9 Hz), bends some of the beats it lies over, and
// the worst match of those seconds falls well below. Before the average beat is begun nothing is
// matched.
TEST_F(DetectorTest, TheWorstMatchOfTheAverageBeatFallsWhereAShiftBendsTheBeats) {
    auto detector = make(DetectorBuffer::large);
    PulseSignal::Options options;
    options.wrap = false;
    const double fps = 30;
    const auto values = PulseSignal::generate({833}, fps, 60, options);
    const auto bend = [&](double t) {
        if (t < 40 || t >= 45) return 0.0;
        const double envelope = std::sin(std::numbers::pi * (t - 40) / 5);
        return options.amplitude * envelope *
               (0.6 * std::sin(2 * std::numbers::pi * 0.7 * t) +
                0.4 * std::sin(2 * std::numbers::pi * 1.9 * t + 1));
    };
    double firstSecond = INFINITY, steady = INFINITY, shifting = INFINITY;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const double t = static_cast<double>(k) / fps;
        detector->processingValue(values[k] + bend(t), 1000 + t);
        if ((k + 1) % static_cast<std::size_t>(fps) != 0) continue;
        const double worst = detector->takeRegularity().worstMatch;
        if (k + 1 == static_cast<std::size_t>(fps)) firstSecond = worst;
        if (std::isnan(worst)) continue;
        if (t > 20 && t < 39) steady = std::min(steady, worst);
        if (t > 40 && t < 46) shifting = std::min(shifting, worst);
    }
    EXPECT_TRUE(std::isnan(firstSecond));
    EXPECT_GT(steady, 0.99);
    EXPECT_LT(shifting, 0.95);
}

} // namespace

namespace {

// A fingertip pulse over given beats: each a sharp upstroke to its crest 0.12 s later and a
// slower fall, of its own height, added to its neighbours'.
struct BeatTrain {
    std::vector<double> times; // s
    std::vector<double> heights;
    [[nodiscard]] std::vector<double> values(double fps, double seconds) const {
        std::vector<double> out;
        for (int k = 0; k < static_cast<int>(seconds * fps); ++k) {
            const double t = k / fps;
            double sum = 0;
            for (std::size_t b = 0; b < times.size(); ++b) {
                const double x = t - times[b] - 0.12;
                if (x < -0.5 || x > 1.5) continue;
                const double sigma = x < 0 ? 0.04 : 0.14;
                sum += heights[b] * std::exp(-x * x / (2 * sigma * sigma));
            }
            out.push_back(0.5 + 0.01 * sum);
        }
        return out;
    }
};

// Beats `pattern` apart (s, repeated) from 0.3 s on, of `heightPattern` (repeated alike).
BeatTrain beatTrain(const std::vector<double>& pattern, const std::vector<double>& heightPattern,
                    double seconds) {
    BeatTrain train;
    for (double t = 0.3; t < seconds; t += pattern[(train.times.size() - 1) % pattern.size()]) {
        train.heights.push_back(heightPattern[train.times.size() % heightPattern.size()]);
        train.times.push_back(t);
    }
    return train;
}

// What the detector makes of a minute of a pulse: the beats it dropped after the first 20 s, the
// longest period it stored after them and the mean of its recent periods at the end.
struct BridgeReading {
    std::int64_t dropped = 0;
    double longest = 0;
    double mean = 0;
};

// A pulse of 120 bpm whose beats run late and then early by a quarter period every tenth beat,
// around a weak one: 0.625, 0.375, 0.375, 0.625 s and six of 0.5 s, the beat between the two
// short periods 0.4 of the others' height.
BeatTrain quickRunWithAWeakBeat() {
    std::vector<double> periods(10, 0.5);
    std::vector<double> heights(10, 1.0);
    periods[3] = 0.625;
    periods[4] = 0.375;
    periods[5] = 0.375;
    periods[6] = 0.625;
    heights[5] = 0.4;
    return beatTrain(periods, heights, 60);
}

// 75 bpm with an early beat every eighth (0.52 s after the one before) and the pause after it
// that makes up the time (1.08 s).
BeatTrain earlyBeats() {
    std::vector<double> periods(8, 0.8);
    periods[3] = 0.52;
    periods[4] = 1.08;
    return beatTrain(periods, {1.0}, 60);
}

// 50 bpm whose rate swings by 15 % with a breathing of 0.2 Hz.
std::vector<double> breathingPeriods() {
    std::vector<double> periods;
    for (int i = 0; i < 17; ++i)
        periods.push_back(1.2 / (1 + 0.15 * std::sin(2 * std::numbers::pi * i / 4.25)));
    return periods;
}

// A beat the detector misses between two that came late and early is counted as dropped, and the
// period over it (1.5 times the rhythm, short of the two a missed beat in a steady rhythm gives)
// leaves the periods stored and their mean; the long periods of a real irregular rhythm (the
// pause after an early beat, a breathing rhythm's slow beats) stay, and no beat of theirs is
// dropped.
TEST_F(DetectorTest, ALostBeatIsCountedAndItsPeriodKeptOutWhileARealLongPeriodStays) {
    const auto breathing = breathingPeriods();
    double breathingMean = 0;
    for (const double p : breathing) breathingMean += p / static_cast<double>(breathing.size());
    struct Case {
        const char* name;
        BeatTrain train;
        std::int64_t dropped; // after the first 20 s
        double longest;       // s, the longest period that may be stored
        double mean;          // s, of the periods kept
        double tolerance;     // of the mean, a share
        double kept;          // s, a real long period at least this long stays (0: none)
    };
    // The weak beat is lost once every 5 s: eight times after the first 20 s. Its period (0.75 s)
    // is kept out, so the means hold six of 0.5 and two of 0.625 s in each 5 s.
    const Case cases[] = {
        {"weak beat in a quick run", quickRunWithAWeakBeat(), 8, 0.65, (6 * 0.5 + 2 * 0.625) / 8,
         0.01, 0},
        {"early beat and its pause", earlyBeats(), 0, 1.3, 0.8, 0.02, 1.0},
        {"breathing rhythm", beatTrain(breathing, {1.0}, 60), 0, 1.5, breathingMean, 0.03,
         0.95 * *std::max_element(breathing.begin(), breathing.end())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto detector = make(DetectorBuffer::large);
        const auto values = c.train.values(30, 60);
        BridgeReading reading;
        for (std::size_t k = 0; k < values.size(); ++k) {
            Foundation::RunLoop::main().advance(1.0 / 30);
            detector->processingValue(values[k], Foundation::currentMediaTime());
            if ((k + 1) % 30 != 0) continue;
            const auto dropped = detector->takeRegularity().dropped;
            if (k < 600) continue;
            reading.dropped += dropped;
            for (const double p : detector->periods()) {
                if (!(p > 0)) continue;
                reading.longest = std::max(reading.longest, p);
            }
        }
        reading.mean = detector->calculateBPM();
        EXPECT_EQ(reading.dropped, c.dropped);
        EXPECT_LE(reading.longest, c.longest);
        EXPECT_GE(reading.longest, c.kept);
        EXPECT_NEAR(reading.mean, c.mean, c.tolerance * c.mean);
    }
}

} // namespace

namespace {

// The median of the once-a-second figures of every second beat's shape over a minute of
// `value(t)` at 30 frames a second, and the mean recent period at the end.
struct ShapeFigures {
    double gentleness = NAN;
    double period = NAN;
};
template <typename Value>
ShapeFigures shapeFigures(Value value) {
    Foundation::Process::launch();
    ShapeFigures result;
    {
        auto detector = std::make_shared<DetectorService>(DetectorBuffer::large);
        std::vector<double> figures;
        for (int k = 0; k < 60 * 30; ++k) {
            Foundation::RunLoop::main().advance(1.0 / 30);
            const double t = Foundation::currentMediaTime();
            detector->processingValue(0.5 + 0.01 * value(k / 30.0), t);
            if ((k + 1) % 30 != 0) continue;
            const double figure = detector->takeRegularity().gentleness;
            if (!std::isnan(figure)) figures.push_back(figure);
        }
        std::sort(figures.begin(), figures.end());
        if (!figures.empty()) result.gentleness = figures[figures.size() / 2];
        result.period = detector->calculateBPM();
    }
    Foundation::Process::terminate();
    return result;
}

// A beat rising steeply to its crest 0.12 s after `start` and falling slowly, of height `height`.
double steepBeat(double t, double start, double height) {
    const double x = t - start - 0.12;
    const double sigma = x < 0 ? 0.04 : 0.14;
    return height * std::exp(-x * x / (2 * sigma * sigma));
}

// A pulse at 60 bpm whose diastolic wave (0.7 of the beat, rising as gently as it falls) peaks
// 0.55 s after the beat's crest is counted at 120, every second beat counted being the wave:
// every second beat's shape is far gentler than the others'. Beats at 120 bpm every second one
// 0.6 as tall (the same shape, lower) keep one shape: the figure stays near 1. So do beats alike.
TEST(DetectorShapeTest, EverySecondBeatsShapeTellsADiastolicWaveFromAWeakerBeat) {
    const auto waves = shapeFigures([](double t) {
        double sum = 0;
        for (double start = std::floor(t) - 1; start <= t; start += 1) {
            const double x = t - start - 0.67;
            sum += steepBeat(t, start, 1) + 0.7 * std::exp(-x * x / (2 * 0.09 * 0.09));
        }
        return sum;
    });
    const auto alternating = shapeFigures([](double t) {
        double sum = 0;
        for (double start = std::floor(2 * t) / 2 - 1; start <= t; start += 0.5)
            sum += steepBeat(t, start, std::fmod(start * 2, 2) == 0 ? 1 : 0.6);
        return sum;
    });
    const auto alike = shapeFigures([](double t) {
        double sum = 0;
        for (double start = std::floor(2 * t) / 2 - 1; start <= t; start += 0.5)
            sum += steepBeat(t, start, 1);
        return sum;
    });
    EXPECT_NEAR(waves.period, 0.5, 0.02);
    EXPECT_LT(waves.gentleness, 0.5);
    EXPECT_NEAR(alternating.period, 0.5, 0.02);
    EXPECT_GT(alternating.gentleness, 0.9);
    EXPECT_NEAR(alike.gentleness, 1, 0.05);
}

} // namespace
