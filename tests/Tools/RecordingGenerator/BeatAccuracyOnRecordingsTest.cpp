// The heart rate and beat-to-beat intervals the engine's beat detection gives on what real
// fingertips give: real camera traces (one-minute windows with a steady reference rate) carried into
// fingertip-red recordings, and generated recordings with a camera's frame noise, a diastolic wave,
// finger-pressure drift and the hue near and across 0/1. Each recording's mean colours go through
// the hue, the collector and both detectors on the simulated clock, as the per-frame step feeds
// them; each test prints its table (set, recordings, share within the bound, median error).

#include "PulseEvaluation/PhoneFrames.hpp"
#include "PulseEvaluation/PulseEvaluation.hpp"
#include "RecordingGenerator/FingertipRecording.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace BeatAccuracyOnRecordings {

using PulseEvaluation::median;
using PulseEvaluation::Reading;
using PulseEvaluation::readingOf;
using RecordingGenerator::FingertipRecording;

double rmssd(const std::vector<double>& intervals) {
    if (intervals.size() < 2) return NAN;
    double sum = 0;
    for (std::size_t i = 1; i < intervals.size(); ++i) {
        sum += (intervals[i] - intervals[i - 1]) * (intervals[i] - intervals[i - 1]);
    }
    return std::sqrt(sum / static_cast<double>(intervals.size() - 1));
}

// The true interval (ms) of the latest of `beats` that ended by `time` (s); NaN: none.
double intervalEndedBy(const std::vector<double>& beats, const std::vector<double>& intervals,
                       double time) {
    double found = NAN;
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        if (beats[i] + intervals[i] / 1000 > time) break;
        found = intervals[i];
    }
    return found;
}

// The true counterpart of the measurement's list: at each report, the interval of the latest true
// beat that ended before the report less a lag (the detector times a beat after its start, by part
// of a cycle and the filter's delay); the lag is the one of 0 to `longestLag` s that fits the list
// best. Reports before `settled` s are left out of both.
std::pair<std::vector<double>, std::vector<double>>
alignedIntervals(const FingertipRecording& recording, const Reading& reading, double settled,
                 double longestLag = 0.8) {
    const auto intervals = recording.rrIntervals();
    const auto truthAt = [&](double time) {
        return intervalEndedBy(recording.beatTimes(), intervals, time);
    };
    std::pair<std::vector<double>, std::vector<double>> best;
    double bestError = INFINITY;
    const auto count = std::min(reading.reportTimes.size(), reading.rrIntervals.size());
    for (double lag = 0; lag <= longestLag; lag += 0.02) {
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

// A colour trace carried into a recording as it stands: its own noise and drift, none added.
RecordingGenerator::Options traceOptions(std::vector<std::array<double, 3>> trace) {
    RecordingGenerator::Options options;
    options.width = 16;
    options.height = 16;
    options.colourTrace = std::move(trace);
    options.amplitude = 0;
    options.drift = 0;
    options.noise = 0;
    options.seconds = static_cast<double>(options.colourTrace.size()) / 30;
    return options;
}

// The intervals a real trace keeps vary as its beats do: where the band-pass peer's rate agrees
// with the reference (within 3 bpm), the RMSSD of the intervals a stored minute keeps is at most
// twice that of the peer's beats, and in at most one minute more than 1.5 times it. On a slow
// rise before a sharp fall the average beat had two places about as steep a third of a period
// apart and laid the beats by one, then the other: 17 of these 50 minutes kept more than 1.5
// times the peer's RMSSD, 100002's up to 4.2 times (177 ms against 44), their rate right.
TEST(BeatAccuracyOnRecordingsTest, RealTracesKeepIntervalsAsVariedAsTheirBeats) {
    ASSERT_GE(windows().size(), 70u) << std::string(PPG_FIXTURES) + "/windows.csv";
    int compared = 0;
    int above = 0;
    for (const auto& window : windows()) {
        SCOPED_TRACE(window.file);
        const FingertipRecording recording(traceOptions(
            RecordingGenerator::readColourTrace(std::string(PPG_FIXTURES) + "/" + window.file)));
        const auto reading = readingOf(recording);
        const auto colours = PulseEvaluation::meanColours(recording);
        const auto peer = PulseEvaluation::Peer::read(colours, 30);
        if (!reading.stored() || !(std::abs(peer.bpm - window.referenceBpm) <= 3)) continue;
        ++compared;
        const double kept = PulseEvaluation::rmssdOf(reading.finished.rrIntervals);
        const double beats =
            PulseEvaluation::rmssdOf(PulseEvaluation::Peer::intervals(PulseEvaluation::Peer::beats(colours, 30)));
        EXPECT_LE(kept, 2 * beats) << "kept " << kept << " ms, the peer's beats " << beats << " ms";
        if (kept > 1.5 * beats) ++above;
    }
    EXPECT_GE(compared, 40);
    EXPECT_LE(above, 1) << "of " << compared;
}

// A phone's slow wander of ten times the pulse over a real fingertip tilts each beat's rise and
// fall by as much as the beat's own, and every second beat's shape reads as gentle as a diastolic
// wave's in a median of checks, but not in nearly all of them: such a rate is no rate counted
// twice. Of 100002's 28 minutes so rendered, 3 were contradicted (the upper quarter of their
// figures 0.84 to 1.0).
TEST(BeatAccuracyOnRecordingsTest, RealTracesUnderAPhonesWanderAreNotTakenForARateCountedTwice) {
    ASSERT_GE(windows().size(), 70u) << std::string(PPG_FIXTURES) + "/windows.csv";
    const PulseEvaluation::PhoneRendering wander{"wander 10x", PulseEvaluation::PhoneLens::plain, 10};
    int minutes = 0;
    int contradicted = 0;
    std::uint64_t seed = 700;
    for (const auto& window : windows()) {
        if (window.file.rfind("100002", 0) != 0) continue;
        auto options = traceOptions(
            RecordingGenerator::readColourTrace(std::string(PPG_FIXTURES) + "/" + window.file));
        options.seed = ++seed;
        PulseEvaluation::renderAsPhone(options, wander,
                                       PulseEvaluation::pulseHeight(options.colourTrace, 30));
        const auto reading = readingOf(FingertipRecording(options));
        ++minutes;
        if (reading.pulse.rateContradicted) {
            ++contradicted;
            std::printf("  %s: %s\n", window.file.c_str(),
                        ::testing::PrintToString(reading.pulse).c_str());
        }
    }
    EXPECT_EQ(minutes, 28);
    EXPECT_LE(contradicted, 1);
}

struct Generated {
    double bpm;
    double diastolic;
    double noiseShare; // noise standard deviation, share of the pulse's trough-to-crest height
    double driftShare; // pressure drift, times the pulse's height
    bool wrap;
    double amplitude = 2.5; // colour levels, half the trough-to-crest height
};

// A minute at `bpm` with a breathing rhythm (a tenth of the interval, at most 40 ms) and 15 ms of
// jitter, in frames of `side` x `side` pixels.
RecordingGenerator::Options minuteAt(double bpm, std::uint64_t seed, std::size_t side) {
    RecordingGenerator::Options options;
    options.width = side;
    options.height = side;
    options.seconds = 60;
    options.bpm = bpm;
    options.variability = std::min(40.0, 60000 / bpm / 10);
    options.jitter = 15;
    options.seed = seed;
    return options;
}

RecordingGenerator::Options generatedOptions(const Generated& g, std::uint64_t seed) {
    auto options = minuteAt(g.bpm, seed, 16);
    options.amplitude = g.amplitude;
    options.diastolicHeight = g.diastolic;
    options.noise = g.noiseShare * 2 * options.amplitude;
    options.drift = 1;
    options.pressureDrift = g.driftShare * 2 * options.amplitude;
    options.crossesHueWrap = g.wrap;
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
    // Recordings read within the bound that the pulse quality turns away, by noise share.
    std::vector<int> turnedAway(4, 0);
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
                        if (error <= 3 && !reading.pulse.reliable) {
                            ++turnedAway[rows.size() / 2];
                        }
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
    std::printf("read right but turned away by the pulse quality: %d, %d, %d, %d (noise 0 to a "
                "third)\n",
                turnedAway[0], turnedAway[1], turnedAway[2], turnedAway[3]);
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

// A diastolic wave 0.7 of the systolic peak, 0.55 of the beat after it, looks like a beat of its
// own half a beat on: 45, 60 and 100 bpm read as 90, 120 and 200 with full confidence; lower
// waves half a beat on are counted twice for part of a minute. The wave rises about as gently as
// it falls, where a beat rises steeply: such a rate is never stored (a retake, or the right rate).
// A pulse whose every second beat is lower at the same pace (by 0.2 or 0.3) has beats of its own
// and is stored at its rate.
TEST(BeatAccuracyOnRecordingsTest, ADiastolicWaveHalfABeatOnIsNotStoredAsABeat) {
    struct Wave {
        double bpm, height, delay;
    };
    std::uint64_t seed = 900;
    for (const auto& [bpm, height, delay] : {Wave{45, 0.7, 0.55}, Wave{60, 0.7, 0.55},
                                             Wave{100, 0.7, 0.55}, Wave{55, 0.6, 0.5},
                                             Wave{80, 0.5, 0.55}, Wave{100, 0.5, 0.55}}) {
        SCOPED_TRACE(::testing::Message() << bpm << " bpm, " << height << " at " << delay);
        auto options = PulseEvaluation::generatedMinute(bpm, 1.0 / 12, std::nullopt, ++seed, height);
        options.diastolicDelay = delay;
        const FingertipRecording recording(options);
        const auto reading = readingOf(recording);
        const double truth = *recording.trueMeanBpm();
        if (reading.stored()) {
            EXPECT_NEAR(reading.storedBpm, truth, 5);
        } else {
            EXPECT_TRUE(reading.pulse.rateContradicted || !reading.rated()) << reading.pulse;
        }
    }
    // A fast pulse whose wave lies half a beat on: the detector takes the wave for the beat now
    // and then, and the periods either side of it come out half and one and a half beats long
    // (four of these sixteen were stored 6 to 11 bpm slow). Each is its rate or a retake.
    for (const double bpm : {150.0, 180.0}) {
        for (std::uint64_t fast = 1; fast <= 8; ++fast) {
            SCOPED_TRACE(::testing::Message() << bpm << " bpm, 0.75 at 0.5, seed " << fast);
            RecordingGenerator::Options options;
            options.width = 48;
            options.height = 36;
            options.bpm = bpm;
            options.diastolicHeight = 0.75;
            options.diastolicDelay = 0.5;
            options.noise = 0.33;
            options.seed = fast;
            const FingertipRecording recording(options);
            const auto reading = readingOf(recording);
            if (reading.stored()) EXPECT_NEAR(reading.storedBpm, *recording.trueMeanBpm(), 5);
        }
    }
    // The same with a wave of 0.8 over a pulse that varies as a person's does: the detector loses
    // a beat in one entry of ten or more, each of them bridged into the means of the ten seconds
    // after it, and its rate comes out a beat in thirty slow (174 to 177 bpm were stored).
    for (std::uint64_t varied = 1; varied <= 8; ++varied) {
        SCOPED_TRACE(::testing::Message() << "180 bpm, 0.8 at 0.5, varied, seed " << varied);
        auto options = PulseEvaluation::generatedMinute(180, 1.0 / 12, std::nullopt, varied, 0.8);
        options.diastolicDelay = 0.5;
        const FingertipRecording recording(options);
        const auto reading = readingOf(recording);
        if (reading.stored()) EXPECT_NEAR(reading.storedBpm, *recording.trueMeanBpm(), 5);
    }
    for (const auto& [bpm, alternation] :
         {std::pair{60.0, 0.3}, std::pair{100.0, 0.3}, std::pair{75.0, 0.2}}) {
        auto options = PulseEvaluation::generatedMinute(bpm, 1.0 / 12, std::nullopt, ++seed);
        options.alternation = alternation;
        const FingertipRecording recording(options);
        const auto reading = readingOf(recording);
        EXPECT_TRUE(reading.stored()) << bpm << " bpm, " << alternation << ": " << reading.pulse;
        EXPECT_NEAR(reading.storedBpm, *recording.trueMeanBpm(), 5) << bpm << " bpm";
    }
}

// 150 s at `bpm` in 48x36 frames at the generator's default frame noise, the intervals following
// the breathing by `variability` ms either way.
RecordingGenerator::Options floorOptions(double bpm, double variability, std::uint64_t seed) {
    RecordingGenerator::Options options;
    options.width = 48;
    options.height = 36;
    options.seconds = 150;
    options.bpm = bpm;
    options.variability = variability;
    options.seed = seed;
    return options;
}

// A steady pulse has no variability at all, so whatever RMSSD the measurement's list shows is the
// timing's own: at the generator's default frame noise (150 s, 48x36 frames, the first 100
// intervals, the RMSSDs of three seeds in quadrature) at most 4 ms at every rate from 50 to
// 140 bpm. On a pulse whose intervals follow the breathing (8 ms either way) the list less its
// true counterpart has an RMSSD of at most 4 ms as well. Slow beats are timed against the average
// beat over their whole length, and the place they are timed by stays put between beats, so a
// slow pulse is timed no worse than a fast one.
TEST(BeatAccuracyOnRecordingsTest, SteadyAndBreathingPulsesShowAtMostFourMsOfTimingRmssd) {
    for (const double variability : {0.0, 8.0}) {
        for (const double bpm : {50.0, 60.0, 70.0, 80.0, 90.0, 100.0, 110.0, 120.0, 130.0, 140.0}) {
            SCOPED_TRACE(::testing::Message() << bpm << " bpm, variability " << variability);
            double squares = 0;
            for (const std::uint64_t seed : {1u, 2u, 3u}) {
                const FingertipRecording recording(floorOptions(bpm, variability, seed));
                auto reading = readingOf(recording);
                ASSERT_GE(reading.rrIntervals.size(), 100u);
                reading.rrIntervals.resize(100);
                reading.reportTimes.resize(100);
                if (variability == 0) {
                    squares += rmssd(reading.rrIntervals) * rmssd(reading.rrIntervals) / 3;
                    continue;
                }
                // The true interval at each report, the lag reaching past a slow beat's timing.
                const auto [measured, expected] = alignedIntervals(recording, reading, 0, 1.5);
                ASSERT_GE(measured.size(), 95u);
                std::vector<double> error(measured.size());
                for (std::size_t i = 0; i < measured.size(); ++i) error[i] = measured[i] - expected[i];
                squares += rmssd(error) * rmssd(error) / 3;
            }
            EXPECT_LE(std::sqrt(squares), 4.0);
        }
    }
}

// The measurement's detector over a recording's frames (the hue of each, less the first, as the
// collector feeds it; the recording's hue does not cross 0/1): every period as it is timed, with
// the true interval of the beat it ends at, and the first `count` periodic reports, each with
// the true interval of the period it carries. A report carries the latest period timed before
// it, so its truth is that period's own, whichever report picks it up. A truth taken at the
// report's time less one fixed lag cannot follow it: the time from a beat's end to its timing
// moves by a frame from beat to beat, and where beats are timed in a report's own frame (at
// 90 bpm every few seconds) such a truth takes the next beat's interval for some reports.
struct CarriedIntervals {
    std::vector<double> reported; // ms
    std::vector<double> truth;    // ms
};

CarriedIntervals carriedIntervals(const FingertipRecording& recording, std::size_t count) {
    using HMHealthMonitor::Private::RRInterval::DetectorBuffer;
    using HMHealthMonitor::Private::RRInterval::DetectorService;
    std::vector<double> timedAt;
    std::vector<double> timed;
    std::vector<double> reportTimes;
    std::vector<double> reported;
    Foundation::Process::launch();
    const double start = Foundation::currentMediaTime();
    {
        const auto detector = std::make_shared<DetectorService>(DetectorBuffer::large);
        detector->setPeakHandler([&](const DetectorService::Peak& peak) {
            reportTimes.push_back(Foundation::currentMediaTime() - start);
            reported.push_back(1000 * peak.rrInterval);
        });
        const double first = PulseEvaluation::hueOf(recording.meanColour(0));
        double latest = detector->periodValue();
        for (std::size_t i = 0; i < recording.frameCount(); ++i) {
            Foundation::RunLoop::main().advance(1 / recording.options().framesPerSecond);
            const double now = Foundation::currentMediaTime();
            detector->processingValue(PulseEvaluation::hueOf(recording.meanColour(i)) - first, now);
            if (detector->periodValue() != latest) {
                latest = detector->periodValue();
                timedAt.push_back(now - start);
                timed.push_back(1000 * latest);
            }
        }
    }
    Foundation::Process::terminate();
    // Each timed period is the interval of the latest true beat that ended a lag before it was
    // timed (half a period and a few frames), the one lag of 0 to 1.5 s that fits them best.
    const auto intervals = recording.rrIntervals();
    std::vector<double> timedTruth;
    double bestError = INFINITY;
    for (double lag = 0; lag <= 1.5; lag += 0.01) {
        std::vector<double> truth(timed.size());
        double error = 0;
        for (std::size_t k = 0; k < timed.size(); ++k) {
            truth[k] = intervalEndedBy(recording.beatTimes(), intervals, timedAt[k] - lag);
            error += std::isnan(truth[k]) ? 0 : std::abs(timed[k] - truth[k]);
        }
        if (error < bestError) {
            bestError = error;
            timedTruth = std::move(truth);
        }
    }
    CarriedIntervals carried;
    std::size_t k = 0;
    for (std::size_t i = 0; i < reported.size() && carried.reported.size() < count; ++i) {
        while (k + 1 < timedAt.size() && timedAt[k + 1] <= reportTimes[i]) ++k;
        // Before the first timed period the report gives the mean of the rough ones: no truth.
        if (k >= timed.size() || timedAt[k] > reportTimes[i] || timed[k] != reported[i] ||
            std::isnan(timedTruth[k])) {
            continue;
        }
        carried.reported.push_back(reported[i]);
        carried.truth.push_back(timedTruth[k]);
    }
    return carried;
}

// On a pulse whose intervals follow the breathing (8 ms either way) at the generator's default
// frame noise, the measurement's list has an RMSSD whose square lies at most 16 ms^2 from that of
// the true intervals of the periods it carries, either way (the noise the timing adds, in
// quadrature, at most 4 ms), over three seeds from 50 to 140 bpm (150 s, 48x36 frames, the
// first 100 reports). At 50 bpm that is close to the least any timing could add: a known beat
// shape under this noise can be placed no closer than 1.3 ms a beat (its slope over the frames
// of one period), 3.2 ms of RMSSD.
TEST(BeatAccuracyOnRecordingsTest, BreathingPulseListAddsAtMostFourMsInQuadrature) {
    for (const double bpm : {50.0, 60.0, 70.0, 80.0, 90.0, 100.0, 110.0, 120.0, 130.0, 140.0}) {
        SCOPED_TRACE(::testing::Message() << bpm << " bpm");
        double squares = 0;
        for (const std::uint64_t seed : {1u, 2u, 3u}) {
            const auto carried = carriedIntervals(FingertipRecording(floorOptions(bpm, 8, seed)), 100);
            ASSERT_GE(carried.reported.size(), 95u);
            const double measured = rmssd(carried.reported);
            const double truth = rmssd(carried.truth);
            // The breathing's 8 ms at 0.25 Hz, sampled once a second: 5 ms or more.
            EXPECT_GT(truth, 5.0);
            squares += (measured * measured - truth * truth) / 3;
        }
        std::printf("%.0f bpm: added RMSSD in quadrature %.2f ms\n", bpm,
                    std::copysign(std::sqrt(std::abs(squares)), squares));
        EXPECT_LE(std::abs(squares), 16.0);
    }
}

} // namespace BeatAccuracyOnRecordings

namespace BeatAccuracyOnRecordings {

// The rate the plain peer gives on a recording's frames (0: none).
double peerBpm(const FingertipRecording& recording) {
    return PulseEvaluation::Peer::read(PulseEvaluation::meanColours(recording),
                                       recording.options().framesPerSecond)
        .bpm;
}

// A lens whose red is saturated under the torch: the colours real phones give.
enum class Lens { blueZero, blueFollowsGreen, greenZero };

struct SmallPulse {
    double bpm;
    double height;     // green levels, trough to crest
    double noiseShare; // frame noise, share of the height
    Lens lens;
    double wander; // slow baseline wander, times the height
};

RecordingGenerator::Options smallPulseOptions(const SmallPulse& p, std::uint64_t seed) {
    auto options = minuteAt(p.bpm, seed, 32);
    options.amplitude = p.height / 2;
    options.noise = p.noiseShare * p.height;
    options.drift = 0;
    options.pressureDrift = p.wander * p.height;
    options.red = 252.4;
    switch (p.lens) {
    case Lens::blueZero:
        options.green = 40;
        options.blue = 0;
        break;
    case Lens::blueFollowsGreen:
        options.green = 70;
        options.blueShare = 0.4;
        break;
    case Lens::greenZero:
        options.red = 246.5;
        options.blue = 30;
        options.pulseIn = RecordingGenerator::PulseChannels::redAndBlue;
        break;
    }
    return options;
}

// One set's outcome for the engine (a rate or declined) and for the peer.
struct VerdictRow {
    std::string set;
    double bound = 3;
    int recordings = 0;
    int declined = 0;
    int engineWithin = 0; // given a rate within the bound
    int engineOff = 0;    // given a rate beyond it
    int peerWithin = 0;
    std::vector<double> engineErrors{}; // of the rates given
    std::vector<double> peerErrors{};
    double lowestQuality = INFINITY; // of the recordings given a rate

    void add(const Reading& reading, double truth, double peer) {
        ++recordings;
        const double peerError = peer > 0 ? std::abs(peer - truth) : truth;
        peerErrors.push_back(peerError);
        if (peerError <= bound) ++peerWithin;
        if (reading.bpms.empty() || !reading.pulse.reliable) {
            ++declined;
            return;
        }
        const double error = std::abs(reading.meanBpm - truth);
        lowestQuality = std::min(lowestQuality, reading.pulse.quality);
        engineErrors.push_back(error);
        ++(error <= bound ? engineWithin : engineOff);
    }
};

// The rows of one set taken together, as the evaluation program prints it.
VerdictRow together(const std::vector<VerdictRow>& rows, std::string set) {
    VerdictRow all{.set = std::move(set), .bound = rows.empty() ? 3 : rows.front().bound};
    for (const auto& row : rows) {
        all.recordings += row.recordings;
        all.declined += row.declined;
        all.engineWithin += row.engineWithin;
        all.engineOff += row.engineOff;
        all.peerWithin += row.peerWithin;
        all.engineErrors.insert(all.engineErrors.end(), row.engineErrors.begin(),
                                row.engineErrors.end());
        all.peerErrors.insert(all.peerErrors.end(), row.peerErrors.begin(), row.peerErrors.end());
        all.lowestQuality = std::min(all.lowestQuality, row.lowestQuality);
    }
    return all;
}

void print(const std::vector<VerdictRow>& rows) {
    std::printf("| set | recordings | engine within | engine off | declined | engine median "
                "error | lowest quality given | peer within | peer median error |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& r : rows) {
        std::printf("| %s | %d | %d | %d | %d | %.2f | %.2f | %d | %.2f |\n", r.set.c_str(),
                    r.recordings, r.engineWithin, r.engineOff, r.declined, median(r.engineErrors),
                    r.lowestQuality, r.peerWithin, median(r.peerErrors));
    }
    std::fflush(stdout);
}

// The engine against the peer on part of a set: it never gives more wrong rates, and the rates it
// gives are no further off at the median (than the peer's, or a quarter bpm: the rounding of a
// report).
void expectNoMoreWrongThanPeer(const VerdictRow& row) {
    SCOPED_TRACE(row.set);
    const int peerOff = row.recordings - row.peerWithin;
    EXPECT_LE(row.engineOff, peerOff);
    if (!row.engineErrors.empty()) {
        EXPECT_LE(median(row.engineErrors), std::max(median(row.peerErrors), 0.25));
    }
}

// The engine against the peer on a whole set: as above, and it gives at least as many right rates.
void expectNotWorseThanPeer(const VerdictRow& row) {
    expectNoMoreWrongThanPeer(row);
    EXPECT_GE(row.engineWithin, row.peerWithin) << row.set;
}

// Saturated red (252 or 246), green 40 with blue 0, green 70 with blue following it, or green 0
// with the pulse in red and blue; pulses of 0.15 to 1 green level from trough to crest at 60 to
// 120 bpm, frame noise up to half the pulse, slow wander of the baseline up to twice it. Every
// recording reads within 3 bpm of its true rate or is declined; none with a pulse of half a level
// or more and frame noise under a quarter of it is declined. At each level of frame noise the
// engine gives no more wrong rates than the peer; over the whole set, as many right ones or more
// (at half the pulse's height in frame noise it declines more than the peer gets right). The
// pulse quality was set on other seeds (the evaluation program's); both sets here were kept out.
TEST(BeatAccuracyOnRecordingsTest, SmallPulsesOnSaturatedRedReadRightOrAreDeclined) {
    std::vector<VerdictRow> rows;
    for (const std::uint64_t firstSeed : {100u, 20000u}) {
        std::uint64_t seed = firstSeed;
        for (const double noiseShare : {0.0, 0.1, 0.25, 0.5}) {
            VerdictRow row{.set = "noise " + std::to_string(noiseShare).substr(0, 4) +
                                  " of the pulse" + (firstSeed == 100 ? "" : ", seeds kept out")};
            for (const double height : {0.15, 0.3, 0.5, 1.0}) {
                for (const double bpm : {60.0, 75.0, 90.0, 105.0, 120.0}) {
                    for (const Lens lens :
                         {Lens::blueZero, Lens::blueFollowsGreen, Lens::greenZero}) {
                        for (const double wander : {0.0, 2.0}) {
                            SCOPED_TRACE(::testing::Message()
                                         << "height " << height << ", noise " << noiseShare << ", "
                                         << bpm << " bpm, lens " << static_cast<int>(lens)
                                         << ", wander " << wander);
                            const FingertipRecording recording(
                                smallPulseOptions({bpm, height, noiseShare, lens, wander}, ++seed));
                            const auto reading = readingOf(recording);
                            const double truth = *recording.trueMeanBpm();
                            row.add(reading, truth, peerBpm(recording));
                            ASSERT_FALSE(reading.bpms.empty());
                            if (reading.pulse.reliable) {
                                EXPECT_LE(std::abs(reading.meanBpm - truth), 3.0)
                                    << reading.pulse;
                            }
                            if (height >= 0.5 && noiseShare < 0.25) {
                                EXPECT_TRUE(reading.pulse.reliable)
                                    << "quality " << reading.pulse.quality << ", dropped "
                                    << reading.pulse.droppedShare;
                            }
                        }
                    }
                }
            }
            rows.push_back(row);
        }
    }
    const std::size_t levels = rows.size() / 2;
    rows.push_back(together({rows.begin(), rows.begin() + levels}, "all levels of noise"));
    rows.push_back(
        together({rows.begin() + levels, rows.begin() + 2 * levels}, "all, seeds kept out"));
    print(rows);
    for (std::size_t i = 0; i < 2 * levels; ++i) expectNoMoreWrongThanPeer(rows[i]);
    for (std::size_t i = 2 * levels; i < rows.size(); ++i) expectNotWorseThanPeer(rows[i]);
}

// Frame noise alone, frame noise with a slow wander of the baseline, and either with a finger that
// shifts now and then carry no pulse: declined every time, never given a rate.
TEST(BeatAccuracyOnRecordingsTest, NoiseWithoutPulseIsDeclined) {
    std::uint64_t seed = 5000;
    int cases = 0;
    for (const bool motion : {false, true}) {
        for (const double noise : {0.05, 0.15, 0.3, 0.6}) {
            for (const double wander : {0.0, 0.5, 3.0}) {
                for (const Lens lens : {Lens::blueZero, Lens::blueFollowsGreen, Lens::greenZero}) {
                    for (int repeat = 0; repeat < 3; ++repeat) {
                        SCOPED_TRACE(::testing::Message()
                                     << "noise " << noise << ", wander " << wander << ", lens "
                                     << static_cast<int>(lens) << (motion ? ", motion" : ""));
                        auto options = smallPulseOptions({72, 1, 0, lens, 0}, ++seed);
                        options.amplitude = 0;
                        options.noise = noise;
                        options.pressureDrift = wander;
                        if (motion) PulseEvaluation::addFingerShifts(options);
                        const auto reading = readingOf(FingertipRecording(options));
                        EXPECT_TRUE(reading.bpms.empty() || !reading.pulse.reliable)
                            << "read " << reading.meanBpm << " bpm, " << reading.pulse;
                        ++cases;
                    }
                }
            }
        }
    }
    std::printf("%d recordings of noise without a pulse\n", cases);
}

// The real traces as they stand: the pulse quality turns none of them away. Scaled to a tenth of
// their pulse with the same frame noise: at least 90 % within 5 bpm of the reference, the rest
// declined; at a tenth, a twentieth or a fortieth none is given a rate more than 5 bpm off. The
// peer reads the same recordings; on each the engine gives as many right rates or more, and no
// more wrong ones.
TEST(BeatAccuracyOnRecordingsTest, RealTracesMadeWeakReadRightOrAreDeclined) {
    const auto list = windows();
    ASSERT_GE(list.size(), 70u);
    const double gains[] = {1, 0.1, 0.05, 0.025};
    std::vector<VerdictRow> rows{{.set = "real traces as they stand", .bound = 5},
                                 {.set = "real traces, a tenth of the pulse", .bound = 5},
                                 {.set = "real traces, a twentieth of the pulse", .bound = 5},
                                 {.set = "real traces, a fortieth of the pulse", .bound = 5}};
    for (const auto& window : list) {
        const auto trace =
            RecordingGenerator::readColourTrace(std::string(PPG_FIXTURES) + "/" + window.file);
        for (std::size_t variant = 0; variant < rows.size(); ++variant) {
            SCOPED_TRACE(window.file + (variant == 0 ? "" : ", " + rows[variant].set));
            const double gain = gains[variant];
            RecordingGenerator::Options options;
            options.width = 32;
            options.height = 32;
            options.colourTrace = trace;
            options.amplitude = 0;
            options.drift = 0;
            options.traceGain = gain;
            // The trace's own noise scaled down with it is made up to its whole again.
            options.noise = PulseEvaluation::traceNoise(trace) * std::sqrt(1 - gain * gain);
            options.seconds = static_cast<double>(trace.size()) / 30;
            const FingertipRecording recording(options);
            const auto reading = readingOf(recording);
            rows[variant].add(reading, window.referenceBpm, peerBpm(recording));
            if (variant == 0) {
                EXPECT_TRUE(reading.pulse.reliable) << reading.pulse;
            } else if (reading.pulse.reliable && !reading.bpms.empty()) {
                EXPECT_LE(std::abs(reading.meanBpm - window.referenceBpm), 5.0);
            }
        }
    }
    print(rows);
    EXPECT_GE(rows[1].engineWithin, static_cast<int>(std::ceil(0.9 * rows[1].recordings)));
    for (const auto& row : rows)
        expectNotWorseThanPeer(row);
}

// The real traces replayed with a breathing-paced rate (faster and slower by 15 % every five
// seconds, the mean rate kept): a pulse that varies from beat to beat is still a pulse. Every
// window is given a rate within 5 bpm of the reference, and at least as many as the peer's are.
TEST(BeatAccuracyOnRecordingsTest, RealTracesWithABreathingPacedRateAreRated) {
    const auto list = windows();
    ASSERT_GE(list.size(), 70u);
    VerdictRow row{.set = "real traces, breathing-paced rate", .bound = 5};
    for (const auto& window : list) {
        SCOPED_TRACE(window.file);
        const FingertipRecording recording(traceOptions(PulseEvaluation::breathingPaced(
            RecordingGenerator::readColourTrace(std::string(PPG_FIXTURES) + "/" + window.file), 0.15,
            0.2, 30)));
        const auto reading = readingOf(recording);
        row.add(reading, window.referenceBpm, peerBpm(recording));
        EXPECT_TRUE(reading.rated()) << reading.pulse;
        EXPECT_LE(std::abs(reading.meanBpm - window.referenceBpm), 5.0);
    }
    print({row});
    expectNotWorseThanPeer(row);
    EXPECT_GE(row.engineWithin, row.peerWithin);
}

// Generated minutes from 40 to 200 bpm, the hue away from 0/1 or crossing it on every beat at a
// fifth, half or four fifths of the pulse's height: with frame noise up to a sixth of the pulse's
// height every one is given a rate within 3 bpm of its true rate, and so at least as many right
// rates as the peer gives; at a third none is given one more than 5 bpm off (a few are refused
// there, where the peer gives some rates far off); at every level of noise the engine gives at
// least as many right rates as the peer and never more wrong ones.
TEST(BeatAccuracyOnRecordingsTest, FortyToTwoHundredBpmAcrossTheHueWrapReadTheirTrueRate) {
    std::uint64_t seed = 70000;
    std::vector<VerdictRow> rows;
    for (const double noise : {0.0, 1.0 / 12, 1.0 / 6, 1.0 / 3}) {
        const bool quiet = noise < 0.2;
        VerdictRow row{.set = "noise " + std::to_string(noise).substr(0, 4) + " of the pulse",
                       .bound = quiet ? 3.0 : 5.0};
        for (const double bpm : {40.0, 60.0, 90.0, 120.0, 150.0, 180.0, 200.0}) {
            for (const std::optional<double> wrap :
                 {std::optional<double>{}, std::optional(0.2), std::optional(0.5),
                  std::optional(0.8)}) {
                SCOPED_TRACE(::testing::Message() << bpm << " bpm, noise " << noise << ", wrap at "
                                                  << wrap.value_or(-1));
                const FingertipRecording recording(
                    PulseEvaluation::generatedMinute(bpm, noise, wrap, ++seed));
                const auto reading = readingOf(recording);
                const double truth = *recording.trueMeanBpm();
                row.add(reading, truth, peerBpm(recording));
                if (quiet) {
                    EXPECT_TRUE(reading.rated()) << reading.pulse;
                }
                if (reading.rated()) {
                    EXPECT_LE(std::abs(reading.meanBpm - truth), row.bound);
                }
            }
        }
        rows.push_back(row);
    }
    print(rows);
    for (const auto& row : rows)
        expectNotWorseThanPeer(row);
}

} // namespace BeatAccuracyOnRecordings

namespace BeatAccuracyOnRecordings {

// Right after exercise the rate falls from its peak towards rest, by a third within the first
// minute and a half (a recovery of time constant 30 s): a pulse whose rate moves steadily is still
// a pulse. Every such recording is given a rate within 5 bpm of its true mean.
TEST(BeatAccuracyOnRecordingsTest, RatesFallingAfterExerciseAreRated) {
    struct Case {
        const char* name;
        double from; // bpm
        double to;   // bpm
    };
    const Case cases[] = {{"190 to 130", 190, 130}, {"170 to 110", 170, 110}, {"150 to 115", 150, 115}};
    std::uint64_t seed = 90000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = minuteAt(c.from, ++seed, 16);
        options.seconds = 90;
        options.amplitude = 2.5;
        options.noise = 2 * options.amplitude / 12;
        options.drift = 1;
        for (double t = 0; t < options.seconds;) {
            const double rate = c.to + (c.from - c.to) * std::exp(-t / 30);
            options.rrIntervals.push_back(60000 / rate);
            t += 60 / rate;
        }
        const FingertipRecording recording(options);
        const auto reading = readingOf(recording);
        EXPECT_TRUE(reading.rated()) << reading.pulse;
        EXPECT_LE(std::abs(reading.meanBpm - *recording.trueMeanBpm()), 5.0)
            << "read " << reading.meanBpm;
    }
}

} // namespace BeatAccuracyOnRecordings
