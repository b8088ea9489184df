// The heart rate and beat-to-beat intervals the engine's beat detection gives on what real
// fingertips give: real camera traces (one-minute windows with a steady reference rate) carried into
// fingertip-red recordings, and generated recordings with a camera's frame noise, a diastolic wave,
// finger-pressure drift and the hue near and across 0/1. Each recording's mean colours go through
// the hue, the collector and both detectors on the simulated clock, as the per-frame step feeds
// them; each test prints its table (set, recordings, share within the bound, median error).

#include "RecordingGenerator/FingertipRecording.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Collector.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace BeatAccuracyOnRecordings {

using HMHealthMonitor::Private::RRInterval::Collector;
using RecordingGenerator::FingertipRecording;

// What the engine gave over one recording.
struct Reading {
    std::vector<double> reportTimes; // s from the start
    std::vector<double> bpms;
    std::vector<double> rrIntervals; // ms, the measurement's list at the end
    double meanBpm = 0;              // of every report; 0 without any
};

// The hue of a mean colour (0..255 channels) in [0, 1).
double hueOf(const std::array<double, 3>& rgb) {
    const double maximum = std::max({rgb[0], rgb[1], rgb[2]});
    const double minimum = std::min({rgb[0], rgb[1], rgb[2]});
    if (maximum == minimum) return 0;
    double hue = 0;
    if (maximum == rgb[0]) hue = (rgb[1] - rgb[2]) / (maximum - minimum) / 6;
    else if (maximum == rgb[1]) hue = (2 + (rgb[2] - rgb[0]) / (maximum - minimum)) / 6;
    else hue = (4 + (rgb[0] - rgb[1]) / (maximum - minimum)) / 6;
    return hue < 0 ? hue + 1 : hue;
}

Reading readingOf(const FingertipRecording& recording) {
    Foundation::Process::launch();
    Reading reading;
    {
        auto collector = Collector::make([](int lo, int) { return lo; });
        const double start = Foundation::currentMediaTime();
        Collector::Handlers handlers;
        handlers.peaks = [&](const Collector::Peaks& peaks) {
            reading.reportTimes.push_back(Foundation::currentMediaTime() - start);
            reading.bpms.push_back(peaks.bpm);
            reading.rrIntervals = peaks.rrIntervals;
        };
        collector->setHandlers(std::move(handlers));
        collector->stop();
        const double step = 1 / recording.options().framesPerSecond;
        for (std::size_t i = 0; i < recording.frameCount(); ++i) {
            Foundation::RunLoop::main().advance(step);
            collector->feed(hueOf(recording.meanColour(i)), true, Foundation::currentMediaTime());
        }
    }
    Foundation::Process::terminate();
    if (!reading.bpms.empty()) {
        double sum = 0;
        for (const double bpm : reading.bpms) sum += bpm;
        reading.meanBpm = sum / static_cast<double>(reading.bpms.size());
    }
    return reading;
}

double median(std::vector<double> values) {
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double rmssd(const std::vector<double>& intervals) {
    if (intervals.size() < 2) return NAN;
    double sum = 0;
    for (std::size_t i = 1; i < intervals.size(); ++i) {
        sum += (intervals[i] - intervals[i - 1]) * (intervals[i] - intervals[i - 1]);
    }
    return std::sqrt(sum / static_cast<double>(intervals.size() - 1));
}

// The true counterpart of the measurement's list: at each report, the interval of the latest true
// beat that ended before the report less a lag (the detector times a beat after its start, by part
// of a cycle and the filter's delay); the lag is the one of 0 to 0.8 s that fits the list best.
// Reports before `settled` s are left out of both.
std::pair<std::vector<double>, std::vector<double>>
alignedIntervals(const FingertipRecording& recording, const Reading& reading, double settled) {
    const auto& beats = recording.beatTimes();
    const auto intervals = recording.rrIntervals();
    const auto truthAt = [&](double time) -> double {
        double found = NAN;
        for (std::size_t i = 0; i < intervals.size(); ++i) {
            if (beats[i] + intervals[i] / 1000 > time) break;
            found = intervals[i];
        }
        return found;
    };
    std::pair<std::vector<double>, std::vector<double>> best;
    double bestError = INFINITY;
    const auto count = std::min(reading.reportTimes.size(), reading.rrIntervals.size());
    for (double lag = 0; lag <= 0.8; lag += 0.02) {
        std::pair<std::vector<double>, std::vector<double>> pair;
        double error = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (reading.reportTimes[i] < settled) continue;
            const double truth = truthAt(reading.reportTimes[i] - lag);
            if (std::isnan(truth)) continue;
            pair.first.push_back(reading.rrIntervals[i]);
            pair.second.push_back(truth);
            error += std::abs(reading.rrIntervals[i] - truth);
        }
        if (!pair.first.empty() && error / static_cast<double>(pair.first.size()) < bestError) {
            bestError = error / static_cast<double>(pair.first.size());
            best = std::move(pair);
        }
    }
    return best;
}

// One row of a printed accuracy table.
struct Row {
    std::string set{};
    std::vector<double> errors{}; // bpm, one per recording
    double bound = 5;
    std::vector<double> rmssdErrors{}; // fractions, recordings whose true RMSSD is at least 20 ms
    std::vector<double> firstReports{}; // s from the start to the first progress, one per recording

    [[nodiscard]] double withinShare() const {
        if (errors.empty()) return 0;
        const auto within = std::count_if(errors.begin(), errors.end(),
                                          [&](double e) { return e <= bound; });
        return static_cast<double>(within) / static_cast<double>(errors.size());
    }
    [[nodiscard]] double rmssdWithinShare() const {
        if (rmssdErrors.empty()) return NAN;
        const auto within = std::count_if(rmssdErrors.begin(), rmssdErrors.end(),
                                          [](double e) { return e <= 0.10; });
        return static_cast<double>(within) / static_cast<double>(rmssdErrors.size());
    }
};

void print(const std::vector<Row>& rows) {
    std::printf("| set | recordings | within bound %% | median error bpm | worst error bpm | "
                "RMSSD within 10 %% | median RMSSD error %% | median first progress s |\n"
                "|---|---|---|---|---|---|---|---|\n");
    for (const auto& row : rows) {
        std::printf("| %s | %zu | %.0f (%.0f bpm) | %.2f | %.1f | %s | %s | %.1f |\n", row.set.c_str(),
                    row.errors.size(), 100 * row.withinShare(), row.bound, median(row.errors),
                    row.errors.empty() ? NAN : *std::max_element(row.errors.begin(), row.errors.end()),
                    row.rmssdErrors.empty()
                        ? "-"
                        : (std::to_string(static_cast<int>(std::lround(100 * row.rmssdWithinShare()))) +
                           " % of " + std::to_string(row.rmssdErrors.size()))
                              .c_str(),
                    row.rmssdErrors.empty()
                        ? "-"
                        : std::to_string(static_cast<int>(std::lround(100 * median(row.rmssdErrors))))
                              .c_str(),
                    median(row.firstReports));
    }
    std::fflush(stdout);
}

struct Window {
    std::string file;
    double referenceBpm = 0;
};

std::vector<Window> windows() {
    std::ifstream in(std::string(PPG_FIXTURES) + "/windows.csv");
    std::vector<Window> list;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        Window window;
        std::string bpm;
        std::getline(fields, window.file, ',');
        std::getline(fields, bpm, ',');
        window.referenceBpm = std::stod(bpm);
        list.push_back(window);
    }
    return list;
}

// How a real trace is carried into a recording: as it stands, or made harder the way a worse
// camera or a lighter finger would: a weaker pulse, more frame noise and finger-pressure drift.
struct TraceVariant {
    const char* name;
    double gain;
    double noise;         // green levels, standard deviation
    double pressureDrift; // green levels
};

std::vector<Row> realTraceRows(const TraceVariant& variant) {
    std::vector<Row> rows;
    Row all{.set = std::string("real traces") + variant.name + ", all subjects", .bound = 5};
    for (const char* subject : {"100002", "100004", "100006"}) {
        Row row{.set = std::string("real traces") + variant.name + ", subject " + subject,
                .bound = 5};
        for (const auto& window : windows()) {
            if (window.file.rfind(subject, 0) != 0) continue;
            RecordingGenerator::Options options;
            options.width = 16;
            options.height = 16;
            options.colourTrace =
                RecordingGenerator::readColourTrace(std::string(PPG_FIXTURES) + "/" + window.file);
            options.traceGain = variant.gain;
            options.amplitude = 0;
            options.noise = variant.noise;
            options.drift = 0;
            options.pressureDrift = variant.pressureDrift;
            options.seconds = static_cast<double>(options.colourTrace.size()) / 30;
            const auto reading = readingOf(FingertipRecording(options));
            const double error = reading.bpms.empty()
                                     ? window.referenceBpm
                                     : std::abs(reading.meanBpm - window.referenceBpm);
            if (error > 5) {
                std::printf("  %s%s: reference %.1f, read %.1f\n", window.file.c_str(), variant.name,
                            window.referenceBpm, reading.meanBpm);
            }
            row.errors.push_back(error);
            all.errors.push_back(error);
            const double first = reading.reportTimes.empty() ? INFINITY : reading.reportTimes[0];
            row.firstReports.push_back(first);
            all.firstReports.push_back(first);
        }
        rows.push_back(row);
    }
    rows.push_back(all);
    return rows;
}

// Real traces as they stand: at least 95 % of the steady minutes within 5 bpm of the reference, a
// median error of at most 1.5 bpm and the first progress within 8 s (each subject's within 8.7 s).
// Made harder (half the pulse,
// frame noise, pressure drift), still 95 % within 5 bpm.
TEST(BeatAccuracyOnRecordingsTest, RealTracesReadTheReferenceRate) {
    // The windows' list is read from the test's working folder: none read is a failure, not an
    // empty table.
    ASSERT_GE(windows().size(), 70u) << std::string(PPG_FIXTURES) + "/windows.csv";
    auto rows = realTraceRows(TraceVariant{"", 1, 0, 0});
    const Row all = rows.back();
    const auto harder = realTraceRows(TraceVariant{" (half pulse, noise, drift)", 0.5, 0.6, 6});
    rows.insert(rows.end(), harder.begin(), harder.end());
    print(rows);
    ASSERT_EQ(all.errors.size(), windows().size());
    EXPECT_GE(all.withinShare(), 0.95);
    EXPECT_LE(median(all.errors), 1.5);
    EXPECT_LE(median(all.firstReports), 8.0);
    // Half the pulse, frame noise and pressure drift: still 95 % within 5 bpm.
    EXPECT_GE(harder.back().withinShare(), 0.95) << harder.back().set;
    // Each subject's own first progress too, a slow pulse's (45 bpm: four beats take 4 s after
    // the filter's warm-up) within 8.7 s, as it stands or made harder.
    for (const auto& row : rows) EXPECT_LE(median(row.firstReports), 8.7) << row.set;
}

struct Generated {
    double bpm;
    double diastolic;
    double noiseShare; // noise standard deviation, share of the pulse's trough-to-crest height
    double driftShare; // pressure drift, times the pulse's height
    bool wrap;
    double amplitude = 2.5; // colour levels, half the trough-to-crest height
};

RecordingGenerator::Options generatedOptions(const Generated& g, std::uint64_t seed) {
    RecordingGenerator::Options options;
    options.width = 16;
    options.height = 16;
    options.seconds = 60;
    options.bpm = g.bpm;
    options.variability = std::min(40.0, 60000 / g.bpm / 10);
    options.jitter = 15;
    options.amplitude = g.amplitude;
    options.diastolicHeight = g.diastolic;
    options.noise = g.noiseShare * 2 * options.amplitude;
    options.drift = 1;
    options.pressureDrift = g.driftShare * 2 * options.amplitude;
    options.crossesHueWrap = g.wrap;
    options.seed = seed;
    return options;
}

// Generated recordings over 45 to 170 bpm, pulses 5 and 2 colour levels high: every one with frame
// noise up to a sixth of the pulse's height within 3 bpm of its true mean rate, drift or not, and
// nearly every one with noise up to a third; the first progress within 8 s. The RMSSD of the
// measurement's list: without frame noise within 10 % of the truth's for at least 95 % of them (a
// frame lasts 33 ms: beats timed to the frame would inflate a 30 ms RMSSD by half); with noise of
// a twelfth of the pulse's height within 10 % for the median recording, and with a sixth within
// 20 %. Noise moves each upstroke: at a sixth of the height even the best timing of a known beat
// shape at 30 frames a second is off by 5 to 9 ms a beat (170 down to 45 bpm), which lifts a 30 ms
// RMSSD by 7 to 26 %, and at a third by 9 to 19 ms (25 to 83 %), so there the table is only
// printed.
TEST(BeatAccuracyOnRecordingsTest, GeneratedRecordingsReadTheirTrueRate) {
    std::vector<Row> rows;
    Row all{.set = "generated, all", .bound = 3};
    std::uint64_t seed = 1;
    for (const double noiseShare : {0.0, 1.0 / 12, 1.0 / 6, 1.0 / 3}) {
        for (const double driftShare : {0.0, 3.0}) {
            char name[96];
            std::snprintf(name, sizeof name, "generated, noise %.2f of height, drift %.0fx", noiseShare,
                          driftShare);
            Row row{.set = name, .bound = 3};
            for (const double bpm : {45.0, 55.0, 64.0, 78.0, 95.0, 120.0, 145.0, 170.0}) {
                for (const double diastolic : {0.0, 0.3, 0.6}) {
                    for (const auto& [wrap, amplitude] :
                         {std::pair{false, 2.5}, std::pair{true, 2.5}, std::pair{false, 1.0},
                          std::pair{true, 1.0}}) {
                        const FingertipRecording recording(generatedOptions(
                            {bpm, diastolic, noiseShare, driftShare, wrap, amplitude}, ++seed));
                        const auto reading = readingOf(recording);
                        const double truth = *recording.trueMeanBpm();
                        const double error =
                            reading.bpms.empty() ? truth : std::abs(reading.meanBpm - truth);
                        row.errors.push_back(error);
                        all.errors.push_back(error);
                        const double first =
                            reading.reportTimes.empty() ? INFINITY : reading.reportTimes[0];
                        row.firstReports.push_back(first);
                        all.firstReports.push_back(first);
                        const auto [measured, expected] = alignedIntervals(recording, reading, 20);
                        const double trueRmssd = rmssd(expected);
                        if (trueRmssd >= 20) {
                            const double e = std::abs(rmssd(measured) - trueRmssd) / trueRmssd;
                            row.rmssdErrors.push_back(e);
                            all.rmssdErrors.push_back(e);
                        }
                        if (error > 3) {
                            std::printf("  %s, %.0f bpm, diastolic %.1f, wrap %d, height %.0f: "
                                        "read %.1f for %.1f\n",
                                        name, bpm, diastolic, wrap ? 1 : 0, 2 * amplitude,
                                        reading.meanBpm, truth);
                        }
                    }
                }
            }
            rows.push_back(row);
        }
    }
    rows.push_back(all);
    print(rows);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(rows[i].withinShare(), 1.0) << rows[i].set;
    for (std::size_t i = 0; i < 2; ++i) EXPECT_GE(rows[i].rmssdWithinShare(), 0.95) << rows[i].set;
    for (std::size_t i = 2; i < 4; ++i) EXPECT_LE(median(rows[i].rmssdErrors), 0.10) << rows[i].set;
    for (std::size_t i = 4; i < 6; ++i) EXPECT_LT(median(rows[i].rmssdErrors), 0.20) << rows[i].set;
    // Noise of a third of the pulse's height: at least 97 % of each set within 3 bpm, drift or
    // not; 99 % of all.
    for (std::size_t i = 6; i < 8; ++i) EXPECT_GE(rows[i].withinShare(), 0.97) << rows[i].set;
    EXPECT_GE(all.withinShare(), 0.99) << all.set;
    EXPECT_LE(median(all.firstReports), 8.0);
}

} // namespace BeatAccuracyOnRecordings
