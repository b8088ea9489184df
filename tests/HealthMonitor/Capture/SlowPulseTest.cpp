// The watch for a pulse slower than the slowest measured (40 bpm), on generated fingertip traces,
// and the measurement's rate below it.

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+SlowPulse.hpp"

#include "PulseSignal.hpp"

#include <gtest/gtest.h>

#include <random>

namespace {

using HMHealthMonitor::Private::RRInterval::SlowPulse;

constexpr double fps = 30;

// Runs a whole trace through a fresh watch and returns what it holds at the end. The time stamps
// start at 100 s, so a result can't depend on a trace that begins at zero.
std::optional<double> watched(const std::vector<double>& values) {
    SlowPulse::Watch watch;
    for (std::size_t k = 0; k < values.size(); ++k)
        watch.feed(values[k], 100 + static_cast<double>(k) / fps);
    return watch.rate();
}

// One minute of pulse. The 200 intervals cover it without repeating even at 150 bpm, where they
// last 200 * 0.4 = 80 s. The seed drives both the intervals and the noise, so a failing case can
// be repeated exactly.
std::vector<double> pulse(double bpm, PulseSignal::Shape shape, double drift, double noise,
                          std::uint32_t seed) {
    PulseSignal::Options options;
    options.shape = shape;
    // Drift takes the value below zero: at ratio 2 it can reach 2 * 0.003 * 2 = 0.012 against a
    // base of 0.008. Folding into [0, 1) would then put jumps of nearly 1 into the trace.
    options.wrap = false;
    options.driftRatio = drift;
    options.noiseRatio = noise;
    options.seed = seed;
    return PulseSignal::generate(PulseSignal::variableSeries(bpm, 200, seed), fps, 60, options);
}

TEST(SlowPulseTest, TheWatchTellsAPulseSlowerThan40FromTheTraceAndNothingElse) {
    using PulseSignal::Shape;
    struct Case {
        const char* name;
        double bpm; // 0: no pulse
        Shape shape;
        double drift;
        double noise;
        bool slow;
    };
    const Case cases[] = {
        {"30 bpm", 30, Shape::realistic, 0, 0, true},
        {"35 bpm with drift and noise", 35, Shape::realistic, 2, 0.3, true},
        {"35 bpm as a sine", 35, Shape::sine, 1, 0.1, true},
        {"38 bpm with drift", 38, Shape::realistic, 3, 0.2, true},
        {"39 bpm", 39, Shape::realistic, 0, 0.1, true},
        {"40 bpm", 40, Shape::realistic, 2, 0.2, false},
        {"45 bpm", 45, Shape::realistic, 2, 0.2, false},
        {"60 bpm", 60, Shape::realistic, 2, 0.2, false},
        {"72 bpm with drift", 72, Shape::realistic, 4, 0.3, false},
        {"150 bpm", 150, Shape::realistic, 1, 0.2, false},
    };
    for (const auto& c : cases) {
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            const auto rate = watched(pulse(c.bpm, c.shape, c.drift, c.noise, seed));
            if (!c.slow) {
                // The rate is dereferenced only when the expectation fails, which is when it holds
                // a value.
                EXPECT_FALSE(rate) << *rate;
                continue;
            }
            ASSERT_TRUE(rate);
            // The intervals vary by about 5 % with breathing plus 2 % jitter, so the rate found
            // can't match the nominal one exactly.
            EXPECT_NEAR(*rate, c.bpm, 1.5);
        }
    }
}

TEST(SlowPulseTest, FrameNoiseAndWanderWithoutAPulseAreNoSlowPulse) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 engine(seed);
        std::normal_distribution<double> noise(0, 1);
        std::vector<double> breathing, wander, white;
        double walk = 0;
        for (int k = 0; k < 60 * fps; ++k) {
            const double t = k / fps;
            // A random walk: its spread grows with the square root of the steps, to about 0.05 *
            // sqrt(1800) = 2.1 after the full minute, well above the frame noise of 0.3.
            walk += 0.05 * noise(engine);
            white.push_back(noise(engine));
            // Breathing at 0.25 Hz is a clean rhythm of 15 per minute. It lies below 40 too, so
            // being slow and regular must not be enough to count as a pulse.
            breathing.push_back(5 * std::sin(2 * M_PI * 0.25 * t) + 0.3 * noise(engine));
            wander.push_back(walk + 0.3 * noise(engine));
        }
        EXPECT_FALSE(watched(white));
        EXPECT_FALSE(watched(breathing));
        EXPECT_FALSE(watched(wander));
    }
}

TEST(SlowPulseTest, AGapKeepsTheJudgementsAndANewMeasurementForgetsThem) {
    const auto values = pulse(35, PulseSignal::Shape::realistic, 1, 0.1, 1);
    SlowPulse::Watch watch;
    for (std::size_t k = 0; k < values.size(); ++k)
        watch.feed(values[k], static_cast<double>(k) / fps);
    ASSERT_TRUE(watch.rate());
    // restart and clear differ in what they keep: after restart the rate found so far still
    // stands, after clear it is gone. The feed that follows clear begins again at time 0, earlier
    // than the stamps already seen.
    watch.restart();
    EXPECT_TRUE(watch.rate()) << "a lifted finger does not undo what the trace showed";
    watch.clear();
    EXPECT_FALSE(watch.rate());
    // Too short a trace for ten judgements of 16 s.
    for (std::size_t k = 0; k < static_cast<std::size_t>(20 * fps); ++k)
        watch.feed(values[k], static_cast<double>(k) / fps);
    EXPECT_FALSE(watch.rate());
}

// The rate is 60000 divided by the mean period, and it is given only if it rounds to less than 40.
// The bound is therefore 39.5 bpm, a mean of about 1519 ms, which is why 1520 gives a rate and
// 1518 does not.
TEST(SlowPulseTest, AMeasurementsRateIsBelowTheSlowestWhenItRoundsBelow40) {
    struct Case {
        std::vector<double> periods; // ms
        std::optional<double> rate;
    };
    const Case cases[] = {
        {{1600, 1600, 1600}, 37.5},
        {{1550, 1650}, 37.5},
        {{1520}, 60000.0 / 1520},  // 39.47
        {{1518}, std::nullopt},    // 39.53: 40 when rounded
        {{1500, 1500}, std::nullopt},
        {{800, 2000}, std::nullopt}, // a mean of 1400 ms: 42.9 bpm
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        // The empty list has no front element to read, so it is traced as 0.
        SCOPED_TRACE(c.periods.empty() ? 0.0 : c.periods.front());
        const auto rate = SlowPulse::rateBelowSlowest(c.periods);
        // Once both sides agree on having a value, the expected rate can be dereferenced below.
        ASSERT_EQ(rate.has_value(), c.rate.has_value());
        if (rate) {
            EXPECT_NEAR(*rate, *c.rate, 1e-9);
        }
    }
}

} // namespace
