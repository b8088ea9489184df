#pragma once
// A phone's frames, for the evaluation: a lens whose red saturates under the torch and a baseline
// that wanders by several times the pulse. Measured on phones, a fingertip's per-frame means have
// red clipped at 240 to 255 in almost every frame, green at 0 to 95 (pinned at 0 in a third of
// recordings, the pulse then lying only in red's last unclipped levels and in blue), a pulse of
// 0.3 to 6 levels from trough to crest, and a slow wander (0.05 to 0.5 Hz: finger pressure,
// breathing, the camera's exposure) of 2 to 10 times the pulse's height, moving by 1 to 5 levels
// from one second to the next. The real traces of the evaluation have a red of 30 to 60 and a
// wander about the size of their pulse; these renderings carry their waveform into such frames,
// and make generated recordings of the same kind.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace RecordingGenerator {
struct Options;
}

namespace PulseEvaluation {

// How a trace or a generated pulse reaches the frames.
enum class PhoneLens {
    plain,      // red 230 and green 30, the trace's red and green change carried over
    redClipped, // red at 252 with its change, clipped at 255; green 40 with its change (20 to 60)
    greenZero,  // green 0 in every frame; red at 250 and blue at 20 carry the change
};

struct PhoneRendering {
    std::string name;
    PhoneLens lens = PhoneLens::plain;
    double wanderTimes = 0;  // the wander from trough to crest, times the pulse's height
    double exposureStep = 0; // levels the exposure steps by, abruptly, once a second
};

// The renderings every real trace is read through: plain, red clipped with green 20 to 60, green
// at 0, a wander of 5 and of 10 times the pulse (its level moving by up to a few levels from one
// second to the next), and the 10 times with the exposure stepping by a level each second.
[[nodiscard]] const std::vector<PhoneRendering>& phoneRenderings();

// The height of a pulse from trough to crest in the channel that carries it most (the peer's
// band-passed signal: 2 sqrt 2 times its deviation, as of a sine), in levels.
[[nodiscard]] double pulseHeight(const std::vector<std::array<double, 3>>& colours, double fs);

// Sets `options` (a colour trace or a generated pulse of height `height` levels) to be rendered
// so; `seed` draws the wander.
void renderAsPhone(RecordingGenerator::Options& options, const PhoneRendering& rendering,
                   double height);

// A generated minute as a phone's frames: a pulse of `height` levels from trough to crest at
// `bpm` (a breathing rhythm of a tenth of the interval, at most 40 ms, and 15 ms of jitter),
// frame noise of a twelfth of the height, on `lens`, with a wander of `wanderTimes` the height.
[[nodiscard]] RecordingGenerator::Options phoneMinute(double bpm, double height,
                                                      double wanderTimes, PhoneLens lens,
                                                      std::uint64_t seed);

} // namespace PulseEvaluation
