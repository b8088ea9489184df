#pragma once
// A deterministic fingertip pulse signal for the beat-detection tests: the hue (or any colour
// value) of a lit fingertip at a fixed frame rate over a given series of beat-to-beat intervals.
// The realistic shape has a sharp systolic upstroke, a dicrotic notch and a diastolic wave (second
// harmonic about half the fundamental); breathing drift and white noise come on top.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace PulseSignal {

enum class Shape { sine, realistic };

struct Options {
    Shape shape = Shape::realistic;
    double base = 0.008;      // the resting value (a hue near 0)
    double amplitude = 0.003; // peak-to-peak size of the pulse
    double polarity = 1;      // -1: the value falls at systole
    double driftRatio = 0;    // breathing drift (0.25 Hz) and slow drift (0.05 Hz), x amplitude
    double noiseRatio = 0;    // white noise sigma, x amplitude
    bool wrap = true;         // fold the value into [0, 1) like a hue
    std::uint32_t seed = 7;
};

inline double gaussian(double x, double centre, double sigma) {
    const double d = (x - centre) / sigma;
    return std::exp(-0.5 * d * d);
}

// The realistic beat shape over one cycle, phase in [0, 1), peak near 1.
inline double realisticBeat(double phase) {
    const double systolic = phase < 0.2 ? gaussian(phase, 0.2, 0.04) : gaussian(phase, 0.2, 0.12);
    return systolic + 0.35 * gaussian(phase, 0.55, 0.09);
}

// Values at frames k / fps for `seconds`, over the intervals `rr` (ms, repeated when short).
inline std::vector<double> generate(const std::vector<double>& rr, double fps, double seconds,
                                    const Options& options) {
    if (rr.empty()) throw std::invalid_argument("a pulse needs at least one interval");
    std::mt19937 engine(options.seed);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<double> values;
    double beatStart = 0;
    std::size_t beat = 0;
    const auto frames = static_cast<std::size_t>(seconds * fps);
    for (std::size_t k = 0; k < frames; ++k) {
        const double t = static_cast<double>(k) / fps;
        while (t >= beatStart + rr[beat % rr.size()] / 1000.0) {
            beatStart += rr[beat % rr.size()] / 1000.0;
            ++beat;
        }
        const double phase = (t - beatStart) / (rr[beat % rr.size()] / 1000.0);
        const double p = options.shape == Shape::sine ? 0.5 * std::sin(2 * std::numbers::pi * phase)
                                                      : realisticBeat(phase) - 0.4;
        double v = options.base + options.polarity * options.amplitude * p;
        v += options.driftRatio * options.amplitude *
             (std::sin(2 * std::numbers::pi * 0.25 * t) + std::sin(2 * std::numbers::pi * 0.05 * t));
        v += options.noiseRatio * options.amplitude * noise(engine);
        if (options.wrap) v -= std::floor(v);
        values.push_back(v);
    }
    return values;
}

// Real beat-to-beat variability: a recorded series scaled to the mean interval of `bpm`.
inline std::vector<double> scaledSeries(const std::vector<double>& series, double bpm) {
    double mean = 0;
    for (const double v : series) mean += v;
    mean /= static_cast<double>(series.size());
    std::vector<double> scaled;
    for (const double v : series) scaled.push_back(v * (60000.0 / bpm) / mean);
    return scaled;
}

// Synthetic variability: respiratory modulation of 5 % plus 2 % jitter around 60000 / bpm.
inline std::vector<double> variableSeries(double bpm, std::size_t count, std::uint32_t seed) {
    std::mt19937 engine(seed);
    std::normal_distribution<double> jitter(0.0, 1.0);
    const double mean = 60000.0 / bpm;
    std::vector<double> rr;
    double t = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double v = mean * (1 + 0.05 * std::sin(2 * std::numbers::pi * 0.25 * t) +
                                 0.02 * jitter(engine));
        rr.push_back(v);
        t += v / 1000.0;
    }
    return rr;
}

// The intervals of a series file; a file that is missing or holds none is an error (fixture paths
// are relative to the test's working folder).
inline std::vector<double> readSeries(const std::string& path) {
    std::ifstream in(path);
    std::vector<double> values;
    double v = 0;
    while (in >> v) values.push_back(v);
    if (values.empty()) throw std::runtime_error("no intervals read from " + path);
    return values;
}

} // namespace PulseSignal
