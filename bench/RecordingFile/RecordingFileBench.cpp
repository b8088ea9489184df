// Recordings as files: writing a generated 100-s fingertip recording (30 fps, 64×48 and 640×480) as
// a lossless video, as `vitalune generate-recording` does, and reading every frame of it back as the
// camera stand-in does. The counter `realtime` is recorded seconds per second of computation.

#include "AVFoundation/AVCaptureRecordingSource.hpp"
#include "RecordingGenerator/FingertipRecording.hpp"
#include "RecordingGenerator/RecordingWriter.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace recording_file_bench {

// Two benchmarks share a recording builder and a scratch path: one times writing the file, the
// other writes it once outside the timed loop and times opening it and draining its frames. Both
// delete the scratch folder at the end and create it anew at the start, so the library can call
// them repeatedly with different iteration counts.
constexpr double recordingSeconds = 100;

RecordingGenerator::FingertipRecording recording(std::size_t width) {
    RecordingGenerator::Options options;
    options.width = width;
    // Multiplying before dividing keeps 4:3 exact in integers: 64 gives 192 / 4 = 48.
    options.height = width * 3 / 4;
    options.seconds = recordingSeconds;
    options.variability = 40;
    return RecordingGenerator::FingertipRecording(options);
}

std::filesystem::path scratchFile(std::size_t width) {
    // The process id keeps programs running at the same time from deleting each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vitalune-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder / ("pulse-" + std::to_string(width) + ".mkv");
}

void GenerateRecording(benchmark::State& state) {
    const auto width = static_cast<std::size_t>(state.range(0));
    const auto generated = recording(width);
    const auto path = scratchFile(width);
    for (auto _ : state)
        RecordingGenerator::writeRecording(generated, path);
    // With UseRealTime the rate divides by wall time: 10 passes in 5 s give 100 * 10 / 5 = 200.
    state.counters["realtime"] = benchmark::Counter(
        recordingSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Read before the folder goes, since file_size throws on a missing file.
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove_all(path.parent_path());
}
BENCHMARK(GenerateRecording)->Arg(64)->Arg(640)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadRecording(benchmark::State& state) {
    const auto width = static_cast<std::size_t>(state.range(0));
    const auto path = scratchFile(width);
    RecordingGenerator::writeRecording(recording(width), path);
    std::size_t frames = 0;
    for (auto _ : state) {
        // The loop below drains the source, so each pass opens a new one and its opening is timed
        // too.
        AVCaptureRecordingSource source(path);
        while (auto frame = source.takeFrame()) {
            benchmark::DoNotOptimize(frame->pixelBuffer->baseAddress());
            ++frames;
        }
    }
    state.counters["realtime"] = benchmark::Counter(
        recordingSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The count spans all passes; dividing gives frames per pass.
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    std::filesystem::remove_all(path.parent_path());
}
BENCHMARK(ReadRecording)->Arg(64)->Arg(640)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace recording_file_bench
