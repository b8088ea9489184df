/*
 * Reads a heart rate from fingertip colours in two separate ways and supplies the recordings to
 * compare them on. `readingOf` feeds a recording's hues frame by frame to the app's collector on a
 * clock it moves itself, then finishes the measurement as the app would. The `Peer` functions work
 * on the raw channels instead: filter, take the strongest, find its peaks. The recordings come
 * from generated minutes or from traces cut into windows, each window carrying the oximeter
 * reference for its own seconds and for later ones.
 */
#include "PulseEvaluation/PulseEvaluation.hpp"

#include "RecordingGenerator/FingertipRecording.hpp"

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Collector.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+Tracker.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace PulseEvaluation {

using HMHealthMonitor::Private::RRInterval::Collector;

// The hue is a fraction of a turn, from 0 up to 1, and grey gives 0. Where red is largest, it
// wraps as green falls below blue: (200, 40, 50) gives -0.010, returned as 0.990, while (200, 50,
// 40) gives 0.010.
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

// Root mean square of successive differences. A step of more than 300 is left out of both the sum
// and the count: 800, 820, 1200, 1190 has steps of 20, 380 and -10, and gives sqrt((400 + 100) /
// 2), about 15.8. With no step left the result is NaN.
double rmssdOf(const std::vector<double>& intervals) {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 1; i < intervals.size(); ++i) {
        const double d = intervals[i] - intervals[i - 1];
        if (std::abs(d) > 300) continue;
        sum += d * d;
        ++count;
    }
    return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : NAN;
}

// Taken by value because it sorts, so the caller's order is untouched. An even count gives the
// mean of the middle two, an empty list NaN.
double median(std::vector<double> values) {
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Estimates the frame noise of green from second differences, in which a level or a steady slope
// cancels out. Independent noise enters with weights 1, -2 and 1, whose squares add up to 6;
// dividing by that brings the variance back to a single frame's.
double traceNoise(const std::vector<std::array<double, 3>>& trace) {
    if (trace.size() < 3) return 0;
    double sum = 0;
    for (std::size_t i = 2; i < trace.size(); ++i) {
        const double d = trace[i][1] - 2 * trace[i - 1][1] + trace[i - 2][1];
        sum += d * d;
    }
    return std::sqrt(sum / static_cast<double>(trace.size() - 2) / 6);
}

RecordingGenerator::Options generatedMinute(double bpm, double noiseShare,
                                            std::optional<double> wrapAt, std::uint64_t seed,
                                            double diastolic, double driftShare) {
    RecordingGenerator::Options options;
    options.width = 16;
    options.height = 16;
    options.seconds = 60;
    options.bpm = bpm;
    // A tenth of the beat interval in milliseconds, at most 40: at 60 bpm the tenth is 100 and the
    // cap holds, at 180 bpm it is 33.3.
    options.variability = std::min(40.0, 60000 / bpm / 10);
    options.jitter = 15;
    options.seed = seed;
    options.amplitude = 2.5;
    // Shares are of the full height, twice the amplitude or 5 levels here: a share of 1/12 is
    // noise of about 0.42.
    options.noise = noiseShare * 2 * options.amplitude;
    options.drift = 1;
    options.diastolicHeight = diastolic;
    options.pressureDrift = driftShare * 2 * options.amplitude;
    if (wrapAt) {
        // With red largest, the hue wraps where green equals blue, so moving blue moves the point
        // of the wave at which that happens: `wrapAt` 0.4 leaves blue at 25, 0.6 makes it 26.
        options.crossesHueWrap = true;
        // The realistic wave runs from about -0.4 to 0.6 of twice the amplitude around the base.
        options.blue = 25 + (*wrapAt - 0.4) * 2 * options.amplitude;
    }
    return options;
}

void addFingerShifts(RecordingGenerator::Options& options) {
    options.motionBursts = {{8, 11}, {25, 27}, {40, 44}};
    options.motionSize = 10;
}

// Speeds the trace up and slows it down by reading each output frame from a shifted time. The
// shift's slope is `depth` times a cosine, so the pace runs between 1 - depth and 1 + depth: a
// depth of 0.1 takes a steady 70 bpm from 63 to 77. A depth below 1 keeps time running forwards.
// The length stays the same, and times shifted past either end hold the end frame.
std::vector<std::array<double, 3>>
breathingPaced(const std::vector<std::array<double, 3>>& colours, double depth, double frequency,
               double fs) {
    const auto n = colours.size();
    if (n < 2) return colours;
    std::vector<std::array<double, 3>> paced(n);
    const double w = 2 * std::numbers::pi * frequency;
    for (std::size_t j = 0; j < n; ++j) {
        const double t = static_cast<double>(j) / fs;
        const double at =
            std::clamp((t + depth / w * std::sin(w * t)) * fs, 0.0, static_cast<double>(n - 1));
        // Held to n - 2 so that the frame after it exists; at the very end the share is then 1,
        // which gives the last frame itself. The early return for fewer than two frames keeps n -
        // 2 from wrapping round.
        const auto below = std::min(static_cast<std::size_t>(at), n - 2);
        const double share = at - static_cast<double>(below);
        for (std::size_t c = 0; c < 3; ++c)
            paced[j][c] = (1 - share) * colours[below][c] + share * colours[below + 1][c];
    }
    return paced;
}

std::vector<std::array<double, 3>>
meanColours(const RecordingGenerator::FingertipRecording& recording) {
    std::vector<std::array<double, 3>> colours;
    colours.reserve(recording.frameCount());
    for (std::size_t i = 0; i < recording.frameCount(); ++i)
        colours.push_back(recording.meanColour(i));
    return colours;
}

// Process launch and terminate bracket the whole run, and the inner block lets go of the collector
// before the terminate. The handlers write into `reading` and `last` by reference, so both are
// declared ahead of the collector and outlive it.
Reading readingOf(const RecordingGenerator::FingertipRecording& recording) {
    Foundation::Process::launch();
    Reading reading;
    {
        Collector::Peaks last;
        // The function handed over returns its first argument every time, so what it decides does
        // not vary from run to run.
        auto collector = Collector::make([](int lo, int) { return lo; });
        const double start = Foundation::currentMediaTime();
        Collector::Handlers handlers;
        handlers.peaks = [&](const Collector::Peaks& peaks) {
            reading.reportTimes.push_back(Foundation::currentMediaTime() - start);
            reading.bpms.push_back(peaks.bpm);
            // Intervals, verdict and `last` hold the latest report only, while the times and rates
            // above gather every one.
            reading.rrIntervals = peaks.rrIntervals;
            reading.pulse = peaks.pulse;
            last = peaks;
        };
        handlers.detecting = [&](const Collector::Detecting&) {
            // The minimum keeps the earliest time if this handler is called more than once.
            reading.firstQuickRate =
                std::min(reading.firstQuickRate, Foundation::currentMediaTime() - start);
        };
        collector->setHandlers(std::move(handlers));
        collector->stop();
        const double step = 1 / recording.options().framesPerSecond;
        for (std::size_t i = 0; i < recording.frameCount(); ++i) {
            // The clock moves before the frame is fed, so frame i is stamped after i + 1 steps,
            // and anything the run loop had due by then comes ahead of it.
            Foundation::RunLoop::main().advance(step);
            collector->feed(hueOf(recording.meanColour(i)), true, Foundation::currentMediaTime());
        }
        // The recording's end finishes the measurement on its latest peaks, as `measure` does;
        // the pass runs whatever the verdict, so that a verdict fitted here can be judged too.
        if (!reading.bpms.empty()) {
            using HMHealthMonitor::Private::TrackerService;
            // The order matters: the copy is marked reliable only to get through the pass, and the
            // collector's real verdict is put back on the result afterwards. Without the second
            // assignment each finished result would carry the forced verdict.
            last.pulse.reliable = true;
            reading.finished = TrackerService::finishedProgress(last);
            reading.finished.pulse = reading.pulse;
            const auto& f = reading.finished;
            // With fewer than two intervals `storedBpm` keeps its initial value.
            if (f.rrIntervals.size() >= 2)
                reading.storedBpm =
                    HMHealthVariability::Bpm(f.bpm, {}, f.rrIntervals, f.rrBpmIntervals).mean;
        }
    }
    Foundation::Process::terminate();
    if (!reading.bpms.empty()) {
        double sum = 0;
        for (const double bpm : reading.bpms) sum += bpm;
        reading.meanBpm = sum / static_cast<double>(reading.bpms.size());
    }
    // The first rate on screen is the quick one or, where none came first, the first result.
    if (!reading.reportTimes.empty())
        reading.firstQuickRate = std::min(reading.firstQuickRate, reading.reportTimes.front());
    return reading;
}

namespace Peer {
namespace {

struct Biquad {
    // Coefficients are scaled so that the one of y[i] is 1 and need not be stored.
    double b0, b1, b2, a1, a2;
};

// Second-order Butterworth sections by the bilinear transform (pre-warped corner `f` Hz).
Biquad lowPass(double f, double fs) {
    // The corner has to lie below half the frame rate, where the tangent runs off to infinity. The
    // coefficients give a steady level a gain of exactly 1.
    const double k = std::tan(std::numbers::pi * f / fs);
    const double norm = 1 / (1 + std::numbers::sqrt2 * k + k * k);
    return {k * k * norm, 2 * k * k * norm, k * k * norm, 2 * (k * k - 1) * norm,
            (1 - std::numbers::sqrt2 * k + k * k) * norm};
}
// Same denominator as the low-pass; the numerator's 1, -2, 1 adds up to 0, so a steady level is
// removed entirely.
Biquad highPass(double f, double fs) {
    const double k = std::tan(std::numbers::pi * f / fs);
    const double norm = 1 / (1 + std::numbers::sqrt2 * k + k * k);
    return {norm, -2 * norm, norm, 2 * (k * k - 1) * norm,
            (1 - std::numbers::sqrt2 * k + k * k) * norm};
}

std::vector<double> run(const Biquad& q, const std::vector<double>& x) {
    std::vector<double> y(x.size());
    // Started from the first value at rest, as a high-pass's start-up would ring otherwise.
    double x1 = x.empty() ? 0 : x[0], x2 = x1, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        y[i] = q.b0 * x[i] + q.b1 * x1 + q.b2 * x2 - q.a1 * y1 - q.a2 * y2;
        // The older value is moved first; the other way round both would hold the newest input.
        x2 = x1;
        x1 = x[i];
        y2 = y1;
        y1 = y[i];
    }
    return y;
}

// Passes 0.7 to 3.5 Hz, which is 42 to 210 bpm. The second run goes over the reversed signal, so
// its delay cancels that of the first and peaks stay on their own frames, as the beat times need.
// Both runs weaken the signal, so at each corner that filter's amplitude gain is a half rather
// than 0.71.
std::vector<double> zeroPhase(std::vector<double> x, double fs) {
    // The mean taken out first: a high-pass started at rest on a level far from 0 rings.
    double mean = 0;
    for (const double v : x) mean += v;
    if (!x.empty()) mean /= static_cast<double>(x.size());
    for (auto& v : x) v -= mean;
    auto y = run(lowPass(3.5, fs), run(highPass(0.7, fs), x));
    std::reverse(y.begin(), y.end());
    y = run(lowPass(3.5, fs), run(highPass(0.7, fs), y));
    std::reverse(y.begin(), y.end());
    return y;
}

// The local maxima of `y` at least `gap` frames apart, tallest kept first.
std::vector<std::size_t> peaks(const std::vector<double>& y, double gap) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 1; i + 1 < y.size(); ++i) {
        // Strict on the left only, so a flat top counts once, at its first frame. The first and
        // last frames are never peaks, having one neighbour each.
        if (y[i] > y[i - 1] && y[i] >= y[i + 1]) candidates.push_back(i);
    }
    std::sort(candidates.begin(), candidates.end(),
              [&](std::size_t a, std::size_t b) { return y[a] > y[b]; });
    std::vector<std::size_t> kept;
    std::vector<bool> taken(y.size(), false);
    // The furthest whole frame still closer than `gap`: 8 for a gap of 9, and 8 for 8.4 as well.
    // Peaks exactly `gap` apart are both kept.
    const auto reach = static_cast<std::ptrdiff_t>(std::ceil(gap)) - 1;
    for (const auto c : candidates) {
        const auto from = std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(c) - reach);
        const auto to = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(y.size()) - 1,
                                                 static_cast<std::ptrdiff_t>(c) + reach);
        bool clear = true;
        for (auto i = from; i <= to && clear; ++i) {
            if (taken[static_cast<std::size_t>(i)] &&
                std::abs(static_cast<double>(i) - static_cast<double>(c)) < gap) {
                clear = false;
            }
        }
        if (!clear) continue;
        taken[c] = true;
        kept.push_back(c);
    }
    // Back from order of height to order of time, which `medianGap` relies on for its unsigned
    // differences.
    std::sort(kept.begin(), kept.end());
    return kept;
}

double medianGap(const std::vector<std::size_t>& p) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < p.size(); ++i)
        gaps.push_back(static_cast<double>(p[i] - p[i - 1]));
    return median(gaps);
}

// The channel with the most power in the pass band, filtered, after `skip` frames.
struct Filtered {
    std::vector<double> signal;
    // Below any real power, so the first channel is taken even when its signal is flat and its
    // power 0.
    double power = -1;
};
Filtered strongestChannel(const std::vector<std::array<double, 3>>& colours, double fs,
                          std::size_t skipped) {
    Filtered best;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        std::vector<double> x;
        x.reserve(colours.size());
        for (const auto& c : colours) x.push_back(c[channel]);
        auto y = zeroPhase(x, fs);
        // Cut after filtering, not before, so the filter's start-up falls within the skipped
        // frames. `skipped` must not exceed the number of frames; `read` limits it.
        y.erase(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(skipped));
        double power = 0;
        for (const double v : y) power += v * v;
        if (power > best.power) best = {std::move(y), power};
    }
    return best;
}

// First the peaks at least a 200 bpm beat apart, then at least 0.6 of their median interval;
// none where fewer than three are found.
std::vector<std::size_t> beatFrames(const std::vector<double>& y, double fs) {
    // 0.3 s is 9 frames at 30 frames per second. If the peaks found then have a median gap of 25
    // frames, the second pass starts afresh on the whole signal with a gap of 15, which drops a
    // smaller wave 10 frames after its beat.
    auto p = peaks(y, 0.3 * fs);
    if (p.size() < 3) return {};
    p = peaks(y, 0.6 * medianGap(p));
    if (p.size() < 3) return {};
    return p;
}

} // namespace

Reading read(const std::vector<std::array<double, 3>>& colours, double fs, double skip) {
    const auto skipped = std::min(colours.size(), static_cast<std::size_t>(skip * fs));
    const auto filtered = strongestChannel(colours, fs, skipped);
    const auto& best = filtered.signal;
    const double bestPower = filtered.power;
    const auto p = beatFrames(best, fs);
    if (p.empty()) return {};
    const double interval = medianGap(p);
    // A median of 25 frames at 30 frames per second is 72 bpm. The median keeps one missed or
    // extra peak from moving the rate much.
    Reading reading{60 * fs / interval, 0};
    const auto lag = static_cast<std::size_t>(std::lround(interval));
    if (bestPower > 0 && lag < best.size()) {
        double sum = 0;
        for (std::size_t i = lag; i < best.size(); ++i) sum += best[i] * best[i - lag];
        // The mean product of the signal with itself one beat earlier, over its mean square: near
        // 1 when each beat repeats the last, near 0 when they are unrelated. Each sum is divided
        // by its own number of terms, so the shorter overlap does not lower the result.
        reading.periodicity = sum / static_cast<double>(best.size() - lag) /
                              (bestPower / static_cast<double>(best.size()));
    }
    return reading;
}

std::vector<double> strongestSignal(const std::vector<std::array<double, 3>>& colours, double fs) {
    if (colours.empty()) return {};
    return strongestChannel(colours, fs, 0).signal;
}

// Beat times in seconds become intervals in milliseconds, and an interval is kept by the beat that
// starts it: beats at 0.5, 1.3 and 2.1 with a skip of 1 give the single interval 800.
std::vector<double> intervals(const std::vector<double>& beats, double skip) {
    std::vector<double> periods;
    for (std::size_t i = 1; i < beats.size(); ++i)
        if (beats[i - 1] >= skip) periods.push_back(1000 * (beats[i] - beats[i - 1]));
    return periods;
}

std::vector<double> beats(const std::vector<std::array<double, 3>>& colours, double fs) {
    std::vector<double> times;
    for (const auto frame : beatFrames(strongestChannel(colours, fs, 0).signal, fs))
        times.push_back(static_cast<double>(frame) / fs);
    return times;
}

} // namespace Peer

namespace {

std::vector<std::vector<double>> readCsv(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<std::vector<double>> rows;
    std::string line;
    // The first line is taken as column headings and dropped.
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<double> row;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) {
            try {
                // An empty field between commas becomes 0, which the reference reader takes as no
                // reading. A blank line gives an empty row: a second without a reading in a
                // reference, an error in a trace.
                row.push_back(field.empty() ? 0 : std::stod(field));
            } catch (const std::exception&) {
                throw std::runtime_error(path.string() + ": \"" + field + "\" is not a number");
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::vector<Trace> traces(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        if (name.rfind("trace-", 0) == 0 && entry.path().extension() == ".csv")
            paths.push_back(entry.path());
    }
    // A directory lists its entries in no set order; sorting makes the order of the traces
    // repeatable.
    std::sort(paths.begin(), paths.end());
    std::vector<Trace> list;
    std::map<std::string, std::vector<double>> references;
    for (const auto& path : paths) {
        Trace trace;
        trace.name = path.stem().string().substr(6); // trace-<subject>-<hand>
        trace.subject = trace.name.substr(0, trace.name.find('-'));
        // Traces of one subject share a reference file, which is read once and copied into each.
        if (!references.contains(trace.subject)) {
            // Per second, the mean of the oximeters that gave a reading.
            std::vector<double> perSecond;
            for (const auto& row : readCsv(folder / ("reference-" + trace.subject + ".csv"))) {
                double sum = 0;
                int count = 0;
                // The first column is passed over, and values of 0 or less do not count: 72, 0 and
                // 74 average to 73.
                for (std::size_t i = 1; i < row.size(); ++i) {
                    if (row[i] > 0) {
                        sum += row[i];
                        ++count;
                    }
                }
                // A second without readings is stored as 0 rather than left out, so the index
                // remains the second.
                perSecond.push_back(count > 0 ? sum / count : 0);
            }
            references[trace.subject] = perSecond;
        }
        trace.reference = references[trace.subject];
        for (const auto& row : readCsv(path)) {
            if (row.size() < 3)
                throw std::runtime_error("a row of " + path.string() + " is not three numbers");
            trace.colours.push_back({row[0], row[1], row[2]});
        }
        list.push_back(std::move(trace));
    }
    return list;
}

namespace {

// The reference over the seconds [from, to): its mean and its highest less lowest second, or
// nothing where it runs past `end` or has a reading in fewer than `needed` of those seconds.
std::optional<std::pair<double, double>>
referenceOver(const std::vector<double>& reference, std::size_t from, std::size_t to,
              std::size_t end, int needed) {
    // A span reaching past `end` is refused whole, not shortened.
    if (to > end) return std::nullopt;
    double sum = 0, lowest = INFINITY, highest = -INFINITY;
    int count = 0;
    for (std::size_t s = from; s < to && s < reference.size(); ++s) {
        // Written as a negation so that NaN is passed over along with 0. Seconds beyond the series
        // likewise add nothing to the count.
        if (!(reference[s] > 0)) continue;
        sum += reference[s];
        lowest = std::min(lowest, reference[s]);
        highest = std::max(highest, reference[s]);
        ++count;
    }
    if (count < needed) return std::nullopt;
    return std::pair{sum / count, highest - lowest};
}

} // namespace

// Cuts each trace into windows that follow one another without overlap, at 30 frames per second.
// For 60 seconds that is 1800 frames and at least 30 seconds with a reference; a trace of 3900
// frames gives two windows and its last 300 frames go unused. `seconds` must come to at least one
// frame, since the loop advances by the window's length.
std::vector<TraceWindow> traceWindows(const std::vector<Trace>& traces, double seconds) {
    std::vector<TraceWindow> windows;
    const auto frames = static_cast<std::size_t>(seconds * 30);
    const int needed = static_cast<int>(seconds / 2);
    for (const auto& trace : traces) {
        const auto& colours = trace.colours;
        // Read later, the reference stays within the trace and within its own series.
        const auto end = std::min(colours.size() / 30, trace.reference.size());
        for (std::size_t start = 0, minute = 0; start + frames <= colours.size();
             start += frames, ++minute) {
            const auto from = start / 30, to = (start + frames) / 30;
            // No end is set here, so a reference that stops during the window will do if enough of
            // its seconds have readings. The later spans below must fit whole.
            const auto reference =
                referenceOver(trace.reference, from, to, std::numeric_limits<std::size_t>::max(), needed);
            // The loop still counts a window passed over here, so the number in a name gives the
            // position in the trace.
            if (!reference) continue;
            TraceWindow window;
            window.name = trace.name + "-" + std::to_string(minute);
            window.subject = trace.subject;
            window.colours.assign(colours.begin() + static_cast<std::ptrdiff_t>(start),
                                  colours.begin() + static_cast<std::ptrdiff_t>(start + frames));
            window.referenceBpm = reference->first;
            window.referenceSpread = reference->second;
            // Index d is the reference read d seconds later. A delay without enough readings gets
            // NaN in both lists, so the indices stay in step with the delays.
            for (std::size_t d = 0; d <= static_cast<std::size_t>(longestDelay); ++d) {
                const auto later = referenceOver(trace.reference, from + d, to + d, end, needed);
                window.laterReference.push_back(later ? later->first : NAN);
                window.laterSpread.push_back(later ? later->second : NAN);
            }
            windows.push_back(std::move(window));
        }
    }
    return windows;
}

std::vector<TraceWindow> traceWindows(const std::filesystem::path& folder, double seconds) {
    return traceWindows(traces(folder), seconds);
}

} // namespace PulseEvaluation
