/*
 * Turns recording options into those of a phone's frames by changing base colours, the channels
 * the pulse lies in, the wander and the exposure steps. The wander is given as a multiple of the
 * pulse's height, so that height has to be known first: measured from a trace's colours, or chosen
 * for a generated minute.
 */
#include "PulseEvaluation/PhoneFrames.hpp"

#include "PulseEvaluation/PulseEvaluation.hpp"

#include "RecordingGenerator/FingertipRecording.hpp"

#include <algorithm>
#include <cmath>

namespace PulseEvaluation {

const std::vector<PhoneRendering>& phoneRenderings() {
    static const std::vector<PhoneRendering> renderings{
        {"plain", PhoneLens::plain, 0},
        {"red clipped, green 20-60", PhoneLens::redClipped, 0},
        {"green at 0", PhoneLens::greenZero, 0},
        {"wander 5x the pulse", PhoneLens::plain, 5},
        {"wander 10x the pulse", PhoneLens::plain, 10},
        {"wander 10x, exposure steps of 1 level", PhoneLens::plain, 10, 1},
    };
    return renderings;
}

double pulseHeight(const std::vector<std::array<double, 3>>& colours, double fs) {
    const auto signal = Peer::strongestSignal(colours, fs);
    if (signal.empty()) return 0;
    double power = 0;
    for (const double v : signal) power += v * v;
    // A sine of amplitude A has a mean square of A²/2, so this gives 2A: a mean square of 1.125
    // gives a height of 3 levels.
    return 2 * std::sqrt(2 * power / static_cast<double>(signal.size()));
}

void renderAsPhone(RecordingGenerator::Options& options, const PhoneRendering& rendering,
                   double height) {
    switch (rendering.lens) {
    case PhoneLens::plain:
        break;
    case PhoneLens::redClipped:
        options.red = 252;
        options.green = 40;
        options.blue = 10;
        // A generated pulse moves red by its share of green's change, as a trace's red does.
        if (options.colourTrace.empty()) options.redShare = 0.5;
        break;
    case PhoneLens::greenZero:
        options.red = 250;
        options.blue = 20;
        options.pulseIn = RecordingGenerator::PulseChannels::redAndBlue;
        break;
    }
    // Set for every lens, the plain one included, which otherwise leaves the colours as the
    // options had them.
    options.wander = rendering.wanderTimes * height;
    options.exposureStep = rendering.exposureStep;
}

RecordingGenerator::Options phoneMinute(double bpm, double height, double wanderTimes,
                                        PhoneLens lens, std::uint64_t seed) {
    auto options = generatedMinute(bpm, 0, std::nullopt, seed);
    // These replace the fixed pulse size and noise of `generatedMinute`: a height of 3 levels
    // gives an amplitude of 1.5 and noise of 0.25.
    options.amplitude = height / 2;
    options.noise = height / 12;
    options.drift = 0;
    renderAsPhone(options, {"", lens, wanderTimes, 0}, height);
    return options;
}

} // namespace PulseEvaluation
