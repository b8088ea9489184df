#include "RecordingGenerator/FingertipRecording.hpp"

#include "AVFoundation/AVCaptureFrameSource.hpp"
#include "RecordingGenerator/GeneratorError.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <string>

namespace RecordingGenerator {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double breathingFrequency = 0.25; // Hz, of the interval modulation
constexpr std::uint8_t baseRed = 230;

// A well-mixed 64-bit hash (splitmix64), the generator's only source of randomness.
std::uint64_t mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

double uniform(std::uint64_t key) {
    return (static_cast<double>(mix(key) >> 11) + 0.5) / 9007199254740992.0;
}

// A standard normal number, fixed by the stream and the index (Box-Muller).
double gaussian(std::uint64_t seed, std::uint64_t stream, std::uint64_t index) {
    const std::uint64_t key = mix(seed ^ mix(stream)) ^ (index * 2);
    return std::sqrt(-2 * std::log(uniform(key))) * std::cos(twoPi * uniform(key + 1));
}

double realisticPulseRaw(double phase) {
    double sum = 0;
    for (int shift = -1; shift <= 1; ++shift) {
        const double x = phase + shift;
        const double systolic = x - 0.2;
        const double sigma = systolic < 0 ? 0.04 : 0.12;
        sum += std::exp(-systolic * systolic / (2 * sigma * sigma));
        const double diastolic = x - 0.55;
        sum += 0.35 * std::exp(-diastolic * diastolic / (2 * 0.09 * 0.09));
    }
    return sum;
}

void require(bool condition, const std::string& message) {
    if (!condition) throw InvalidOptionError(message);
}

bool finite(double value) {
    return std::isfinite(value);
}

} // namespace

struct FingertipRecording::Data {
    Options options;
    std::size_t frameCount = 0;
    std::vector<double> beatTimes;     // s
    std::vector<double> beatIntervals; // ms, one per beat time
    // A fixed ranking of the pixels (row-major index to 0..pixels-1): a pixel takes the higher
    // green level when its rank is below the number of pixels that should.
    std::vector<std::uint32_t> ranks;
    double pulseMin = -1;
    double pulseMax = 1;
    std::uint8_t baseGreen = 30;
    std::uint8_t baseBlue = 20;

    [[nodiscard]] double pulse(double phase) const {
        if (options.shape == PulseShape::sine) return std::sin(twoPi * phase);
        return 2 * (realisticPulseRaw(phase) - pulseMin) / (pulseMax - pulseMin) - 1;
    }

    [[nodiscard]] bool isBlack(double time) const {
        if (options.black) return true;
        return std::any_of(
            options.blackSegments.begin(), options.blackSegments.end(),
            [&](const TimeRange& range) { return time >= range.start && time < range.end; });
    }

    // The green level before it is spread over whole levels.
    [[nodiscard]] double green(std::size_t index) const {
        const double time = static_cast<double>(index) / options.framesPerSecond;
        const auto after = std::upper_bound(beatTimes.begin(), beatTimes.end(), time);
        const auto beat =
            static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after - beatTimes.begin() - 1));
        const double phase =
            std::clamp((time - beatTimes[beat]) / (beatIntervals[beat] / 1000), 0.0, 1.0);
        const double value = baseGreen + options.amplitude * pulse(phase) +
                             options.drift * std::sin(twoPi * options.driftFrequency * time) +
                             options.noise * gaussian(options.seed, 1, index);
        return std::clamp(value, 0.0, 255.0);
    }

    // The lower whole level and how many pixels take the one above it.
    [[nodiscard]] std::pair<int, std::size_t> levels(std::size_t index) const {
        const double value = green(index);
        const double lower = std::floor(value);
        const auto pixels = ranks.size();
        auto above =
            static_cast<std::size_t>(std::llround((value - lower) * static_cast<double>(pixels)));
        if (lower >= 255) above = 0;
        return {static_cast<int>(lower), std::min(above, pixels)};
    }
};

FingertipRecording::FingertipRecording(Options options) {
    auto data = std::make_shared<Data>();
    const auto& o = options;
    require(finite(o.framesPerSecond) && o.framesPerSecond > 0 && o.framesPerSecond <= 1000,
            "frame rate must be in (0, 1000] frames a second");
    require(o.width > 0 && o.height > 0 && o.width <= 8192 && o.height <= 8192,
            "frame size must be from 1x1 to 8192x8192");
    require(finite(o.seconds) && o.seconds > 0 && o.seconds <= 24 * 3600,
            "length must be in (0, 86400] seconds");
    require(finite(o.bpm) && o.bpm >= 20 && o.bpm <= 300, "heart rate must be 20 to 300 bpm");
    const double meanInterval = 60000 / o.bpm;
    require(finite(o.variability) && o.variability >= 0 && o.variability < meanInterval / 2,
            "variability must be at least 0 and below half the beat interval");
    require(finite(o.jitter) && o.jitter >= 0 && o.jitter < meanInterval / 4,
            "jitter must be at least 0 and below a quarter of the beat interval");
    for (const double interval : o.rrIntervals) {
        require(finite(interval) && interval >= 100 && interval <= 5000,
                "RR intervals must be 100 to 5000 ms");
    }
    require(finite(o.amplitude) && o.amplitude >= 0 && finite(o.drift) && o.drift >= 0 &&
                finite(o.driftFrequency) && o.driftFrequency >= 0 && finite(o.noise) &&
                o.noise >= 0,
            "amplitude, drift, drift frequency and noise must be finite and not negative");

    data->options = std::move(options);
    const auto& opts = data->options;
    data->frameCount = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::floor(opts.seconds * opts.framesPerSecond + 1e-9)));
    if (opts.crossesHueWrap) {
        data->baseGreen = 25;
        data->baseBlue = 25;
    }

    double time = 0;
    for (std::size_t beat = 0; time < opts.seconds; ++beat) {
        double interval = 0;
        if (!opts.rrIntervals.empty()) {
            interval = opts.rrIntervals[beat % opts.rrIntervals.size()];
        } else {
            interval = meanInterval +
                       opts.variability * std::sin(twoPi * breathingFrequency * time) +
                       opts.jitter * gaussian(opts.seed, 2, beat);
            interval = std::max(interval, meanInterval / 4);
        }
        data->beatTimes.push_back(time);
        data->beatIntervals.push_back(interval);
        time += interval / 1000;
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
    std::stable_sort(rowOrder.begin(), rowOrder.end(),
                     [&](std::size_t a, std::size_t b) { return spread(a) < spread(b); });
    data->ranks.resize(opts.width * opts.height);
    for (std::size_t position = 0; position < opts.height; ++position) {
        const std::size_t row = rowOrder[position];
        for (std::size_t column = 0; column < opts.width; ++column) {
            data->ranks[row * opts.width + column] =
                static_cast<std::uint32_t>(position * opts.width + column);
        }
    }

    if (opts.shape == PulseShape::realistic) {
        data->pulseMin = data->pulseMax = realisticPulseRaw(0);
        for (int step = 1; step < 4000; ++step) {
            const double value = realisticPulseRaw(step / 4000.0);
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

std::shared_ptr<CVPixelBuffer> FingertipRecording::frame(std::size_t index) const {
    const auto& data = *data_;
    const auto& opts = data.options;
    auto buffer = std::make_shared<CVPixelBuffer>(opts.width, opts.height);
    if (data.isBlack(frameTime(index))) {
        buffer->fill(0, 0, 0);
        return buffer;
    }
    const auto [lower, above] = data.levels(index);
    const auto low = static_cast<std::uint8_t>(lower);
    const auto high = static_cast<std::uint8_t>(std::min(lower + 1, 255));
    auto bytes = buffer->mutableBytes();
    std::size_t pixel = 0;
    for (std::size_t row = 0; row < opts.height; ++row) {
        auto* out = bytes.data() + row * buffer->bytesPerRow();
        for (std::size_t column = 0; column < opts.width; ++column, ++pixel, out += 4) {
            out[0] = data.baseBlue;
            out[1] = data.ranks[pixel] < above ? high : low;
            out[2] = baseRed;
            out[3] = 255;
        }
    }
    return buffer;
}

std::array<double, 3> FingertipRecording::meanColour(std::size_t index) const {
    const auto& data = *data_;
    if (data.isBlack(frameTime(index))) return {0, 0, 0};
    const auto [lower, above] = data.levels(index);
    const double green =
        lower + static_cast<double>(above) / static_cast<double>(data.ranks.size());
    return {static_cast<double>(baseRed), green, static_cast<double>(data.baseBlue)};
}

const std::vector<double>& FingertipRecording::beatTimes() const {
    return data_->beatTimes;
}

std::vector<double> FingertipRecording::rrIntervals() const {
    std::vector<double> complete;
    for (std::size_t beat = 0; beat < data_->beatTimes.size(); ++beat) {
        if (data_->beatTimes[beat] + data_->beatIntervals[beat] / 1000 >
            data_->options.seconds + 1e-9)
            break;
        complete.push_back(data_->beatIntervals[beat]);
    }
    return complete;
}

std::optional<double> FingertipRecording::trueMeanBpm() const {
    if (data_->options.black) return std::nullopt;
    auto intervals = rrIntervals();
    if (intervals.empty()) intervals.push_back(data_->beatIntervals.front());
    const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) /
                        static_cast<double>(intervals.size());
    return 60000 / mean;
}

std::shared_ptr<AVCaptureFrameSource> FingertipRecording::makeFrameSource() const {
    const FingertipRecording recording = *this;
    return std::make_shared<AVCaptureGeneratorSource>(
        [recording](std::size_t index) -> std::optional<AVCaptureFrame> {
            if (index >= recording.frameCount()) return std::nullopt;
            return AVCaptureFrame{recording.frame(index), recording.frameTime(index)};
        },
        1.0 / data_->options.framesPerSecond);
}

} // namespace RecordingGenerator
