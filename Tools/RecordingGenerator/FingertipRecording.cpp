/*
 * Turns a set of options into frames whose mean colours are known exactly. The constructor checks
 * the options, then precomputes the slow parts once: beat times, random phases, exposure levels,
 * pixel ranks and the pulse's range. After that nothing is changed, so copies of a recording share
 * one constant block and a frame depends on its index alone. For each frame a time is derived from
 * the index, the pulse and disturbances at that time are summed into channel levels, and each
 * level is split between two neighbouring whole values across the pixels. The reported mean colour
 * goes through the same split, so it matches what is drawn. A separate reader at the end loads
 * colour traces from text.
 */
#include "RecordingGenerator/FingertipRecording.hpp"

#include "AVFoundation/AVCaptureFrameSource.hpp"
#include "Foundation/Shared.hpp"
#include "RecordingGenerator/GeneratorError.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <cmath>
#include <numbers>
#include <numeric>
#include <string>

namespace RecordingGenerator {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double breathingFrequency = 0.25; // Hz, of the interval modulation

// A well-mixed 64-bit hash (splitmix64), the generator's only source of randomness.
std::uint64_t mix(std::uint64_t value) {
    // Unsigned arithmetic wraps on overflow, which the hash relies on; signed types would make
    // these multiplications undefined.
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// Keeps the top 53 bits of the hash, as many as a double's mantissa holds, and divides by 2^53.
// The added half keeps the result above 0, so the logarithm in gaussian() stays finite.
double uniform(std::uint64_t key) {
    return (static_cast<double>(mix(key) >> 11) + 0.5) / 9007199254740992.0;
}

// A standard normal number, fixed by the stream and the index (Box-Muller).
double gaussian(std::uint64_t seed, std::uint64_t stream, std::uint64_t index) {
    // Doubling the index gives all keys of one stream the same lowest bit. The key + 1 used for
    // the second number has the other lowest bit, so it cannot coincide with another index's key.
    // Streams must stay distinct per use: 1 is frame noise, 2 beat jitter, and 3 to 6 seed the
    // phases and exposure steps in the constructor. Renumbering them changes the frames made from
    // a given seed.
    const std::uint64_t key = mix(seed ^ mix(stream)) ^ (index * 2);
    return std::sqrt(-2 * std::log(uniform(key))) * std::cos(twoPi * uniform(key + 1));
}

// One beat's wave of the realistic shape at `x` beat lengths after the beat's start: the systolic
// wave (a sharp rise to its peak at 0.2, a slower fall) and the diastolic wave after it.
double realisticBeat(double x, double diastolicHeight, double diastolicDelay) {
    // Both halves of the systolic wave equal 1 at x = 0.2, so changing the width there leaves no
    // jump. With a delay of 0.35 the diastolic wave peaks at x = 0.55.
    constexpr double systolicPeak = 0.2;
    const double systolic = x - systolicPeak;
    const double sigma = systolic < 0 ? 0.04 : 0.12;
    const double diastolic = x - (systolicPeak + diastolicDelay);
    return std::exp(-systolic * systolic / (2 * sigma * sigma)) +
           diastolicHeight * std::exp(-diastolic * diastolic / (2 * 0.09 * 0.09));
}

// The realistic shape of a steady pulse at `phase` of its beat: the beat's own wave with the
// waves of the beats before and after it.
double realisticPulseRaw(double phase, double diastolicHeight, double diastolicDelay) {
    double sum = 0;
    // A shift of +1 gives the previous beat's wave, now one beat further on, and -1 the next
    // beat's wave before its start. Without them the curve would not join up where the phase goes
    // from 1 back to 0.
    for (int shift = -1; shift <= 1; ++shift) {
        sum += realisticBeat(phase + shift, diastolicHeight, diastolicDelay);
    }
    return sum;
}

// Frequencies (Hz) and weights of the pressure drift's smooth random curve; the weights add to 1.
constexpr std::array<std::array<double, 2>, 3> pressureComponents{
    {{0.013, 0.5}, {0.031, 0.3}, {0.067, 0.2}}};
// The same for a phone's slow wander (0.05 to 0.5 Hz), the weights falling as 1 / frequency.
constexpr std::array<std::array<double, 2>, 5> wanderComponents{
    {{0.05, 0.503}, {0.1, 0.251}, {0.2, 0.126}, {0.35, 0.07}, {0.5, 0.05}}};
// The same for the colour swings of a motion burst.
constexpr std::array<std::array<double, 2>, 3> burstComponents{{{0.7, 0.5}, {1.9, 0.3}, {3.1, 0.2}}};

// Reports a bad option by exception, so a constructor that fails a check leaves no recording
// behind.
void require(bool condition, const std::string& message) {
    if (!condition) throw InvalidOptionError(message);
}

bool finite(double value) {
    return std::isfinite(value);
}

} // namespace

// Everything a frame is computed from. The constructor fills it and then hands it over as a
// pointer to const; the methods here only read it, which is what lets copies and threads share it
// without locks. Except for a colour trace, there is at least one beat.
struct FingertipRecording::Data {
    Options options;
    std::size_t frameCount = 0;
    // Ascending, the first at 0. Empty for a colour trace, so code that indexes it has to rule out
    // a trace first.
    std::vector<double> beatTimes;     // s
    std::vector<double> beatIntervals; // ms, one per beat time
    // A fixed ranking of the pixels (row-major index to 0..pixels-1): a pixel takes the higher
    // green level when its rank is below the number of pixels that should.
    std::vector<std::uint32_t> ranks;
    // The range of the raw realistic wave, used to rescale it to -1 to 1. The sine shape needs no
    // rescaling and leaves these as they are.
    double pulseMin = -1;
    double pulseMax = 1;
    double waveLength = 1; // s: the mean beat interval, the time scale of each beat's wave
    double baseRed = 230;
    double baseGreen = 30;
    double baseBlue = 20;
    // Averaged over the whole trace, including entries beyond the last frame when the recording is
    // shorter than the trace.
    std::array<double, 3> traceMean{}; // of the colour trace, per channel
    std::array<double, 3> pressurePhases{};
    std::array<double, 5> wanderPhases{};
    // Entry n holds from second n until second n + 1, relative to a start of 0. Empty when there
    // are no exposure steps.
    std::vector<double> exposureLevels; // levels, one a second from the start
    std::array<double, 3> burstPhases{};

    [[nodiscard]] bool isTrace() const { return !options.colourTrace.empty(); }

    [[nodiscard]] double pulse(double phase) const {
        if (options.shape == PulseShape::sine) return std::sin(twoPi * phase);
        const double raw =
            realisticPulseRaw(phase, options.diastolicHeight, options.diastolicDelay);
        return 2 * (raw - pulseMin) / (pulseMax - pulseMin) - 1;
    }

    // How tall beat k's wave is: every second beat lower by the alternation.
    [[nodiscard]] double strength(std::ptrdiff_t k) const {
        // With an alternation of 0.2 the beats have heights 1, 0.8, 1, 0.8 and so on. The test
        // against 0 also suits the negative k that pulseAt() uses before the first beat, since -1
        // % 2 is -1 and counts as odd.
        return k % 2 == 0 ? 1 : 1 - options.alternation;
    }

    // The pulse at any time, about -1 to 1, found without reference to other frames. In the
    // realistic shape, uneven beats can take it a little outside that range, because the scale
    // comes from a steady pulse.
    [[nodiscard]] double pulseAt(double time) const {
        if (isTrace()) return 0;
        // Finds the first beat later than `time`, so the one before it is the current beat. A time
        // exactly on a beat belongs to that beat, at phase 0.
        const auto after = std::upper_bound(beatTimes.begin(), beatTimes.end(), time);
        const auto beat =
            static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after - beatTimes.begin() - 1));
        if (options.shape == PulseShape::sine) {
            // The interval is in ms and the times in seconds, hence the division by 1000. The
            // clamp absorbs rounding at the ends of the beat.
            const double phase =
                std::clamp((time - beatTimes[beat]) / (beatIntervals[beat] / 1000), 0.0, 1.0);
            return strength(static_cast<std::ptrdiff_t>(beat)) * pulse(phase);
        }
        // Each beat's wave starts at its beat and keeps the recording's mean beat length, as a
        // pulse wave follows its heartbeat whenever the next one comes; the waves of neighbouring
        // beats add up. Before the first beat the pulse runs on at the mean beat length.
        double raw = 0;
        const auto count = static_cast<std::ptrdiff_t>(beatTimes.size());
        // Two beats back are included because a wave's tail can outlast a short interval, and the
        // next beat because its rise has a small height even before its start.
        for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(beat) - 2;
             k <= static_cast<std::ptrdiff_t>(beat) + 1; ++k) {
            // A beat past the last one gets an infinite start, which makes both exponentials 0, so
            // it adds nothing. Beats before the first are placed at whole mean lengths ahead of
            // it: with a mean of 0.8 s, beat -1 starts at -0.8 s.
            const double start = k < 0 ? beatTimes[0] + static_cast<double>(k) * waveLength
                                 : k < count ? beatTimes[static_cast<std::size_t>(k)]
                                             : INFINITY;
            // Time is scaled by the mean beat length and not by this beat's own interval. With a
            // mean of 0.8 s the systolic peak comes 0.16 s after every beat, so peak distances
            // equal the beat intervals.
            raw += strength(k) * realisticBeat((time - start) / waveLength,
                                               options.diastolicHeight, options.diastolicDelay);
        }
        return 2 * (raw - pulseMin) / (pulseMax - pulseMin) - 1;
    }

    // The pressure drift and motion bursts at `time`, in green levels.
    [[nodiscard]] double disturbance(double time) const {
        double value = 0;
        if (options.pressureDrift > 0) {
            for (std::size_t i = 0; i < pressureComponents.size(); ++i) {
                value += options.pressureDrift * pressureComponents[i][1] *
                         std::sin(twoPi * pressureComponents[i][0] * time + pressurePhases[i]);
            }
        }
        // The option is a trough-to-crest height and the weights add to 1, so half of it bounds
        // the swing: a wander of 10 stays within -5 to 5.
        for (std::size_t i = 0; i < wanderComponents.size() && options.wander > 0; ++i) {
            value += options.wander / 2 * wanderComponents[i][1] *
                     std::sin(twoPi * wanderComponents[i][0] * time + wanderPhases[i]);
        }
        if (!exposureLevels.empty()) {
            // Time 2.7 reads entry 2. The upper bound keeps an index past the end of the recording
            // inside the vector.
            const auto second = std::min(static_cast<std::size_t>(std::max(0.0, time)),
                                         exposureLevels.size() - 1);
            value += exposureLevels[second];
        }
        for (const auto& burst : options.motionBursts) {
            if (!(time >= burst.start && time < burst.end)) continue;
            // Rises from 0 at the burst's start to 1 in its middle and returns to 0, so a burst
            // begins and ends without a jump. Overlapping bursts add up.
            const double envelope =
                std::sin(std::numbers::pi * (time - burst.start) / (burst.end - burst.start));
            for (std::size_t i = 0; i < burstComponents.size(); ++i) {
                value += options.motionSize * envelope * burstComponents[i][1] *
                         std::sin(twoPi * burstComponents[i][0] * time + burstPhases[i]);
            }
        }
        return value;
    }

    // Black takes precedence over every other option; drawing and meanColour() both ask this
    // first, so they agree.
    [[nodiscard]] bool isBlack(double time) const {
        if (options.black) return true;
        return std::any_of(
            options.blackSegments.begin(), options.blackSegments.end(),
            [&](const TimeRange& range) { return time >= range.start && time < range.end; });
    }

    [[nodiscard]] bool pulseInRedAndBlue() const {
        return options.pulseIn == PulseChannels::redAndBlue;
    }

    // The pulse, drift and noise of a frame, in levels from the base of the channels that carry it.
    [[nodiscard]] double change(std::size_t index) const {
        // Noise is drawn by frame index and not from a running generator, which is why frames can
        // be asked for in any order and repeated.
        const double time = static_cast<double>(index) / options.framesPerSecond;
        double value = options.amplitude * pulseAt(time) +
                       options.drift * std::sin(twoPi * options.driftFrequency * time) +
                       disturbance(time) + options.noise * gaussian(options.seed, 1, index);
        // Only the played part of the trace may be indexed, so `index` must be below the frame
        // count. The trace's green drives this change; its red is applied in red().
        if (isTrace()) value += options.traceGain * (options.colourTrace[index][1] - traceMean[1]);
        return value;
    }

    // The levels of each channel before they are spread over whole levels.
    [[nodiscard]] double green(std::size_t index) const {
        // This also makes blue 0 if it were taken as a share of green, so blue() tests for this
        // mode before it looks at the share.
        if (pulseInRedAndBlue()) return 0;
        return std::clamp(baseGreen + change(index), 0.0, 255.0);
    }

    // The red level: the base, moved by the pulse when red carries it, or with a colour trace by
    // the trace's red.
    [[nodiscard]] double red(std::size_t index) const {
        double value = baseRed;
        // The order sets priority. In the red-and-blue mode red takes the full change and the
        // share is ignored; a red share in turn replaces the trace's own red with part of its
        // green change.
        if (pulseInRedAndBlue())
            value += change(index);
        else if (options.redShare > 0)
            value += options.redShare * change(index);
        else if (isTrace())
            value += options.traceGain * (options.colourTrace[index][0] - traceMean[0]);
        return std::clamp(value, 0.0, 255.0);
    }

    [[nodiscard]] double blue(std::size_t index) const {
        if (pulseInRedAndBlue()) return std::clamp(baseBlue + change(index), 0.0, 255.0);
        // Uses green after clamping, so blue stops moving when green is pinned at 0 or 255.
        if (options.blueShare > 0) return options.blueShare * green(index);
        return baseBlue;
    }

    // The lower whole level of `value` and how many pixels take the one above it.
    [[nodiscard]] std::pair<int, std::size_t> levels(double value) const {
        // For 30.25 on a 640 by 480 frame the lower level is 30 and 76800 of the 307200 pixels
        // take 31, which averages to 30.25 again. A fraction close to 1 can round to all pixels,
        // which is valid. At 255 there is no higher level, so none are raised. Callers pass values
        // already clamped to 0 to 255.
        const double lower = std::floor(value);
        const auto pixels = ranks.size();
        auto above =
            static_cast<std::size_t>(std::llround((value - lower) * static_cast<double>(pixels)));
        if (lower >= 255) above = 0;
        return {static_cast<int>(lower), std::min(above, pixels)};
    }

    // The mean after rounding to whole pixels, which is what the drawn frame really has, not the
    // exact level asked for.
    [[nodiscard]] double spreadMean(double value) const {
        const auto [lower, above] = levels(value);
        return lower + static_cast<double>(above) / static_cast<double>(ranks.size());
    }
};

FingertipRecording::FingertipRecording(Options options) {
    auto data = Foundation::makeShared<Data>();
    const auto& o = options;
    // All checks run before anything is derived, and later code depends on them: a positive rate
    // for divisions, a bounded size for the ranks, and intervals above 0 so that the beat loop
    // ends.
    require(finite(o.framesPerSecond) && o.framesPerSecond > 0 && o.framesPerSecond <= 1000,
            "frame rate must be in (0, 1000] frames a second");
    require(o.width > 0 && o.height > 0 && o.width <= 8192 && o.height <= 8192,
            "frame size must be from 1x1 to 8192x8192");
    require(finite(o.seconds) && o.seconds > 0 && o.seconds <= 24 * 3600,
            "length must be in (0, 86400] seconds");
    require(finite(o.bpm) && o.bpm >= 20 && o.bpm <= 300, "heart rate must be 20 to 300 bpm");
    // Between 200 and 3000 ms for the permitted rates; 72 bpm gives about 833 ms.
    const double meanInterval = 60000 / o.bpm;
    require(finite(o.variability) && o.variability >= 0 && o.variability < meanInterval / 2,
            "variability must be at least 0 and below half the beat interval");
    require(finite(o.jitter) && o.jitter >= 0 && o.jitter < meanInterval / 4,
            "jitter must be at least 0 and below a quarter of the beat interval");
    for (const double interval : o.rrIntervals) {
        require(finite(interval) && interval >= 100 && interval <= 5000,
                "RR intervals must be 100 to 5000 ms");
    }
    // NaN fails a comparison by itself, but these values have no upper limit, so infinity would
    // pass without the finite test.
    require(finite(o.amplitude) && o.amplitude >= 0 && finite(o.drift) && o.drift >= 0 &&
                finite(o.driftFrequency) && o.driftFrequency >= 0 && finite(o.noise) &&
                o.noise >= 0,
            "amplitude, drift, drift frequency and noise must be finite and not negative");
    require(finite(o.diastolicHeight) && o.diastolicHeight >= 0 && o.diastolicHeight <= 1,
            "diastolic height must be 0 to 1 of the systolic peak");
    require(finite(o.diastolicDelay) && o.diastolicDelay >= 0.1 && o.diastolicDelay <= 0.6,
            "diastolic delay must be 0.1 to 0.6 of the beat");
    require(finite(o.alternation) && o.alternation >= 0 && o.alternation <= 0.9,
            "alternation must be 0 to 0.9 of the beat's height");
    require(finite(o.pressureDrift) && o.pressureDrift >= 0 && o.pressureDrift <= 255,
            "pressure drift must be 0 to 255 levels");
    require(finite(o.wander) && o.wander >= 0 && o.wander <= 255 && finite(o.exposureStep) &&
                o.exposureStep >= 0 && o.exposureStep <= 64,
            "wander must be 0 to 255 levels and an exposure step 0 to 64");
    require(finite(o.redShare) && o.redShare >= 0 && o.redShare <= 1,
            "red's share of the change must be 0 to 1");
    require(finite(o.traceGain) && o.traceGain >= 0 && o.traceGain <= 100,
            "trace gain must be 0 to 100");
    require(finite(o.motionSize) && o.motionSize >= 0 && o.motionSize <= 255,
            "motion size must be 0 to 255 levels");
    for (const auto& level : {o.red, o.green, o.blue}) {
        // An absent level passes and keeps its default; the test for presence has to come first,
        // before the value is read.
        require(!level || (finite(*level) && *level >= 0 && *level <= 255),
                "red, green and blue levels must be 0 to 255");
    }
    require(finite(o.blueShare) && o.blueShare >= 0 && o.blueShare <= 1,
            "blue's share of green must be 0 to 1");
    for (const auto& burst : o.motionBursts) {
        require(finite(burst.start) && finite(burst.end) && burst.end > burst.start,
                "a motion burst must end after it starts");
    }
    for (const auto& colour : o.colourTrace) {
        require(std::all_of(colour.begin(), colour.end(),
                            [](double v) { return finite(v) && v >= 0 && v <= 255; }),
                "colour trace values must be 0 to 255");
    }

    // From here on the parameter and `o`, which refers to it, are moved from; use `opts`.
    data->options = std::move(options);
    const auto& opts = data->options;
    // The small addition makes up for products that land just under a whole number: 0.29 s at 100
    // frames a second computes as slightly less than 29 and would lose a frame. Very short
    // recordings still get one frame.
    data->frameCount = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::floor(opts.seconds * opts.framesPerSecond + 1e-9)));
    if (data->isTrace()) {
        // Frames beyond the trace would have no colour to read, so the shorter of the two lengths
        // counts.
        data->frameCount = std::min(data->frameCount, opts.colourTrace.size());
        for (const auto& colour : opts.colourTrace) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                data->traceMean[channel] += colour[channel];
            }
        }
        for (auto& mean : data->traceMean) mean /= static_cast<double>(opts.colourTrace.size());
    }
    for (std::size_t i = 0; i < 3; ++i) {
        data->pressurePhases[i] = twoPi * uniform(mix(opts.seed ^ mix(3)) ^ (i * 2));
        data->burstPhases[i] = twoPi * uniform(mix(opts.seed ^ mix(4)) ^ (i * 2));
    }
    for (std::size_t i = 0; i < data->wanderPhases.size(); ++i)
        data->wanderPhases[i] = twoPi * uniform(mix(opts.seed ^ mix(5)) ^ (i * 2));
    if (opts.exposureStep > 0) {
        // A step up or down each second, turned back where it would leave two steps of the start.
        double level = 0;
        // Runs past the length so that every second of the recording has an entry: 60 s gives
        // entries 0 to 60.
        for (std::size_t second = 0; static_cast<double>(second) < opts.seconds + 1; ++second) {
            data->exposureLevels.push_back(level);
            double step = uniform(mix(opts.seed ^ mix(6)) ^ (second * 2)) < 0.5 ? -1 : 1;
            // With steps of 3 the level stays within -6 to 6: at 6 a step up would reach 9, so it
            // goes down to 3 instead. The tolerance keeps rounding in fractional steps from
            // turning back a permitted one.
            if (std::abs(level + step * opts.exposureStep) > 2 * opts.exposureStep + 1e-9)
                step = -step;
            level += step * opts.exposureStep;
        }
    }
    if (opts.crossesHueWrap) {
        data->baseGreen = 25;
        data->baseBlue = 25;
    }
    // Explicit levels come after the hue-wrap bases so that they override them.
    data->baseRed = opts.red.value_or(data->baseRed);
    data->baseGreen = opts.green.value_or(data->baseGreen);
    data->baseBlue = opts.blue.value_or(data->baseBlue);

    // Starting at the end skips the loop, which is how a trace ends up without beats.
    double time = data->isTrace() ? opts.seconds : 0;
    for (std::size_t beat = 0; time < opts.seconds; ++beat) {
        double interval = 0;
        if (!opts.rrIntervals.empty()) {
            interval = opts.rrIntervals[beat % opts.rrIntervals.size()];
        } else {
            interval = meanInterval +
                       opts.variability * std::sin(twoPi * breathingFrequency * time) +
                       opts.jitter * gaussian(opts.seed, 2, beat);
            // The random part has no limit, so an extreme draw could make the interval zero or
            // negative and time would stop advancing. At 72 bpm the floor is about 208 ms.
            interval = std::max(interval, meanInterval / 4);
        }
        data->beatTimes.push_back(time);
        data->beatIntervals.push_back(interval);
        time += interval / 1000;
    }
    if (!data->beatIntervals.empty()) {
        // The last beat's whole interval counts here even if it runs past the end of the
        // recording. A trace has no intervals, so the check avoids dividing by zero.
        data->waveLength = std::accumulate(data->beatIntervals.begin(), data->beatIntervals.end(), 0.0) /
                           static_cast<double>(data->beatIntervals.size()) / 1000;
    }

    // Rows take the higher level in an order that spreads them over the frame (by the fractional
    // part of row * golden ratio); within a row, from the left. Whole rows of one level keep the
    // lossless video small.
    std::vector<std::size_t> rowOrder(opts.height);
    std::iota(rowOrder.begin(), rowOrder.end(), 0u);
    const auto spread = [](std::size_t row) {
        const double value = static_cast<double>(row) * std::numbers::phi;
        return value - std::floor(value);
    };
    // For four rows the fractional parts are 0, 0.618, 0.236 and 0.854, giving the order 0, 2, 1,
    // 3. A stable sort keeps the result fixed even if two parts were equal.
    std::stable_sort(rowOrder.begin(), rowOrder.end(),
                     [&](std::size_t a, std::size_t b) { return spread(a) < spread(b); });
    data->ranks.resize(opts.width * opts.height);
    for (std::size_t position = 0; position < opts.height; ++position) {
        const std::size_t row = rowOrder[position];
        for (std::size_t column = 0; column < opts.width; ++column) {
            // Each rank from 0 to pixels - 1 occurs exactly once, so comparing against a count
            // raises exactly that many pixels. The largest permitted frame has 2^26 pixels, which
            // fits 32 bits.
            data->ranks[row * opts.width + column] =
                static_cast<std::uint32_t>(position * opts.width + column);
        }
    }

    if (opts.shape == PulseShape::realistic) {
        // Samples one steady beat at 4000 phases to find its trough and crest. It uses the
        // configured diastolic height and delay, so the amplitude means the same for every wave
        // shape.
        data->pulseMin = data->pulseMax =
            realisticPulseRaw(0, opts.diastolicHeight, opts.diastolicDelay);
        for (int step = 1; step < 4000; ++step) {
            const double value =
                realisticPulseRaw(step / 4000.0, opts.diastolicHeight, opts.diastolicDelay);
            data->pulseMin = std::min(data->pulseMin, value);
            data->pulseMax = std::max(data->pulseMax, value);
        }
    }
    data_ = std::move(data);
}

const Options& FingertipRecording::options() const {
    return data_->options;
}
std::size_t FingertipRecording::frameCount() const {
    return data_->frameCount;
}

double FingertipRecording::frameTime(std::size_t index) const {
    return static_cast<double>(index) / data_->options.framesPerSecond;
}

// Draws into a new buffer on each call; nothing is cached, so asking twice costs two renderings.
std::shared_ptr<CVPixelBuffer> FingertipRecording::frame(std::size_t index) const {
    const auto& opts = data_->options;
    auto buffer = Foundation::makeShared<CVPixelBuffer>(opts.width, opts.height);
    renderFrame(index, buffer->mutableBytes().data(), buffer->bytesPerRow());
    return buffer;
}

// Writes 4 bytes per pixel and leaves any padding at the end of a row untouched. The index is not
// checked, and `bytes` must have room for all rows at the given stride, which has to be at least
// four times the width.
void FingertipRecording::renderFrame(std::size_t index, std::uint8_t* bytes,
                                     std::size_t bytesPerRow) const {
    const auto& data = *data_;
    const auto& opts = data.options;
    if (data.isBlack(frameTime(index))) {
        for (std::size_t row = 0; row < opts.height; ++row) {
            auto* out = bytes + row * bytesPerRow;
            for (std::size_t column = 0; column < opts.width; ++column, out += 4) {
                out[0] = out[1] = out[2] = 0;
                out[3] = 255;
            }
        }
        return;
    }
    // Per channel (blue, green, red): the lower whole level, the one above, and how many pixels
    // take the one above.
    struct Spread {
        std::uint8_t low;
        // The cap keeps 255 + 1 from wrapping to 0 in a byte.
        std::uint8_t high;
        std::size_t above;
    };
    const auto spread = [&](double value) {
        const auto [lower, above] = data.levels(value);
        return Spread{static_cast<std::uint8_t>(lower),
                      static_cast<std::uint8_t>(std::min(lower + 1, 255)), above};
    };
    // Listed in the byte order of BGRA, so that channel c goes to byte c of a pixel. The levels
    // are computed once per frame, not per pixel.
    const std::array<Spread, 3> channels{spread(data.blue(index)), spread(data.green(index)),
                                         spread(data.red(index))};
    std::size_t pixel = 0;
    for (std::size_t row = 0; row < opts.height; ++row) {
        auto* out = bytes + row * bytesPerRow;
        for (std::size_t column = 0; column < opts.width; ++column, ++pixel, out += 4) {
            for (std::size_t c = 0; c < 3; ++c) {
                // All channels share one ranking, so the pixels raised in the channel with the
                // smaller count are also raised in the others.
                out[c] = data.ranks[pixel] < channels[c].above ? channels[c].high : channels[c].low;
            }
            out[3] = 255;
        }
    }
}

std::array<double, 3> FingertipRecording::meanColour(std::size_t index) const {
    const auto& data = *data_;
    if (data.isBlack(frameTime(index))) return {0, 0, 0};
    // Red first here, the reverse of the byte order used for drawing.
    return {data.spreadMean(data.red(index)), data.spreadMean(data.green(index)),
            data.spreadMean(data.blue(index))};
}

const std::vector<double>& FingertipRecording::beatTimes() const {
    return data_->beatTimes;
}

std::vector<double> FingertipRecording::rrIntervals() const {
    std::vector<double> complete;
    for (std::size_t beat = 0; beat < data_->beatTimes.size(); ++beat) {
        // Stops at the first beat that ends after the recording. At 60 bpm over 3.5 s beats start
        // at 0, 1, 2 and 3; the last would end at 4, so three intervals are returned. The
        // tolerance keeps a beat that ends exactly at the end.
        if (data_->beatTimes[beat] + data_->beatIntervals[beat] / 1000 >
            data_->options.seconds + 1e-9)
            break;
        complete.push_back(data_->beatIntervals[beat]);
    }
    return complete;
}

std::optional<double> FingertipRecording::trueMeanBpm() const {
    // Leaving traces out here also guarantees a first interval for the fallback below. Black
    // segments do not matter: the beats go on behind them.
    if (data_->options.black || data_->isTrace()) return std::nullopt;
    auto intervals = rrIntervals();
    if (intervals.empty()) intervals.push_back(data_->beatIntervals.front());
    const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) /
                        static_cast<double>(intervals.size());
    // Averages intervals, not rates: 800 and 1200 ms give 60 bpm.
    return 60000 / mean;
}

std::shared_ptr<AVCaptureFrameSource> FingertipRecording::makeFrameSource() const {
    // The function below captures this copy by value. It shares ownership of the data, so the
    // source keeps working after the recording it came from is gone.
    const FingertipRecording recording = *this;
    return Foundation::makeShared<AVCaptureGeneratorSource>(
        [recording](std::size_t index) -> std::optional<AVCaptureFrame> {
            // An empty result marks the end, and the check keeps frame() within its permitted
            // indexes.
            if (index >= recording.frameCount()) return std::nullopt;
            return AVCaptureFrame{recording.frame(index), recording.frameTime(index)};
        },
        1.0 / data_->options.framesPerSecond);
}

} // namespace RecordingGenerator

namespace RecordingGenerator {

std::vector<std::array<double, 3>> readColourTrace(const std::filesystem::path& path) {
    const auto fault = [&](std::size_t line, const std::string& problem) {
        return InvalidOptionError("colour trace " + path.string() +
                                  (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " +
                                  problem);
    };
    std::ifstream file(path);
    if (!file) throw fault(0, "cannot be read");
    std::vector<std::array<double, 3>> colours;
    std::string line;
    std::size_t number = 0;
    while (std::getline(file, line)) {
        ++number;
        // Lines ending in CR LF keep their CR after getline where the stream does no translation;
        // it would otherwise be rejected as trailing text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The header is accepted only on the first line and may be absent. Blank lines are skipped
        // but still counted, so reported numbers match the file.
        if (number == 1 && line == "R,G,B") continue;
        if (line.empty()) continue;
        std::array<double, 3> colour{};
        const char* at = line.data();
        const char* const end = line.data() + line.size();
        bool ok = true;
        for (std::size_t channel = 0; channel < 3 && ok; ++channel) {
            while (at < end && *at == ' ') ++at;
            // from_chars does not skip leading spaces, hence the loops around it, and it ignores
            // the locale, so the decimal sign is a point everywhere. It also accepts "inf" and
            // "nan", which the finite test rejects.
            const auto [next, error] = std::from_chars(at, end, colour[channel]);
            ok = error == std::errc() && std::isfinite(colour[channel]) &&
                 colour[channel] >= 0 && colour[channel] <= 255;
            at = next;
            while (at < end && *at == ' ') ++at;
            // A comma must follow the first two numbers and is stepped over only if the line has
            // not ended.
            if (channel < 2) ok = ok && at < end && *at++ == ',';
        }
        // Text left after the third number is an error too, so "1,2,3,4" is refused.
        if (!ok || at != end) throw fault(number, "not three colour levels 0 to 255: \"" + line + "\"");
        colours.push_back(colour);
    }
    // Reaching the end of the file does not set the bad bit, so this catches only a read that
    // broke off, which would otherwise pass as a shorter trace.
    if (file.bad()) throw fault(0, "cannot be read");
    if (colours.empty()) throw fault(0, "holds no frames");
    return colours;
}

} // namespace RecordingGenerator
