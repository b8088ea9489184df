// The capture path's hot spots: one detector step (filter and rings), the beat collector with its
// pulse verdict, and the per-frame step of the RR interval service on a 640x480 BGRA fingertip
// frame (frame image, OpenCV mean colour and red test, area average, beat detection), on the
// simulated clock.

#include "Foundation/Shared.hpp"
#include "HealthMonitor/Capture/PulseSignal.hpp"
#include "Vitalune/HealthMonitorAdapters/FrameFactory.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Collector.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval.hpp"
#include "Vitalune/Services/HealthMonitor/ColorOpenCVHelper.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Rx/Rx.hpp"

#include <benchmark/benchmark.h>

namespace health_monitor_capture_bench {

using HMHealthMonitor::Private::RRIntervalService;
using HMHealthMonitor::Private::RRInterval::DetectorBuffer;
using HMHealthMonitor::Private::RRInterval::DetectorService;

std::vector<double> pulseValues(std::size_t count) {
    PulseSignal::Options options;
    options.noiseRatio = 0.05;
    return PulseSignal::generate(PulseSignal::variableSeries(72, 400, 5), 30,
                                 static_cast<double>(count) / 30, options);
}

// ns per value fed to a large detector (filter step and two passes over 20-slot rings).
void DetectorProcessingValue(benchmark::State& state) {
    Foundation::Process::launch();
    const auto values = pulseValues(3000);
    auto detector = Foundation::makeShared<DetectorService>(DetectorBuffer::large);
    std::size_t i = 0;
    double t = 1000;
    for (auto _ : state) {
        t += 1.0 / 30;
        benchmark::DoNotOptimize(detector->processingValue(values[i], t));
        if (++i == values.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    detector.reset();
    Foundation::Process::terminate();
}
BENCHMARK(DetectorProcessingValue);

// ns per value fed to the beat collector on the simulated clock: both detectors, and once a
// second the large detector's result with the pulse verdict over the measurement so far (a
// measurement of 100 s, then a new one).
void CollectorFeed(benchmark::State& state) {
    Foundation::Process::launch();
    const auto values = pulseValues(3000);
    auto collector =
        HMHealthMonitor::Private::RRInterval::Collector::make([](int lo, int) { return lo; });
    std::size_t i = 0;
    for (auto _ : state) {
        Foundation::RunLoop::main().advance(1.0 / 30);
        collector->feed(values[i], false, Foundation::currentMediaTime());
        if (++i == values.size()) {
            i = 0;
            collector->stop();
        }
    }
    state.SetItemsProcessed(state.iterations());
    collector.reset();
    Foundation::Process::terminate();
}
BENCHMARK(CollectorFeed);

// The per-frame step on 640x480 BGRA frames of a 72 bpm pulse (frames built outside the loop).
void PerFrameStep(benchmark::State& state) {
    Foundation::Process::launch();
    AVCaptureDevice::setDevices(AVCaptureDevice::makeStandardDevices());
    std::vector<CMSampleBuffer> frames;
    PulseSignal::Options options;
    options.base = 30;
    options.amplitude = 4;
    options.wrap = false;
    for (const double g : PulseSignal::generate({833.3}, 30, 2, options)) {
        frames.push_back(FrameFactory::fingertipFrame(640, 480, g));
    }
    auto service = RRIntervalService::make(Foundation::makeShared<ColorOpenCVHelper>());
    service->start();
    std::size_t i = 0;
    for (auto _ : state) {
        Foundation::RunLoop::main().advance(1.0 / 30);
        service->processFrame(frames[i]);
        if (++i == frames.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    service->stop();
    service.reset();
    Foundation::Process::terminate();
}
BENCHMARK(PerFrameStep)->Unit(benchmark::kMillisecond);

} // namespace health_monitor_capture_bench

namespace health_monitor_capture_bench {

// The colour helper alone (OpenCV mean colour and red test) on a rendered 640x480 frame image.
void ColourChecks(benchmark::State& state) {
    CGImage::Layout layout;
    layout.width = 640;
    layout.height = 480;
    layout.bytesPerRow = 640 * 4;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 640 * 480; ++i) bytes.insert(bytes.end(), {230, 32, 20, 255});
    const auto image =
        Foundation::makeShared<UIImage>(Foundation::makeShared<CGImage>(layout, bytes));
    ColorOpenCVHelper helper;
    for (auto _ : state) {
        benchmark::DoNotOptimize(helper.calculateMeanColor(image));
        benchmark::DoNotOptimize(helper.isEnoughRedColorFrom(image));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ColourChecks)->Unit(benchmark::kMillisecond);

} // namespace health_monitor_capture_bench

#include "Vitalune/Services/HealthMonitor/HealthMonitorCameraPermission.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+Tracker.hpp"

#include "AVFoundation/AVCaptureFrameSource.hpp"

namespace health_monitor_capture_bench {

// A 3,600-frame (two-minute) 72 bpm recording through the tracking session, camera, throttle,
// colour checks, beat detection and state stream, on the simulated clock; frame size from the
// benchmark's argument. Frames are built once, outside the timed loop.
void WholeCapturePath(benchmark::State& state) {
    const auto width = static_cast<std::size_t>(state.range(0));
    const auto height = width * 3 / 4;
    PulseSignal::Options options;
    options.base = 30;
    options.amplitude = 4;
    options.noiseRatio = 0.05;
    options.wrap = false;
    std::vector<std::shared_ptr<CVPixelBuffer>> frames;
    for (const double g : PulseSignal::generate(PulseSignal::variableSeries(72, 400, 5), 30, 120,
                                                options)) {
        frames.push_back(FrameFactory::fingertipFrame(width, height, g).imageBuffer());
    }
    std::size_t progress = 0;
    for (auto _ : state) {
        Foundation::Process::launch();
        AVCaptureDevice::setDevices(AVCaptureDevice::makeStandardDevices());
        AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, AVAuthorizationStatus::authorized);
        auto tracker = HMHealthMonitor::Private::TrackerService::make(
            Foundation::makeShared<ColorOpenCVHelper>(), HealthMonitorCameraPermission::make());
        Rx::DisposeBag bag;
        tracker->stateSubject()
            .subscribe([&](const HMHealthMonitor::MeasureState& s) {
                progress += s.kind() == HMHealthMonitor::MeasureState::Case::progress;
            })
            .disposed(bag);
        auto source = Foundation::makeShared<AVCaptureGeneratorSource>(
            [&frames](std::size_t index) -> std::optional<AVCaptureFrame> {
                if (index >= frames.size()) return std::nullopt;
                return AVCaptureFrame{frames[index], static_cast<double>(index) / 30};
            },
            1.0 / 30);
        AVCaptureDevice::setFrameSourceForDevices(source);
        tracker->start(nullptr, std::nullopt).take(1).subscribe().disposed(bag);
        Foundation::RunLoop::main().runUntil([&] { return source->isFinished(); }, 1000);
        tracker->finish();
        Foundation::RunLoop::main().runUntilIdle();
        bag = Rx::DisposeBag();
        tracker.reset();
        Foundation::Process::terminate();
    }
    benchmark::DoNotOptimize(progress);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
}
BENCHMARK(WholeCapturePath)->Arg(64)->Arg(640)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace health_monitor_capture_bench
