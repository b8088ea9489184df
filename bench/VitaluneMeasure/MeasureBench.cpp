// A whole measurement as `vitalune measure` takes it: a generated 72 bpm fingertip recording (64×48
// and 640×480 frames at 30 fps) through the camera stand-in, the tracker and the beat detection on
// the simulated clock until 100 intervals are in, then the analysis and all twenty interpretations.
// The counter `realtime` is recorded seconds per second of computation.

#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureFrameSource.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "RecordingGenerator/FingertipRecording.hpp"
#include "Rx/DisposeBag.hpp"
#include "Vitalune/Services/HealthMonitor/ColorOpenCVHelper.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitorCameraPermission.hpp"

#include <benchmark/benchmark.h>

namespace {

using HMHealthMonitor::MeasureState;

void WholeMeasurement(benchmark::State& state) {
    RecordingGenerator::Options options;
    options.width = static_cast<std::size_t>(state.range(0));
    options.height = options.width * 3 / 4;
    options.seconds = 130;
    options.variability = 40;
    const RecordingGenerator::FingertipRecording recording(options);
    double recordedSeconds = 0;
    for (auto _ : state) {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        Foundation::Bundle::main()->setResourcePath(Foundation::Process::current().sandboxRoot());
        AVCaptureDevice::setDevices(AVCaptureDevice::makeStandardDevices());
        AVCaptureDevice::setFrameSourceForDevices(recording.makeFrameSource());
        AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, AVAuthorizationStatus::authorized);
        HMHealthMonitor::Service service(std::make_shared<ColorOpenCVHelper>(),
                                         HealthMonitorCameraPermission::make());
        std::optional<MeasureState::Progress> finished;
        Rx::DisposeBag bag;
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
        Foundation::RunLoop::main().runUntil([&] { return finished.has_value(); }, 200);
        recordedSeconds += Foundation::currentMediaTime() - start;
        if (finished) {
            const auto record = service.analyzeItem(
                {finished->rrIntervals, finished->rrBpmIntervals, finished->bpm}, {15000},
                HMHealthVariability::Source::Monitor::ppg, std::nullopt);
            for (int t = 0; record && t < HMHealthMonitor::interpretationTypeCount; ++t) {
                benchmark::DoNotOptimize(service.interpret(
                    static_cast<HMHealthMonitor::InterpretationType>(t), *record,
                    {35, HMHealthVariability::Profile::Gender::male}, {15000}));
            }
        }
        bag = Rx::DisposeBag();
        Foundation::Process::terminate();
    }
    state.counters["realtime"] = benchmark::Counter(recordedSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(WholeMeasurement)->Arg(64)->Arg(640)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
