// `vitalune generate-recording OUT.mkv`: writes a synthetic fingertip recording (lossless video)
// and prints the true mean heart rate of its beats.

#include "Command.hpp"
#include "Commands/RRIntervals.hpp"
#include "Foundation/Shared.hpp"
#include "Messages.hpp"
#include "ProgressLine.hpp"

#include "RecordingGenerator/FingertipRecording.hpp"
#include "RecordingGenerator/GeneratorError.hpp"
#include "RecordingGenerator/RRSeries.hpp"
#include "RecordingGenerator/RecordingWriter.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <numeric>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace Tools {
namespace {

// Carries the command line to run(): the parser fills these fields, and run() turns them into
// generator options, writes the video and prints the true rate. A plain field's default is passed
// on whether or not the option was given. An optional field keeps "not given" apart from any
// number, so the generator's own default can stand, or a colour trace can switch that effect off.
struct GenerateRecordingArguments {
    std::string output;
    double bpm = 72;
    // Empty means no RR series, and run() then leaves the intervals unset.
    std::string rrFile;
    // Absent: 60 s, or with an RR series, the whole series.
    std::optional<double> seconds;
    double fps = 30;
    std::string size = "640x480";
    bool black = false;
    bool wrap = false;
    double variability = 0;
    // The parser admits only "realistic" and "sine", so run() tests for one word and takes the
    // rest as the other. A third shape needs a change in both places.
    std::string shape = "realistic";
    std::uint64_t seed = 1;
    // What real fingertips add to a clean pulse.
    std::optional<double> amplitude;
    std::optional<double> noise;
    std::optional<double> drift;
    std::optional<double> driftFrequency;
    double pressureDrift = 0;
    double wander = 0;
    double exposureStep = 0;
    std::optional<double> diastolic;
    std::optional<double> diastolicDelay;
    double alternation = 0;
    double jitter = 0;
    // Kept as typed and parsed in run(), so that a malformed range can be quoted back to the user.
    std::vector<std::string> motionBursts;
    std::optional<double> motionSize;
    // Empty means no trace. Besides choosing the input, it decides which message run() prints when
    // there is no true rate.
    std::string traceFile;
    // Read only together with a trace file; without one it has no effect.
    double traceGain = 1;
    // The colour of a saturated or dim lens.
    std::optional<double> red;
    std::optional<double> green;
    std::optional<double> blue;
    double blueShare = 0;
    double redShare = 0;
    std::string pulseIn = "green";
};

// "START:END" in seconds.
std::optional<RecordingGenerator::TimeRange> parseRange(const std::string& text) {
    // Takes plain decimals only: "10:12.5" and "10.:12" match, while a sign, an exponent, a space
    // or a bare ".5" does not. Static, so the expression is compiled once however many ranges are
    // given.
    static const std::regex pattern("([0-9]+(\\.[0-9]*)?):([0-9]+(\\.[0-9]*)?)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return std::nullopt;
    // Groups 2 and 4 are the optional fractions nested inside the numbers, so the two ends are
    // groups 1 and 3. "10:12.5" gives 10 and 12.5.
    return RecordingGenerator::TimeRange{std::stod(match[1]), std::stod(match[3])};
}

// Checks the text options, fills the generator's options, lets the input files override some of
// them, then writes the video and prints the rate. A bad size or range returns before any frame is
// written. A GeneratorError is not handled here: the registered action that calls this function
// turns it into a message and exitBadInput.
int run(const GenerateRecordingArguments& arguments) {
    RecordingGenerator::Options options;
    // At most five digits a side keeps each number at 99999 or below, so the conversions below can
    // neither fail nor overflow.
    static const std::regex sizePattern("([0-9]{1,5})x([0-9]{1,5})");
    std::smatch match;
    if (!std::regex_match(arguments.size, match, sizePattern)) {
        std::cerr << "vitalune generate-recording: --size must look like 640x480\n";
        return exitBadInput;
    }
    options.width = std::stoul(match[1]);
    options.height = std::stoul(match[2]);
    options.bpm = arguments.bpm;
    // The 60 is provisional: a trace or RR series below replaces it when --seconds is absent.
    options.seconds = arguments.seconds.value_or(60);
    // Must be set before the trace is handled, as the trace's length in seconds is worked out from
    // this rate.
    options.framesPerSecond = arguments.fps;
    options.black = arguments.black;
    options.crossesHueWrap = arguments.wrap;
    options.variability = arguments.variability;
    options.shape = arguments.shape == "sine" ? RecordingGenerator::PulseShape::sine
                                              : RecordingGenerator::PulseShape::realistic;
    options.seed = arguments.seed;
    // Assigned only when given, so the default inside the generator's options survives. Copying a
    // number here regardless would leave two defaults to keep in step.
    if (arguments.amplitude) options.amplitude = *arguments.amplitude;
    if (arguments.noise) options.noise = *arguments.noise;
    if (arguments.drift) options.drift = *arguments.drift;
    if (arguments.driftFrequency) options.driftFrequency = *arguments.driftFrequency;
    // Assigned without a test because the field's default of 0 already means none of this effect.
    options.pressureDrift = arguments.pressureDrift;
    options.wander = arguments.wander;
    options.exposureStep = arguments.exposureStep;
    if (arguments.diastolic) options.diastolicHeight = *arguments.diastolic;
    if (arguments.diastolicDelay) options.diastolicDelay = *arguments.diastolicDelay;
    options.alternation = arguments.alternation;
    options.jitter = arguments.jitter;
    // The three colours are handed on as optionals, so the generator itself sees whether a level
    // was asked for.
    options.red = arguments.red;
    options.green = arguments.green;
    options.blue = arguments.blue;
    options.blueShare = arguments.blueShare;
    options.redShare = arguments.redShare;
    options.pulseIn = arguments.pulseIn == "red-blue"
                          ? RecordingGenerator::PulseChannels::redAndBlue
                          : RecordingGenerator::PulseChannels::green;
    if (arguments.motionSize) options.motionSize = *arguments.motionSize;
    // The first malformed range ends the command, even if those before it were good.
    for (const auto& text : arguments.motionBursts) {
        const auto range = parseRange(text);
        if (!range) {
            std::cerr << "vitalune generate-recording: --motion-burst must look like 10:12.5, not "
                      << quotedInput(text) << "\n";
            return exitBadInput;
        }
        options.motionBursts.push_back(*range);
    }
    // Comes after the general assignments because it overrides some of them.
    if (!arguments.traceFile.empty()) {
        options.colourTrace = RecordingGenerator::readColourTrace(arguments.traceFile);
        options.traceGain = arguments.traceGain;
        // A real trace carries its own waveform, drift and noise: nothing is added unless asked.
        if (!arguments.amplitude) options.amplitude = 0;
        // Each effect is decided separately: a trace with only --noise 0.5 keeps that noise, while
        // amplitude and drift become 0.
        if (!arguments.noise) options.noise = 0;
        if (!arguments.drift) options.drift = 0;
        // One trace row stands for one frame, so 900 rows at 30 frames a second last 30 s. An
        // explicit --seconds wins.
        if (!arguments.seconds) {
            options.seconds =
                static_cast<double>(options.colourTrace.size()) / options.framesPerSecond;
        }
    }
    // Runs after the trace block, so when both files are given without --seconds, the RR series
    // sets the length.
    if (!arguments.rrFile.empty()) {
        // The intervals `analyze` takes, so that what one writes the other reads.
        options.rrIntervals = RecordingGenerator::readRRSeries(
            arguments.rrFile, {minimumInterval, maximumInterval});
        // The intervals are in milliseconds: 800, 850 and 750 add up to 2400, which makes 2.4 s.
        // The starting value 0.0 keeps the sum in double; an integer 0 would cut off the fraction
        // at every step.
        if (!arguments.seconds) {
            options.seconds =
                std::accumulate(options.rrIntervals.begin(), options.rrIntervals.end(), 0.0) / 1000;
        }
    }

    // The options are moved from here, so later code must ask the recording or the arguments
    // instead.
    const RecordingGenerator::FingertipRecording recording(std::move(options));
    ProgressLine progressLine(recording.frameCount());
    // The writer reports its count of frames through this callback. The label is passed as a
    // function, which leaves it to the progress line when to build the text.
    RecordingGenerator::writeRecording(recording, arguments.output, [&](std::size_t written) {
        progressLine.update(written, [&] {
            return "frames " + std::to_string(written) + "/" +
                   std::to_string(recording.frameCount());
        });
    });
    progressLine.finish();
    // Goes to the error stream, while the rate goes to standard output, so a script capturing the
    // output does not pick up this sentence.
    std::cerr << "vitalune generate-recording: wrote " << recording.frameCount() << " frames to "
              << arguments.output << '\n';
    const auto bpm = recording.trueMeanBpm();
    // Tested before the plain "none" case, since both have no rate and only the trace file tells
    // them apart. If the recording does know a rate, it is printed even with a trace.
    if (!bpm && !arguments.traceFile.empty()) {
        std::cout << "true mean bpm: unknown (real colour trace)\n";
        return exitSuccess;
    }
    if (!bpm) {
        std::cout << "true mean bpm: none (no finger)\n";
        return exitSuccess;
    }
    char line[64];
    // Three decimals, so a rate of 72 prints as 72.000. snprintf never writes past the buffer and
    // always ends the text with a zero.
    std::snprintf(line, sizeof line, "true mean bpm: %.3f\n", *bpm);
    std::cout << line;
    return exitSuccess;
}

// The constant exists for its initialiser, which registers the command during static
// initialisation. The first lambda only declares options; parsing writes into the arguments after
// it has returned, so they live in a shared object that the returned action also holds. Defaults
// quoted in the help texts are written by hand and must be changed together with the values they
// describe.
const bool generateRecordingRegistered = registerCommand(
    {"generate-recording", "Write a synthetic fingertip recording (lossless video) for the engine",
     [](CLI::App& app) -> std::function<int()> {
         auto arguments = Foundation::makeShared<GenerateRecordingArguments>();
         app.add_option("output", arguments->output, "Video file to write (.mkv or .avi)")
             ->required();
         app.add_option("--bpm", arguments->bpm,
                        "Heart rate when no RR series is given (default 72)");
         app.add_option("--rr", arguments->rrFile, "RR series file: one interval in ms a line")
             ->check(CLI::ExistingFile);
         app.add_option("--seconds", arguments->seconds,
                        "Length in seconds (default 60, or the whole RR series)");
         app.add_option("--fps", arguments->fps, "Frames a second (default 30)");
         app.add_option("--size", arguments->size, "Frame size WxH (default 640x480)")
             ->type_name("WxH");
         app.add_flag("--black", arguments->black, "Black frames: no finger on the lens");
         app.add_flag("--wrap", arguments->wrap,
                      "Make the hue of the mean colour cross 0/1 each beat");
         app.add_option("--variability", arguments->variability,
                        "ms of breathing-paced change of the intervals at --bpm (default 0)");
         app.add_option("--shape", arguments->shape, "Pulse shape: realistic (default) or sine")
             ->check(CLI::IsMember({"realistic", "sine"}));
         app.add_option("--seed", arguments->seed, "Seed of the noise (default 1)");
         app.add_option("--amplitude", arguments->amplitude,
                        "Green levels from the pulse's middle to its crest (default 4)");
         app.add_option("--noise", arguments->noise,
                        "Green levels of frame-to-frame noise, standard deviation (default 0.2)");
         app.add_option("--drift", arguments->drift,
                        "Green levels of breathing drift of the baseline (default 2)");
         app.add_option("--drift-frequency", arguments->driftFrequency,
                        "Hz of the breathing drift (default 0.25)");
         app.add_option("--pressure-drift", arguments->pressureDrift,
                        "Green levels of slow wander of the baseline, as finger pressure changes "
                        "(default 0)");
         app.add_option("--wander", arguments->wander,
                        "Green levels from trough to crest of a phone's slow wander of the "
                        "baseline, 0.05 to 0.5 Hz (default 0)");
         app.add_option("--exposure-step", arguments->exposureStep,
                        "Green levels of the camera's exposure step, up or down once a second "
                        "(default 0)");
         app.add_option("--diastolic", arguments->diastolic,
                        "Height of the diastolic wave, 0 to 1 of the systolic peak (default 0.35)");
         app.add_option("--diastolic-delay", arguments->diastolicDelay,
                        "Delay of the diastolic wave after the systolic peak, 0.1 to 0.6 of the "
                        "beat (default 0.35)");
         app.add_option("--alternation", arguments->alternation,
                        "Every second beat is this share lower, 0 to 0.9: a pulse alternating "
                        "between strong and weak beats at an even pace (default 0)");
         app.add_option("--jitter", arguments->jitter,
                        "ms of random change of each interval at --bpm (default 0)");
         app.add_option("--motion-burst", arguments->motionBursts,
                        "START:END seconds in which the finger shifts (repeatable)")
             ->type_name("START:END");
         app.add_option("--motion-size", arguments->motionSize,
                        "Green levels of the colour swings of a motion burst (default 20)");
         app.add_option("--trace", arguments->traceFile,
                        "Per-frame mean colours of a real recording (CSV with header R,G,B): the "
                        "frames follow its waveform")
             ->check(CLI::ExistingFile);
         app.add_option("--trace-gain", arguments->traceGain,
                        "Times the trace's colour change is carried over (default 1)");
         app.add_option("--red", arguments->red,
                        "Red level of the lens, 0 to 255; 245 to 255 saturates as a bright torch "
                        "does (default 230)");
         app.add_option("--green", arguments->green, "Base green level, 0 to 255 (default 30)");
         app.add_option("--blue", arguments->blue, "Blue level, 0 to 255 (default 20)");
         app.add_option("--blue-follows-green", arguments->blueShare,
                        "Blue is this share (0 to 1) of each frame's green (default 0: its own "
                        "level)");
         app.add_option("--red-follows", arguments->redShare,
                        "Red moves by this share (0 to 1) of the pulse, drift and noise, clipped "
                        "at 255 (default 0)");
         app.add_option("--pulse-in", arguments->pulseIn,
                        "Channels that carry the pulse: green (default) or red-blue (green 0 in "
                        "every frame)")
             ->check(CLI::IsMember({"green", "red-blue"}));
         return [arguments]() -> int {
             try {
                 return run(*arguments);
             } catch (const RecordingGenerator::GeneratorError& e) {
                 std::cerr << "vitalune generate-recording: " << printable(e.what()) << '\n';
                 return exitBadInput;
             }
         };
     },
     false});

} // namespace
} // namespace Tools
