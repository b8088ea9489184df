// The heart rate the engine reports on realistic fingertip pulses: a sharp systolic upstroke, a
// dicrotic notch, a diastolic wave (second harmonic about half the fundamental), breathing drift,
// noise and real beat-to-beat variability, from 45 to 150 bpm, with the hue near 0, near 1 and
// crossing the wrap. The rate must be within 3 bpm of the truth over every report once settled.

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Collector.hpp"

#include "PulseSignal.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

using HMHealthMonitor::Private::RRInterval::Collector;
using HMHealthMonitor::Private::RRInterval::HueFilter;

namespace {

struct Outcome {
    double worstError = 0; // bpm, over the reports from 20 s on
    double lastBpm = 0;
    std::size_t reports = 0;
};

// The mean rate of the true beats that ended in the 10 s before `time` (s since the start), at
// most the last 20 of them: the detector averages the periods its ring holds.
double trueRateAt(const std::vector<double>& rr, double time) {
    std::vector<std::pair<double, double>> ended; // (end, interval)
    double end = 0;
    for (std::size_t i = 0;; ++i) {
        end += rr[i % rr.size()] / 1000.0;
        if (end > time) break;
        if (end > time - 10) ended.emplace_back(end, rr[i % rr.size()]);
    }
    const std::size_t first = ended.size() > 20 ? ended.size() - 20 : 0;
    double sum = 0;
    for (std::size_t i = first; i < ended.size(); ++i) sum += ended[i].second;
    return 60000.0 / (sum / static_cast<double>(ended.size() - first));
}

// The detector times a beat at the crest of the filtered pulse, which comes after the beat's start
// by part of a cycle plus the filter's delay; the truth is the window of true beats whose error is
// least for a lag of up to 0.6 s.
double errorToTruth(const std::vector<double>& rr, double time, double bpm) {
    double best = 1e9;
    for (double lag = 0; lag <= 0.6; lag += 0.05) {
        best = std::min(best, std::abs(bpm - trueRateAt(rr, time - lag)));
    }
    return best;
}

Outcome measure(const std::vector<double>& rr, const PulseSignal::Options& options,
                const HueFilter::Design& design, double seconds = 60) {
    Foundation::Process::launch();
    Outcome outcome;
    {
        auto collector = Collector::make([](int lo, int) { return lo; }, design);
        const double start = Foundation::currentMediaTime();
        Collector::Handlers handlers;
        handlers.peaks = [&](const Collector::Peaks& peaks) {
            const double t = Foundation::currentMediaTime() - start;
            outcome.lastBpm = peaks.bpm;
            ++outcome.reports;
            if (t < 20) return;
            outcome.worstError = std::max(outcome.worstError, errorToTruth(rr, t, peaks.bpm));
        };
        collector->setHandlers(std::move(handlers));
        collector->stop();
        for (const double v : PulseSignal::generate(rr, 30, seconds, options)) {
            Foundation::RunLoop::main().advance(1.0 / 30);
            collector->feed(v, true, Foundation::currentMediaTime());
        }
        if (outcome.reports == 0) outcome.worstError = 1e9;
    }
    Foundation::Process::terminate();
    return outcome;
}

struct Case {
    double bpm;
    bool realSeries; // variability from a recorded series, else synthetic
    double base;     // resting hue
    double polarity;
};

std::vector<Case> cases() {
    std::vector<Case> list;
    for (const double bpm : {45.0, 50.0, 60.0, 72.0, 90.0, 110.0, 130.0, 150.0}) {
        for (const double base : {0.008, 0.993, 0.0005}) {
            for (const double polarity : {1.0, -1.0}) {
                list.push_back({bpm, false, base, polarity});
                if (bpm >= 60) list.push_back({bpm, true, base, polarity});
            }
        }
    }
    return list;
}

std::vector<double> series(const Case& c) {
    if (!c.realSeries) return PulseSignal::variableSeries(c.bpm, 400, 11);
    static const auto recorded =
        PulseSignal::readSeries(std::string(CAPTURE_FIXTURES) + "/rr_series_2_head.txt");
    return PulseSignal::scaledSeries(recorded, c.bpm);
}

PulseSignal::Options realistic(const Case& c) {
    PulseSignal::Options options;
    options.shape = PulseSignal::Shape::realistic;
    options.base = c.base;
    options.amplitude = 0.003;
    options.polarity = c.polarity;
    options.driftRatio = 1.0;
    options.noiseRatio = 0.05;
    return options;
}

TEST(BeatAccuracyTest, RealisticPulsesReadWithinThreeBpm) {
    double worst = 0;
    for (const auto& c : cases()) {
        SCOPED_TRACE(::testing::Message() << c.bpm << " bpm, " << (c.realSeries ? "recorded" : "synthetic")
                                          << " variability, hue " << c.base << ", polarity "
                                          << c.polarity);
        const auto outcome = measure(series(c), realistic(c), HueFilter::heartRateDesign());
        EXPECT_GE(outcome.reports, 40u);
        EXPECT_LE(outcome.worstError, 3.0);
        worst = std::max(worst, outcome.worstError);
    }
    std::cout << cases().size() << " cases, worst error " << worst << " bpm\n";
}

// The same pulses through the wide band (0.05 to 0.30 of the frame rate) for comparison: it passes
// the harmonics and not the fundamental of slow pulses, which the beat rule's expected period and
// periodicity check now hold on to. The narrow band the engine uses reads every one within 3 bpm;
// the wide band's readings are printed beside it.
TEST(BeatAccuracyTest, NarrowBandReadsRestingAndFastPulses) {
    std::cout << "bpm  variability  narrow-band(last, worst)  wide-band(last, worst)\n";
    for (const double bpm : {45.0, 60.0, 72.0, 90.0, 110.0, 150.0}) {
        const Case c{bpm, false, 0.008, 1.0};
        const auto narrow = measure(series(c), realistic(c), HueFilter::heartRateDesign());
        const auto wide = measure(series(c), realistic(c), HueFilter::wideBandDesign());
        std::cout << bpm << "  synthetic  " << narrow.lastBpm << ", " << narrow.worstError << "  "
                  << wide.lastBpm << ", " << wide.worstError << "\n";
        EXPECT_LE(narrow.worstError, 3.0) << bpm << " bpm";
    }
}

} // namespace
