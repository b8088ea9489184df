// One measurement of 100 intervals through the measure screen, as the app runs it: a generated
// 72 bpm fingertip recording (64×48 frames at 30 fps, after two seconds without a finger) through
// the camera stand-in and the engine, the view model's streams into the measure screen in its
// navigation controller and window, the window laid out on every frame on the simulated clock,
// then the analysis and the result signal two seconds later. The counter `realtime` is recorded
// seconds per second of computation.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewModel.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "RecordingGenerator/FingertipRecording.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace measure_flow_bench {

RecordingGenerator::FingertipRecording fingertip() {
    RecordingGenerator::Options options;
    options.width = 64;
    options.height = 48;
    options.seconds = 130;
    options.variability = 40;
    options.blackSegments = {{0, 2}};
    return RecordingGenerator::FingertipRecording(options);
}

// Seconds on the app's clock from the start request to the result signal; none without a result.
std::optional<double> measureOnce(const RecordingGenerator::FingertipRecording& recording) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    AVCaptureDevice::setDevices(AVCaptureDevice::makeStandardDevices());
    AVCaptureDevice::setFrameSourceForDevices(recording.makeFrameSource());
    AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, AVAuthorizationStatus::authorized);
    std::optional<double> took;
    {
        const auto users = Foundation::makeShared<UserService>();
        users->loadOrCreateUser();
        const auto session = Foundation::makeShared<SessionService>();
        const auto remote =
            RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
        // An address that reaches nothing: the flow itself sends nothing.
        const auto network = Foundation::makeShared<NetworkService>(
            users, ServerSettings::make("http://127.0.0.1:9/api/v1/", "com.vitalune.bench"));
        const auto service = HealthMonitor::Service::make(users, network, session, remote);
        const auto model = Foundation::makeShared<MeasureViewModel>(service, nullptr, 100, false);
        const auto screen = make<MeasureViewController>();
        screen->setViewModel(model);
        screen->bind();
        const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->setRootViewController(make<UINavigationController>(screen));
        window->makeKeyAndVisible();
        bool done = false;
        Rx::DisposeBag bag;
        model->showResultScreenSubject.asObservable()
            .subscribe([&](const HealthVariability&) { done = true; })
            .disposed(bag);
        auto& loop = Foundation::RunLoop::main();
        loop.runUntilIdle();
        const double start = Foundation::currentMediaTime();
        model->startMeasuringSubject.onNext({});
        while (!done && Foundation::currentMediaTime() - start < 200) {
            loop.advance(1.0 / 30);
            window->layoutIfNeeded();
        }
        if (done) took = Foundation::currentMediaTime() - start;
    }
    Foundation::Process::terminate();
    return took;
}

void MeasureFlowOf100Intervals(benchmark::State& state) {
    const auto recording = fingertip();
    double recorded = 0;
    for (auto _ : state) {
        const auto took = measureOnce(recording);
        if (!took) {
            state.SkipWithError("the measurement gave no result");
            break;
        }
        recorded += *took;
    }
    state.counters["realtime"] = benchmark::Counter(recorded, benchmark::Counter::kIsRate);
}
BENCHMARK(MeasureFlowOf100Intervals)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace measure_flow_bench
