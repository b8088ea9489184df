// `vitalune generate-recording OUT.mkv`: writes a synthetic fingertip recording (lossless video)
// and prints the true mean heart rate of its beats.

#include "Command.hpp"
#include "ProgressLine.hpp"

#include "RecordingGenerator/FingertipRecording.hpp"
#include "RecordingGenerator/RRSeries.hpp"
#include "RecordingGenerator/RecordingWriter.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <numeric>
#include <optional>
#include <regex>

namespace Tools {
namespace {

struct GenerateRecordingArguments {
    std::string output;
    double bpm = 72;
    std::string rrFile;
    // Absent: 60 s, or with an RR series, the whole series.
    std::optional<double> seconds;
    double fps = 30;
    std::string size = "640x480";
    bool black = false;
    bool wrap = false;
    double variability = 0;
    std::string shape = "realistic";
    std::uint64_t seed = 1;
};

int run(const GenerateRecordingArguments& arguments) {
    RecordingGenerator::Options options;
    static const std::regex sizePattern("([0-9]{1,5})x([0-9]{1,5})");
    std::smatch match;
    if (!std::regex_match(arguments.size, match, sizePattern)) {
        std::cerr << "vitalune generate-recording: --size must look like 640x480\n";
        return exitBadInput;
    }
    options.width = std::stoul(match[1]);
    options.height = std::stoul(match[2]);
    options.bpm = arguments.bpm;
    options.seconds = arguments.seconds.value_or(60);
    options.framesPerSecond = arguments.fps;
    options.black = arguments.black;
    options.crossesHueWrap = arguments.wrap;
    options.variability = arguments.variability;
    options.shape = arguments.shape == "sine" ? RecordingGenerator::PulseShape::sine
                                              : RecordingGenerator::PulseShape::realistic;
    options.seed = arguments.seed;
    if (!arguments.rrFile.empty()) {
        options.rrIntervals = RecordingGenerator::readRRSeries(arguments.rrFile);
        if (!arguments.seconds) {
            options.seconds =
                std::accumulate(options.rrIntervals.begin(), options.rrIntervals.end(), 0.0) / 1000;
        }
    }

    const RecordingGenerator::FingertipRecording recording(std::move(options));
    ProgressLine progressLine(recording.frameCount());
    RecordingGenerator::writeRecording(recording, arguments.output, [&](std::size_t written) {
        progressLine.update(written, [&] {
            return "frames " + std::to_string(written) + "/" +
                   std::to_string(recording.frameCount());
        });
    });
    progressLine.finish();
    std::cerr << "vitalune generate-recording: wrote " << recording.frameCount() << " frames to "
              << arguments.output << '\n';
    const auto bpm = recording.trueMeanBpm();
    if (!bpm) {
        std::cout << "true mean bpm: none (no finger)\n";
        return exitSuccess;
    }
    char line[64];
    std::snprintf(line, sizeof line, "true mean bpm: %.3f\n", *bpm);
    std::cout << line;
    return exitSuccess;
}

const bool registered = registerCommand(
    {"generate-recording", "Write a synthetic fingertip recording (lossless video) for the engine",
     [](CLI::App& app) -> std::function<int()> {
         auto arguments = std::make_shared<GenerateRecordingArguments>();
         app.add_option("output", arguments->output, "Video file to write (.mkv or .avi)")
             ->required();
         app.add_option("--bpm", arguments->bpm,
                        "Heart rate when no RR series is given (default 72)");
         app.add_option("--rr", arguments->rrFile, "RR series file: one interval in ms a line")
             ->check(CLI::ExistingFile);
         app.add_option("--seconds", arguments->seconds,
                        "Length in seconds (default 60, or the whole RR series)");
         app.add_option("--fps", arguments->fps, "Frames a second (default 30)");
         app.add_option("--size", arguments->size, "Frame size WxH (default 640x480)");
         app.add_flag("--black", arguments->black, "Black frames: no finger on the lens");
         app.add_flag("--wrap", arguments->wrap,
                      "Make the hue of the mean colour cross 0/1 each beat");
         app.add_option("--variability", arguments->variability,
                        "ms of breathing-paced change of the intervals at --bpm (default 0)");
         app.add_option("--shape", arguments->shape, "Pulse shape: realistic (default) or sine")
             ->check(CLI::IsMember({"realistic", "sine"}));
         app.add_option("--seed", arguments->seed, "Seed of the noise (default 1)");
         return [arguments] { return run(*arguments); };
     }});

} // namespace
} // namespace Tools
