#pragma once
// A synthetic recording of a fingertip on a lit camera lens: BGRA frames of a red field whose green
// channel follows a pulse wave over a chosen beat-to-beat series, with baseline drift from
// breathing and sensor noise. Deterministic: the same options give the same frames, bit for bit, in
// any order of asking.
//
// The pulse: the realistic shape gives each beat a wave that starts at the beat's time and lasts
// the recording's mean beat interval (a sharp systolic upstroke, a dicrotic notch and a diastolic
// wave of adjustable height and delay; at the default 0.35 the second harmonic is about half the
// fundamental), the waves of neighbouring beats adding up, so that one beat's upstroke follows the
// one before by exactly the beat's interval; the sine shape is sin(2 pi phase), the phase running
// linearly from 0 to 1 between beat times. The green level of a frame is
//   base green + amplitude * pulse + drift * sin(2 pi driftFrequency t) + pressure drift
//   + motion bursts + noise,
// spread over the frame's pixels (whole levels in a fixed pattern of rows) so that the frame's mean
// green matches it to 1/(width * height). Red is 230 and blue 20, so the hue of the mean colour
// sits just above 0; with crossesHueWrap the base is (230, 25, 25) and the hue crosses 0/1 on every
// beat.
//
// Many phones saturate red under the torch: the mean red sits at 245 to 254, green at 0 to 95 and
// blue at 0 to 40, and the pulse is a fraction of a level. `red`, `green` and `blue` set the base
// levels (any of them fractional; red stays at most 255), `blueShare` makes blue follow green (blue
// = that share of each frame's green), and `pulseIn` = redAndBlue puts the pulse (with drift and
// noise) into red and blue with green 0 in every frame, as a lens that sees no green does.
//
// A real camera differs from a clean pulse in the ways the options model: frame-to-frame noise
// of the mean colour (`noise`, up to a third of the pulse's height on real phones), a slow wander
// of the baseline as the finger's pressure changes (`pressureDrift`, a smooth random curve below
// 0.1 Hz, up to several times the pulse) and bursts of large, fast colour change while the finger
// shifts (`motionBursts`).
//
// A phone's frames: red clipped at 255 in almost every frame (`red` at 245 to 254 with `redShare`
// of each frame's change carried into red as well, clipped), green at 0 to 95 or pinned at 0
// (`pulseIn` = redAndBlue), a pulse of 0.3 to 6 levels from trough to crest, and a slow wander of
// 0.05 to 0.5 Hz of 2 to 10 times the pulse's height (`wander`, from trough to crest: finger
// pressure, breathing and the camera's exposure, its level moving by 1 to 5 levels from one
// second to the next), with the exposure's own steps on top (`exposureStep`: once a second the
// level steps up or down by that many levels, abruptly, staying within two steps of its start).
//
// With a colour trace (the per-frame mean colour of a real recording) the frames carry the trace's
// real waveform instead of a pulse: red and green each follow the trace's change from its own mean
// (so they fall together with blood volume, as lit skin does), around the fingertip red base. Such
// a recording has no known beats.
//
// Immutable once made; a cheap copyable handle, usable from any thread.

#include "CoreVideo/CVPixelBuffer.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class AVCaptureFrameSource;

namespace RecordingGenerator {

enum class PulseShape { sine, realistic };

// Which channels carry the pulse, its drift and its noise.
enum class PulseChannels { green, redAndBlue };

// Seconds from the start of the recording, start included, end excluded.
struct TimeRange {
    double start = 0;
    double end = 0;

    bool operator==(const TimeRange&) const = default;
};

struct Options {
    double framesPerSecond = 30;
    std::size_t width = 640;
    std::size_t height = 480;
    // Length of the recording in seconds.
    double seconds = 60;
    // Beat-to-beat intervals in ms, played from the first and repeated when the recording is
    // longer. Empty: beats at `bpm`, modulated by `variability` and `jitter`.
    std::vector<double> rrIntervals;
    double bpm = 72;
    // ms: amplitude of a breathing-paced (0.25 Hz) modulation of the intervals.
    double variability = 0;
    // ms: standard deviation of a random change of each interval.
    double jitter = 0;
    PulseShape shape = PulseShape::realistic;
    // Height of the realistic shape's diastolic wave, a fraction of the systolic peak (0..1), and
    // its delay after the systolic peak, a fraction of the beat (0.1..0.6).
    double diastolicHeight = 0.35;
    double diastolicDelay = 0.35;
    // Every second beat's whole wave is this share lower (0..0.9): a pulse that alternates between
    // a strong and a weak beat at an even pace.
    double alternation = 0;
    // Green levels (of 255): peak pulse (the pulse spans twice this from trough to crest),
    // breathing drift, noise standard deviation per frame, and the largest excursion of the
    // pressure drift.
    double amplitude = 4;
    double drift = 2;
    double driftFrequency = 0.25;
    double noise = 0.2;
    double pressureDrift = 0;
    // Levels from trough to crest of the slow wander (0.05 to 0.5 Hz) and of one exposure step.
    double wander = 0;
    double exposureStep = 0;
    // The finger shifts: in these ranges the colour swings by up to `motionSize` green levels, fast
    // and irregularly.
    std::vector<TimeRange> motionBursts;
    double motionSize = 20;
    // Per-frame mean colours (red, green, blue, 0..255) of a real recording, played from the first
    // frame; none: a generated pulse.
    std::vector<std::array<double, 3>> colourTrace;
    // The trace's change from its mean is carried over times this (below 1: a weaker pulse).
    double traceGain = 1;
    bool crossesHueWrap = false;
    // Base levels (0..255) of the three channels; absent: red 230, green 30 and blue 20 (25 and
    // 25 with crossesHueWrap). With redAndBlue, green is 0 whatever is set.
    std::optional<double> red;
    std::optional<double> green;
    std::optional<double> blue;
    // Above 0: blue is this share (0..1) of each frame's green instead of a level of its own.
    double blueShare = 0;
    // Above 0: red moves by this share (0..1) of the change of the channels that carry the pulse,
    // clipped at 255, as a saturated red does in its last levels.
    double redShare = 0;
    PulseChannels pulseIn = PulseChannels::green;
    // No finger on the lens: every frame black.
    bool black = false;
    // The finger lifted: black frames in these ranges.
    std::vector<TimeRange> blackSegments;
    std::uint64_t seed = 1;
};

class FingertipRecording {
public:
    // Throws InvalidOptionError for a frame rate, size, length, rate or interval out of range.
    explicit FingertipRecording(Options options);

    [[nodiscard]] const Options& options() const;
    [[nodiscard]] std::size_t frameCount() const;
    // index / framesPerSecond, in seconds.
    [[nodiscard]] double frameTime(std::size_t index) const;
    // The frame at `index` (< frameCount()), alpha 255.
    [[nodiscard]] std::shared_ptr<CVPixelBuffer> frame(std::size_t index) const;
    // The same frame drawn into `bytes`: height rows of `bytesPerRow` bytes, BGRA.
    void renderFrame(std::size_t index, std::uint8_t* bytes, std::size_t bytesPerRow) const;
    // The mean colour (red, green, blue on the 0..255 scale) that frame `index` is made to have.
    [[nodiscard]] std::array<double, 3> meanColour(std::size_t index) const;

    // Start times (seconds) of every beat that begins inside the recording.
    [[nodiscard]] const std::vector<double>& beatTimes() const;
    // Intervals (ms) of the beats that begin and end inside the recording; none for a colour
    // trace.
    [[nodiscard]] std::vector<double> rrIntervals() const;
    // 60000 / the mean of rrIntervals() (of the first interval when no beat ends inside the
    // recording); none for a black recording or a colour trace.
    [[nodiscard]] std::optional<double> trueMeanBpm() const;

    // A frame source that plays the frames at their times, for AVCaptureDevice::setFrameSource.
    [[nodiscard]] std::shared_ptr<AVCaptureFrameSource> makeFrameSource() const;

    struct Data;

private:
    std::shared_ptr<const Data> data_;
};

// Reads a colour trace file: a header line `R,G,B`, then one line of three numbers (0..255) per
// frame. Throws InvalidOptionError naming the file and line when it cannot be read, a line is not
// three such numbers, or no frame is left.
[[nodiscard]] std::vector<std::array<double, 3>>
readColourTrace(const std::filesystem::path& path);

} // namespace RecordingGenerator
