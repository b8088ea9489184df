#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Collector.hpp"

#include "PulseSignal.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using HMHealthMonitor::Private::RRInterval::Collector;

namespace {

class CollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        collector = Collector::make([this](int lo, int hi) { return drawn(lo, hi); });
        Collector::Handlers handlers;
        handlers.peaks = [this](const Collector::Peaks& p) {
            peaks.push_back(p);
            peakTimes.push_back(Foundation::currentMediaTime() - start);
        };
        handlers.detecting = [this](const Collector::Detecting& d) { detecting.push_back(d); };
        handlers.bufferingValidFrame = [this] { ++buffering; };
        handlers.shortProcessing = [this] { ++shortProcessing; };
        collector->setHandlers(std::move(handlers));
        start = Foundation::currentMediaTime();
    }
    void TearDown() override {
        collector.reset();
        Foundation::Process::terminate();
    }

    // Cycles through 0..hi so that jitter shows up deterministically.
    int drawn(int lo, int hi) { return lo + (draws++ % (hi - lo + 1)); }

    void feed(const std::vector<double>& values, bool isHue = true) {
        for (const double v : values) {
            Foundation::RunLoop::main().advance(1.0 / 30);
            collector->feed(v, isHue, Foundation::currentMediaTime());
        }
    }

    static std::vector<double> sine72(double seconds, double base = 0.5) {
        PulseSignal::Options options;
        options.shape = PulseSignal::Shape::sine;
        options.base = base;
        options.amplitude = 0.02;
        options.wrap = false;
        return PulseSignal::generate({60000.0 / 72}, 30, seconds, options);
    }

    std::shared_ptr<Collector> collector;
    std::vector<Collector::Peaks> peaks;
    std::vector<double> peakTimes;
    std::vector<Collector::Detecting> detecting;
    int buffering = 0;
    int shortProcessing = 0;
    int draws = 0;
    double start = 0;
};

TEST_F(CollectorTest, SineAtSeventyTwoGrowsTheListsOncePerSecond) {
    collector->stop();
    feed(sine72(30));
    ASSERT_GE(peaks.size(), 20u);
    EXPECT_LT(peakTimes.front(), 9.0);
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(peaks[i].rrIntervals.size(), i + 1);
        EXPECT_EQ(peaks[i].rrBpmIntervals.size(), i + 1);
        if (i > 0) {
            EXPECT_NEAR(peakTimes[i] - peakTimes[i - 1], 1.0, 1e-9);
        }
    }
    for (const double rr : peaks.back().rrIntervals) EXPECT_NEAR(rr, 833.33, 34.0);
    EXPECT_NEAR(peaks.back().rrBpmIntervals.back(), 833.33, 3.0);
    EXPECT_NEAR(peaks.back().bpm, 72.0, 0.3);
    // The quick rate came first, with its interval jittered only when it repeats.
    ASSERT_FALSE(detecting.empty());
    for (const auto& d : detecting) EXPECT_NEAR(d.rrBpmInterval, 60000.0 / d.bpm, 8.0);
    EXPECT_GT(buffering, 60);
}

TEST_F(CollectorTest, QuickRateRules) {
    Collector::RandomInt random = [n = 0](int lo, int hi) mutable {
        const int values[] = {5, 0, 3, 1, 8, 2};
        const int v = values[n++ % 6];
        return std::clamp(v, lo, hi);
    };
    // No previous: as it is, but never below 60 bpm.
    EXPECT_EQ(Collector::quickRate(72, std::nullopt, random), (Collector::Detecting{60000.0 / 72, 72}));
    EXPECT_EQ(Collector::quickRate(45, std::nullopt, random), (Collector::Detecting{1000, 60}));
    // A different interval passes unchanged.
    EXPECT_EQ(Collector::quickRate(80, 72.0, random), (Collector::Detecting{750, 80}));
    // Below 60 twice: the same 1000 ms interval, so it is jittered (t 5, w 0: raised).
    EXPECT_EQ(Collector::quickRate(50, 40.0, random), (Collector::Detecting{1005, 60}));
    // The same rate again (t 3, w 1: lowered); the rate is unchanged.
    EXPECT_EQ(Collector::quickRate(75, 75.0, random), (Collector::Detecting{797, 75}));
    EXPECT_EQ(Collector::quickRate(75, 75.0, random), (Collector::Detecting{800 - 8, 75}));
}

TEST_F(CollectorTest, NoFingerRewarmsDetectorsAndKeepsTheLists) {
    collector->stop();
    feed(sine72(20));
    const auto collected = peaks.back().rrIntervals.size();
    ASSERT_GT(collected, 5u);
    collector->noFinger();
    EXPECT_FALSE(collector->largeDetector().isReporting());
    EXPECT_EQ(collector->largeDetector().calculateBPM(), -1.0);
    const auto reports = peaks.size();
    Foundation::RunLoop::main().advance(3.0);
    EXPECT_EQ(peaks.size(), reports);
    feed(sine72(15));
    ASSERT_GT(peaks.size(), reports);
    EXPECT_GT(peaks.back().rrIntervals.size(), collected); // appended to the same lists
    collector->stop();
    EXPECT_TRUE(collector->peaks().rrIntervals.empty());
}

// A finger that shifts for three seconds in the middle of a steady pulse (the colour bulges by
// ten times the pulse's swing and back). Once the watch has seen a span of two seconds move as
// usual, the detectors search again at once: the first entry that says they started again comes
// within that span, a crest and a trough, four beats (three periods at 72 bpm, 2.5 s) and a
// report tick (1 s) of the shift's end, with no warm-up (2.3 s) on top; it and every entry after
// it read the pulse (within a frame's error over its first three periods).
TEST_F(CollectorTest, AfterAFingerShiftTheDetectorsSearchAgainAtOnce) {
    collector->stop();
    auto values = sine72(40);
    const double shiftFrom = 20, shiftTo = 23;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double t = static_cast<double>(i) / 30;
        if (t >= shiftFrom && t < shiftTo)
            values[i] += 0.2 * std::sin(std::numbers::pi * (t - shiftFrom) / (shiftTo - shiftFrom));
    }
    feed(values);
    ASSERT_FALSE(peaks.empty());
    const auto& evidence = peaks.back().evidence;
    ASSERT_EQ(evidence.size(), peaks.size());
    std::size_t first = 0;
    while (first < evidence.size() && !evidence[first].restarted) ++first;
    ASSERT_LT(first, peaks.size()) << "the detectors never started again";
    EXPECT_GT(peakTimes[first], shiftTo);
    EXPECT_LE(peakTimes[first] - shiftTo, 2 + 2 * 60.0 / 72 + 2.5 + 1);
    for (std::size_t i = first; i < peaks.size(); ++i) EXPECT_NEAR(peaks[i].bpm, 72.0, 1.5) << i;
}

TEST_F(CollectorTest, NonFiniteFrameValueDoesNotPoisonTheMeasurement) {
    collector->stop();
    auto values = sine72(30);
    values[300] = std::numeric_limits<double>::quiet_NaN();
    values[301] = std::numeric_limits<double>::infinity();
    feed(values);
    ASSERT_FALSE(peaks.empty());
    EXPECT_TRUE(std::isfinite(peaks.back().bpm));
    EXPECT_NEAR(peaks.back().bpm, 72.0, 0.5);
    EXPECT_GT(peakTimes.back(), 29.0);
}

TEST_F(CollectorTest, HueCrossingTheWrapReadsLikeTheSamePulseAwayFromIt) {
    PulseSignal::Options options;
    options.shape = PulseSignal::Shape::realistic;
    options.amplitude = 0.004;
    options.noiseRatio = 0.02;
    const auto rr = PulseSignal::variableSeries(72, 200, 3);
    options.base = 0.3; // far from the wrap
    const auto away = PulseSignal::generate(rr, 30, 40, options);
    options.base = 0.0; // crossing 0/1 on every beat
    const auto across = PulseSignal::generate(rr, 30, 40, options);
    int wraps = 0;
    for (std::size_t i = 1; i < across.size(); ++i) wraps += std::abs(across[i] - across[i - 1]) > 0.5;
    ASSERT_GT(wraps, 20);

    const auto run = [&](const std::vector<double>& values, bool isHue) {
        collector->stop();
        peaks.clear();
        Foundation::RunLoop::main().advance(5.0);
        feed(values, isHue);
        return peaks;
    };
    const auto awayPeaks = run(away, true);
    const auto acrossPeaks = run(across, true);
    ASSERT_FALSE(awayPeaks.empty());
    ASSERT_EQ(acrossPeaks.size(), awayPeaks.size());
    // The same beats: the same intervals to rounding (beats are timed to the microsecond).
    const auto& acrossList = acrossPeaks.back().rrIntervals;
    const auto& awayList = awayPeaks.back().rrIntervals;
    ASSERT_EQ(acrossList.size(), awayList.size());
    for (std::size_t i = 0; i < acrossList.size(); ++i) {
        EXPECT_NEAR(acrossList[i], awayList[i], 0.0011) << i;
    }
    EXPECT_NEAR(acrossPeaks.back().bpm, awayPeaks.back().bpm, 1e-3);
}

// A measurement's figures for the verdict.
HMHealthMonitor::PulseQuality figures(double prominence, double agreement, double consistency,
                                      double steadiness, double dropped) {
    HMHealthMonitor::PulseQuality pulse;
    pulse.prominence = prominence;
    pulse.agreement = agreement;
    pulse.consistency = consistency;
    pulse.steadiness = steadiness;
    pulse.droppedShare = dropped;
    pulse.fundamentalRatio = 1;
    pulse.halfStronger = 0;
    return pulse;
}

// A pulse that stands well clear of the frame noise and whose spectrum, intervals and reported
// rates agree with its rate.
HMHealthMonitor::PulseQuality clearPulse() {
    return figures(60, 0.95, 0.95, 1, 0);
}

TEST(CollectorVerdictTest, DroppedBeatsLowerTheQualityWithoutVetoingAPulseWhoseOtherBeatsAgree) {
    // Good pulses with 7 to 12 % of their beats dropped, the rest agreeing, are rated; the
    // quality falls as more are dropped but stays above 0.
    double previous = 1;
    for (const double dropped : {0.0, 0.07, 0.10, 0.12, 0.3, 0.6}) {
        SCOPED_TRACE(dropped);
        auto pulse = clearPulse();
        pulse.droppedShare = dropped;
        const auto judged = Collector::verdict(pulse);
        EXPECT_GT(judged.quality, 0);
        EXPECT_LT(judged.quality, previous);
        previous = judged.quality;
        if (dropped <= 0.12) {
            EXPECT_TRUE(judged.reliable) << judged;
        }
    }
    // A tenth of the reports off their neighbours costs as much as a tenth of the beats dropped.
    auto unsteady = clearPulse();
    unsteady.steadiness = 0.9;
    auto dropped = clearPulse();
    dropped.droppedShare = 0.1;
    EXPECT_DOUBLE_EQ(Collector::verdict(unsteady).quality, Collector::verdict(dropped).quality);
}

TEST(CollectorVerdictTest, ARateTheTracesPeriodicityContradictsIsARetake) {
    struct Case {
        double counted;     // bpm
        double fundamental; // bpm, the spectrum's
        bool contradicted;
    };
    // Read at half, at about two thirds and lower still of the trace's fundamental; and rates
    // the spectrum agrees with, or puts only a little higher.
    const Case cases[] = {{44.9, 87.5, true},  {70.0, 94.7, true},  {71.8, 101.4, true},
                          {60.0, 120.0, true}, {72.0, 72.0, false}, {72.0, 75.6, false},
                          {72.0, 86.0, false}, {120.0, 60.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.counted << " against " << c.fundamental);
        auto pulse = clearPulse();
        pulse.fundamentalRatio = c.fundamental / c.counted;
        const auto judged = Collector::verdict(pulse);
        EXPECT_EQ(judged.rateContradicted, c.contradicted);
        EXPECT_EQ(judged.reliable, !c.contradicted);
        // However clear the pulse: the quality does not buy the rate back.
        EXPECT_GT(judged.quality, Collector::Propertirs::minQuality);
    }
    // The signal correlating better at half the counted period than at it in most checks.
    for (const auto& [share, contradicted] : {std::pair{0.0, false}, std::pair{0.5, false},
                                              std::pair{0.6, true}, std::pair{1.0, true}}) {
        SCOPED_TRACE(share);
        auto pulse = clearPulse();
        pulse.halfStronger = share;
        EXPECT_EQ(Collector::verdict(pulse).rateContradicted, contradicted);
        EXPECT_EQ(Collector::verdict(pulse).reliable, !contradicted);
    }
    // Every second beat counted shaped far more gently than the others (a diastolic wave half a
    // beat on, at a median of checks under 0.65, a quarter of them at most under 0.8), and beats
    // alike or nearly so. A phone's wander scatters the figures of beats alike: a median under
    // 0.65 with a quarter of them at 0.8 or more is no wave.
    struct Shape {
        double gentleness, upper;
        bool contradicted;
    };
    for (const auto& [gentleness, upper, contradicted] :
         {Shape{1.0, 1.1, false}, Shape{0.8, 0.9, false}, Shape{0.65, 0.7, false},
          Shape{0.64, 0.7, true}, Shape{0.45, 0.5, true}, Shape{0.6, 1.0, false},
          Shape{0.6, 0.8, false}, Shape{0.6, 0.79, true}}) {
        SCOPED_TRACE(::testing::Message() << gentleness << ", " << upper);
        auto pulse = clearPulse();
        pulse.gentleness = gentleness;
        pulse.gentleUpper = upper;
        EXPECT_EQ(Collector::verdict(pulse).rateContradicted, contradicted);
        EXPECT_EQ(Collector::verdict(pulse).reliable, !contradicted);
    }
}

TEST(CollectorVerdictTest, FrameNoiseIsNotAPulse) {
    // Noise stands a few times above the band's median, its spectral peak wanders off the rate
    // and its intervals scatter.
    const auto judged = Collector::verdict(figures(5, 0.1, 0.45, 0.8, 0.2));
    EXPECT_FALSE(judged.reliable);
    EXPECT_LT(judged.quality, 0.1);
    // Nor is a measurement with no figure at all.
    EXPECT_FALSE(Collector::verdict(figures(0, 1, 1, 1, 0)).reliable);
}

// A rate that moves by a third within a minute and a half (settling from 90 to 60 bpm, or
// climbing from 60 to 90), with a breathing rhythm of an eighth of the interval on top: its
// intervals stay near their neighbours although a sixth of them lie further than a fifth from the
// measurement's median, so the pulse is wholly consistent and rated.
TEST_F(CollectorTest, ARateThatMovesWithinTheMeasurementIsStillAPulse) {
    for (const auto& [from, to] : {std::pair{90.0, 60.0}, std::pair{60.0, 90.0}}) {
        SCOPED_TRACE(::testing::Message() << from << " to " << to << " bpm");
        collector->stop();
        peaks.clear();
        std::vector<double> intervals;
        for (double t = 0; t < 90;) {
            const double rate = from + (to - from) * t / 90;
            const double interval = 60000 / rate * (1 + 0.12 * std::sin(2 * M_PI * 0.2 * t));
            intervals.push_back(interval);
            t += interval / 1000;
        }
        PulseSignal::Options options;
        options.shape = PulseSignal::Shape::sine;
        options.base = 0.5;
        options.amplitude = 0.02;
        options.wrap = false;
        feed(PulseSignal::generate(intervals, 30, 90, options), false);
        ASSERT_FALSE(peaks.empty());
        const auto& pulse = peaks.back().pulse;
        EXPECT_GE(pulse.consistency, 0.9) << pulse;
        EXPECT_TRUE(pulse.reliable) << pulse;
    }
}

// A pulse whose second harmonic carries more power than its fundamental (a tall diastolic wave)
// at 45 and 72 bpm: its rate is counted right and its spectrum's fundamental is its own rate, not
// twice it, so the rate is not contradicted.
TEST_F(CollectorTest, ATallSecondHarmonicIsNotTakenForARateCountedAtHalf) {
    for (const double bpm : {45.0, 72.0}) {
        SCOPED_TRACE(bpm);
        collector->stop();
        peaks.clear();
        std::vector<double> values;
        for (int k = 0; k < 40 * 30; ++k) {
            const double phase = 2 * M_PI * bpm / 60 * k / 30.0;
            values.push_back(0.5 + 0.01 * std::sin(phase) + 0.014 * std::sin(2 * phase - 0.6));
        }
        feed(values, false);
        ASSERT_FALSE(peaks.empty());
        const auto& pulse = peaks.back().pulse;
        EXPECT_NEAR(peaks.back().bpm, bpm, 2.0);
        EXPECT_NEAR(pulse.fundamentalRatio, 1.0, 0.1) << pulse;
        EXPECT_LT(pulse.halfStronger, 0.5) << pulse;
        EXPECT_FALSE(pulse.rateContradicted) << pulse;
        EXPECT_TRUE(pulse.reliable) << pulse;
    }
}

} // namespace
