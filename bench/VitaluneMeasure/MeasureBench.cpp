// A whole measurement as `vitalune measure` takes it: a generated 72 bpm fingertip recording (64×48
// and 640×480 frames at 30 fps) through the camera stand-in, the tracker and the beat detection on
// the simulated clock until 100 intervals are in, then the analysis and all twenty interpretations.
// The counter `realtime` is recorded seconds per second of computation. WholeMeasurementFromFile
// takes the same recording written to a lossless video file first, as `vitalune measure FILE`
// reads it (the writing is not timed).

#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureFrameSource.hpp"
#include "AVFoundation/AVCaptureRecordingSource.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "RecordingGenerator/FingertipRecording.hpp"
#include "RecordingGenerator/RecordingWriter.hpp"
#include "Rx/DisposeBag.hpp"
#include "Vitalune/Services/HealthMonitor/ColorOpenCVHelper.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitorCameraPermission.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace measure_bench {

using HMHealthMonitor::MeasureState;

// At 72 bpm the 130 recorded seconds hold about 156 beats, so the 100 intervals that end a
// measurement are reached after roughly 83 seconds, well before the frames run out. Keep that
// margin when changing the length or the interval count.
RecordingGenerator::FingertipRecording measuredRecording(std::size_t width) {
    RecordingGenerator::Options options;
    options.width = width;
    // Multiplying before dividing keeps the 4:3 shape exact in whole numbers: 64 gives 48, 640
    // gives 480.
    options.height = options.width * 3 / 4;
    options.seconds = 130;
    options.variability = 40;
    return RecordingGenerator::FingertipRecording(options);
}

// Measures `state`'s iterations, each with the frames of a new source from `makeSource`.
void measure(benchmark::State& state,
             const std::function<std::shared_ptr<AVCaptureFrameSource>()>& makeSource) {
    double recordedSeconds = 0;
    for (auto _ : state) {
        // Each iteration launches and terminates its own process state, so both are part of the
        // measured time.
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        Foundation::Bundle::main()->setResourcePath(Foundation::Process::current().sandboxRoot());
        AVCaptureDevice::setDevices(AVCaptureDevice::makeStandardDevices());
        // A fresh source for every iteration, so that no measurement begins with frames an earlier
        // one has used up.
        AVCaptureDevice::setFrameSourceForDevices(makeSource());
        AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, AVAuthorizationStatus::authorized);
        HMHealthMonitor::Service service(Foundation::makeShared<ColorOpenCVHelper>(),
                                         HealthMonitorCameraPermission::make());
        std::optional<MeasureState::Progress> finished;
        Rx::DisposeBag bag;
        // Subscribed before tracking starts, so the handler is in place for the first state. It
        // ends the measurement itself: a progress state with 100 or more intervals calls
        // trackFinish, and the finished state then leaves its payload in `finished`, which the run
        // loop's condition below waits for.
        service.trackerStateSubject()
            .subscribe([&](const MeasureState& s) {
                if (s.kind() == MeasureState::Case::finished) finished = s.progressPayload();
                if (s.kind() == MeasureState::Case::progress &&
                    s.progressPayload()->rrIntervals.size() >= 100) {
                    service.trackFinish();
                }
            })
            .disposed(bag);
        service.trackStart().subscribe().disposed(bag);
        const double start = Foundation::currentMediaTime();
        // If the wait ends without a finished state, `finished` stays empty and the analysis is
        // skipped.
        Foundation::RunLoop::main().runUntil([&] { return finished.has_value(); }, 200);
        recordedSeconds += Foundation::currentMediaTime() - start;
        if (finished) {
            const auto record = service.analyzeItem(
                {finished->rrIntervals, finished->rrBpmIntervals, finished->bpm}, {15000},
                HMHealthVariability::Source::Monitor::ppg, std::nullopt);
            // The record is tested in the loop's condition, so an analysis without a result runs
            // no interpretation. The cast relies on the enumerators running from 0 to the count
            // without gaps.
            for (int t = 0; record && t < HMHealthMonitor::interpretationTypeCount; ++t) {
                benchmark::DoNotOptimize(service.interpret(
                    static_cast<HMHealthMonitor::InterpretationType>(t), *record,
                    {35, HMHealthVariability::Profile::Gender::male}, {15000}));
            }
        }
        // The subscriptions are dropped while the process state still exists; their handler refers
        // to locals of this iteration.
        bag = Rx::DisposeBag();
        Foundation::Process::terminate();
    }
    // Simulated seconds are summed over the iterations and divided by the benchmark's measured
    // time: 84 recorded seconds computed in 2 give 42.
    state.counters["realtime"] = benchmark::Counter(recordedSeconds, benchmark::Counter::kIsRate);
}

// The recording is built once, outside the timed loop, and must outlive measure(), because the
// lambda holds it by reference.
void WholeMeasurement(benchmark::State& state) {
    const auto recording = measuredRecording(static_cast<std::size_t>(state.range(0)));
    measure(state, [&] { return recording.makeFrameSource(); });
}
BENCHMARK(WholeMeasurement)->Arg(64)->Arg(640)->Unit(benchmark::kMillisecond)->Iterations(1);

void WholeMeasurementFromFile(benchmark::State& state) {
    const auto width = static_cast<std::size_t>(state.range(0));
    // The process id in the folder's name keeps two benchmark processes running at once from
    // deleting each other's video.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vitalune-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto path = folder / ("pulse-" + std::to_string(width) + ".mkv");
    RecordingGenerator::writeRecording(measuredRecording(width), path);
    measure(state, [&] { return Foundation::makeShared<AVCaptureRecordingSource>(path); });
    // Only after measure() has returned, since every iteration opens the file anew.
    std::filesystem::remove_all(folder);
}
// Wall-clock time is reported here and is also what the `realtime` rate is divided by; CPU time of
// the main thread alone would leave out work done on other threads.
BENCHMARK(WholeMeasurementFromFile)->Arg(640)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace measure_bench
