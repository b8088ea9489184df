#pragma once
// What the engine's beat detection gives on a recording, and what a plain textbook detector (the
// peer) gives on the same frames, for the accuracy tests and the hand-run evaluation program. The
// engine is the collector with both detectors, fed the hue of each frame's mean colour on the
// simulated clock, as the per-frame step feeds it. Functions only; each engine run launches and
// ends its own process scope, so nothing here runs alongside another process scope.

#include "PulseEvaluation/ReferenceDelay.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+MeasureState.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace RecordingGenerator {
class FingertipRecording;
struct Options;
}

namespace PulseEvaluation {

// The hue of a mean colour (0..255 channels) in [0, 1).
[[nodiscard]] double hueOf(const std::array<double, 3>& rgb);

// What the engine gave over one recording.
struct Reading {
    std::vector<double> reportTimes; // s from the start, one per periodic result
    std::vector<double> bpms;
    std::vector<double> rrIntervals; // ms, the measurement's list at the end
    double meanBpm = 0;              // of every periodic result; 0 without any
    double firstQuickRate = INFINITY; // s from the start to the first quick rate on screen
    HMHealthMonitor::PulseQuality pulse{}; // at the last periodic result
    // What the measurement finishes with from the last periodic result, were the pulse verdict to
    // accept it: its lists after the interval pass and the mean rate the record stores (0: the
    // pass refused them, or fewer than two intervals are left to analyse).
    HMHealthMonitor::MeasureState::Progress finished;
    double storedBpm = 0;
    // Rated: there is a rate and the pulse verdict accepts it.
    [[nodiscard]] bool rated() const { return !bpms.empty() && pulse.reliable; }
    // Stored: rated, and the interval pass leaves a result.
    [[nodiscard]] bool stored() const { return rated() && storedBpm > 0; }
};

[[nodiscard]] Reading readingOf(const RecordingGenerator::FingertipRecording& recording);

// The peer: the colour channel with the most power in the pass band, through a zero-phase 0.7 to
// 3.5 Hz Butterworth band-pass (a second-order high-pass and low-pass, run forwards and then
// backwards), its local maxima at least 0.6 of their median interval apart (the taller kept where
// two are nearer), and the rate 60 / the median interval. It has no gate; `periodicity` is its
// filtered signal's correlation at the median interval over its power, for a peer gated on it.
namespace Peer {
struct Reading {
    double bpm = 0; // 0: fewer than three peaks
    double periodicity = 0;
};
// Over per-frame mean colours at `fs` frames a second, after the first `skip` seconds.
[[nodiscard]] Reading read(const std::vector<std::array<double, 3>>& colours, double fs,
                           double skip = 5);
// The times (s from the first frame) of the beats the peer counts over the whole of `colours`;
// none where it finds fewer than three.
[[nodiscard]] std::vector<double> beats(const std::vector<std::array<double, 3>>& colours,
                                        double fs);
// The peer's filtered signal over the whole of `colours`: the channel with the most power in its
// pass band; empty for no frames.
[[nodiscard]] std::vector<double> strongestSignal(const std::vector<std::array<double, 3>>& colours,
                                                  double fs);
// The periods between the peer's beats after the first `skip` seconds, ms.
[[nodiscard]] std::vector<double> intervals(const std::vector<double>& beats, double skip = 5);
// The periodicity a gated peer needs to give its rate.
inline constexpr double gate = 0.5;
} // namespace Peer

// The RMSSD of a list of intervals (ms), the successive differences over 300 ms (a beat lost or
// counted twice) left out; NaN without any.
[[nodiscard]] double rmssdOf(const std::vector<double>& intervals);

// The mean colours of every frame of a recording.
[[nodiscard]] std::vector<std::array<double, 3>>
meanColours(const RecordingGenerator::FingertipRecording& recording);

[[nodiscard]] double median(std::vector<double> values);

// The frame noise of a colour trace's green, from its second differences (white noise of
// deviation s gives them a variance of 6 s^2; a pulse at 30 frames a second hardly moves them).
[[nodiscard]] double traceNoise(const std::vector<std::array<double, 3>>& trace);

// A generated minute at `bpm` with a breathing rhythm (a tenth of the interval, at most 40 ms),
// 15 ms of jitter, a diastolic wave of `diastolic` of the systolic peak and breathing drift,
// frame noise of `noiseShare` of the pulse's height (5 green levels) and a slow wander of the
// baseline of `driftShare` times that height; with `wrapAt` (a share of the pulse's height above
// its trough) the hue crosses 0/1 where green passes blue at that level.
[[nodiscard]] RecordingGenerator::Options
generatedMinute(double bpm, double noiseShare, std::optional<double> wrapAt, std::uint64_t seed,
                double diastolic = 0.35, double driftShare = 0);

// The finger shifts three times in a minute (at 8, 25 and 40 s, for 2 to 4 s), the colour
// swinging by up to 10 levels.
void addFingerShifts(RecordingGenerator::Options& options);

// Per-frame colours (at `fs` frames a second) replayed with a breathing-paced rate: their time
// runs faster and slower by `depth` (a share) at `frequency` Hz, the mean rate staying; each frame
// takes the colour at that time between two frames.
[[nodiscard]] std::vector<std::array<double, 3>>
breathingPaced(const std::vector<std::array<double, 3>>& colours, double depth, double frequency,
               double fs);

// A whole real trace, frames at 30 a second, with its subject's reference.
struct Trace {
    std::string name;    // "<subject>-<hand>"
    std::string subject; // "<subject>"
    std::vector<std::array<double, 3>> colours;
    std::vector<double> reference; // per second from the start, the oximeters' mean; 0: none
};

// Every trace of a folder of `trace-<subject>-<hand>.csv` and `reference-<subject>.csv`, in the
// order of their names. Throws std::runtime_error naming a file that cannot be read.
[[nodiscard]] std::vector<Trace> traces(const std::filesystem::path& folder);

// A minute of a real trace with its reference rate.
struct TraceWindow {
    std::string name;    // "<subject>-<hand>-<minute>"
    std::string subject; // "<subject>"
    std::vector<std::array<double, 3>> colours;
    double referenceBpm = 0; // the mean of the oximeters over the window
    double referenceSpread = 0; // highest less lowest second of that mean
    // The same read d = 0 to longestDelay seconds later (index d): NaN where that runs past the
    // end of the trace or of the reference, or has a reading in fewer than half its seconds.
    std::vector<double> laterReference;
    std::vector<double> laterSpread;
};

// The windows of `seconds` (every `seconds`, from the start) of every trace; a window without a
// reference reading in most of its seconds is left out.
[[nodiscard]] std::vector<TraceWindow> traceWindows(const std::vector<Trace>& traces,
                                                    double seconds);
// The same over the traces of a folder (as `traces` reads them).
[[nodiscard]] std::vector<TraceWindow> traceWindows(const std::filesystem::path& folder,
                                                    double seconds);

} // namespace PulseEvaluation
