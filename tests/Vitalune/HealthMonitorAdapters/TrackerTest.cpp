// The tracking session with the app's adapters: permission flows, and a generated fingertip
// recording through the whole capture path (camera, capture queue, throttle, colour checks, beat
// detection, state stream) on the simulated clock.

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthMonitor/ColorOpenCVHelper.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitorCameraPermission.hpp"

#include "FrameFactory.hpp"
#include "../../HealthMonitor/Capture/PulseSignal.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+Tracker.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureFrameSource.hpp"
#include "AVFoundation/AVCaptureSession.hpp"
#include "AVFoundation/AVCaptureVideoPreviewLayer.hpp"
#include "CoreMotion/CMMotionManager.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/Rx.hpp"

#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIApplication.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using HMHealthMonitor::MeasureState;
using HMHealthMonitor::TrackerResponse;
using HMHealthMonitor::Private::Empty;
using HMHealthMonitor::Private::TrackerService;

namespace {

// Pixel buffers of a fingertip whose green swings around 30, sampled 30 times a second: 72 bpm
// means beats 833.3 ms apart, and 40 seconds make about 1200 frames. Fractional levels survive as
// dithering: at 32 x 24 = 768 pixels, green 30.25 raises 192 pixels to 31. Only the buffers are
// kept, because the generator source sets the times itself.
std::vector<std::shared_ptr<CVPixelBuffer>> pulse(double bpm, double seconds) {
    PulseSignal::Options options;
    options.base = 30;
    options.amplitude = 4;
    options.noiseRatio = 0.05;
    options.wrap = false;
    std::vector<std::shared_ptr<CVPixelBuffer>> frames;
    for (const double g : PulseSignal::generate({60000.0 / bpm}, 30, seconds, options)) {
        frames.push_back(FrameFactory::fingertipFrame(32, 24, g).imageBuffer());
    }
    return frames;
}

// Plays the frames at 30 per second, then ends.
std::shared_ptr<AVCaptureGeneratorSource>
generatorSource(std::vector<std::shared_ptr<CVPixelBuffer>> frames) {
    // The source owns the frames through the lambda. Frame 45 gets time 1.5 s, and the first index
    // past the end returns nothing, which ends the recording.
    return Foundation::makeShared<AVCaptureGeneratorSource>(
        [frames = std::move(frames)](std::size_t index) -> std::optional<AVCaptureFrame> {
            if (index >= frames.size()) return std::nullopt;
            return AVCaptureFrame{frames[index], static_cast<double>(index) / 30};
        },
        1.0 / 30);
}

// Gives each test a launched process with standard cameras and video access already granted. A
// tracker is made only on request, so a test can change the permission first.
class TrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        AVCaptureDevice::setDevices(AVCaptureDevice::makeStandardDevices());
        AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, AVAuthorizationStatus::authorized);
    }
    void TearDown() override {
        // Subscriptions go first, since their callbacks write into the fixture and into locals of
        // the test; then the tracker is released, while the process is still up.
        bag = Rx::DisposeBag();
        tracker.reset();
        Foundation::Process::terminate();
    }

    void makeTracker() {
        // Kept in the fixture so that a test can hand the same permission to a second object, as
        // the engine test does.
        permission = HealthMonitorCameraPermission::make();
        tracker = TrackerService::make(Foundation::makeShared<ColorOpenCVHelper>(), permission,
                                       [](int lo, int) { return lo; });
        // Subscribed before any start, so the early states of a measurement are recorded too.
        tracker->stateSubject().subscribe([this](const MeasureState& s) { states.push_back(s); })
            .disposed(bag);
    }

    // The first response of a start request, as the facade takes it.
    std::optional<TrackerResponse> startAndAnswer() {
        std::optional<TrackerResponse> answer;
        // take(1) closes the subscription after the first response; with none in the half second
        // below, the result stays empty and compares unequal to any response.
        tracker->start(nullptr, std::nullopt).take(1)
            .subscribe([&](const TrackerResponse& r) { answer = r; })
            .disposed(bag);
        Foundation::RunLoop::main().advance(0.5);
        return answer;
    }

    // Swaps the source under a camera that is usually running already, then lets simulated time
    // pass until the last frame is played. It needs an earlier start request. The restart goes to
    // the session directly and not through the tracker, so the measurement in progress goes on.
    void playSource(std::vector<std::shared_ptr<CVPixelBuffer>> frames) {
        auto source = generatorSource(std::move(frames));
        AVCaptureDevice::setFrameSourceForDevices(source);
        if (tracker->cameraCaptureService()->captureSession()->isRunning()) {
            // A running session picks the new source up when restarted.
            tracker->cameraCaptureService()->captureSession()->stopRunning();
            tracker->cameraCaptureService()->captureSession()->startRunning();
        }
        Foundation::RunLoop::main().runUntil([&] { return source->isFinished(); }, 600);
    }

    int count(MeasureState::Case kind) const {
        int n = 0;
        // The comparison adds 1 or 0.
        for (const auto& s : states) n += s.kind() == kind;
        return n;
    }

    std::shared_ptr<HealthMonitorCameraPermission> permission;
    std::shared_ptr<TrackerService> tracker;
    // Grows over the whole test; a test with two measurements clears it between them so that
    // counts cover only the second.
    std::vector<MeasureState> states;
    // Declared last and so destroyed first, before the `states` its callback writes to.
    Rx::DisposeBag bag;
};

TEST_F(TrackerTest, GrantedPermissionTracksAtOnce) {
    makeTracker();
    EXPECT_EQ(startAndAnswer(), TrackerResponse::track);
    EXPECT_TRUE(tracker->isTracking());
    EXPECT_TRUE(tracker->cameraCaptureService()->captureSession()->isRunning());
    // Access was already authorized, so the user is not asked.
    EXPECT_EQ(AVCaptureDevice::accessPromptCount(), 0u);
    // The first request's camera is kept by the next one.
    const auto camera = tracker->cameraCaptureService();
    // The camera is held in a local, so its session can be inspected after the stop and compared
    // with the one the next request uses.
    tracker->stop();
    EXPECT_FALSE(camera->captureSession()->isRunning());
    EXPECT_EQ(startAndAnswer(), TrackerResponse::track);
    EXPECT_EQ(tracker->cameraCaptureService(), camera);
}

TEST_F(TrackerTest, PermissionFlows) {
    struct Case {
        const char* name;
        AVAuthorizationStatus status;
        bool grants;
        TrackerResponse response;
        std::size_t prompts;
        bool running;
    };
    const Case cases[] = {
        {"asked and granted", AVAuthorizationStatus::notDetermined, true, TrackerResponse::track, 1, true},
        {"asked and refused", AVAuthorizationStatus::notDetermined, false, TrackerResponse::permissionDenied, 1, false},
        {"denied before: no prompt", AVAuthorizationStatus::denied, true, TrackerResponse::permissionDenied, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Launched again for each case: the prompt count and the console lines are compared per
        // case, which needs both to start from zero.
        Foundation::Process::launch();
        AVCaptureDevice::setDevices(AVCaptureDevice::makeStandardDevices());
        AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, c.status);
        AVCaptureDevice::setAccessPrompt({c.grants, 0.2});
        // Drops the previous case's subscriptions before anything new is emitted, as their
        // callbacks refer to a counter that ended with that pass of the loop.
        bag = Rx::DisposeBag();
        makeTracker();
        int notDetermined = 0;
        tracker->cameraNotDeterminedPermissionObserver()
            .subscribe([&](const Empty&) { ++notDetermined; })
            .disposed(bag);
        // Checked before any start: an undetermined permission is reported on subscribing, not as
        // a result of the request.
        EXPECT_EQ(notDetermined, c.status == AVAuthorizationStatus::notDetermined ? 1 : 0);
        EXPECT_EQ(startAndAnswer(), c.response);
        Foundation::RunLoop::main().advance(0.5);
        EXPECT_EQ(AVCaptureDevice::accessPromptCount(), c.prompts);
        EXPECT_EQ(tracker->cameraCaptureService()->captureSession()->isRunning(), c.running);
        // Answering the prompt must not report the undetermined state a second time.
        EXPECT_EQ(notDetermined, c.status == AVAuthorizationStatus::notDetermined ? 1 : 0);
        // Each answer to the prompt is reported once, with the answer.
        std::size_t reported = 0;
        for (const auto& line : Foundation::Console::shared().lines()) {
            if (line.find("Camera_permission_native_popup_tapped") == std::string::npos) continue;
            ++reported;
            EXPECT_NE(line.find(c.grants ? "true" : "false"), std::string::npos) << line;
        }
        // For access denied beforehand this is zero: no prompt was shown, so no tap may be logged.
        EXPECT_EQ(reported, c.prompts);
        // stop() while not permitted touches nothing.
        tracker->stop();
        EXPECT_FALSE(tracker->isTracking());
        // Released here so that the old tracker does not live on into the next case's launch.
        tracker.reset();
    }
}

TEST_F(TrackerTest, RecordingAtSeventyTwoThroughTheWholeCapturePath) {
    makeTracker();
    ASSERT_EQ(startAndAnswer(), TrackerResponse::track);
    // 40 s at 30 frames a second is about 1200 frames.
    playSource(pulse(72, 40));
    // An ASSERT, because the values read from `last` below need at least one progress state.
    ASSERT_GE(count(MeasureState::Case::progress), 25);
    EXPECT_GT(count(MeasureState::Case::detecting), 0);
    EXPECT_GT(count(MeasureState::Case::calibrating), 0);
    EXPECT_EQ(count(MeasureState::Case::noFinger), 0);
    // A copy, so it outlives the clearing of `states` further down and can be compared with the
    // second measurement.
    MeasureState::Progress last;
    for (const auto& s : states) {
        if (s.kind() == MeasureState::Case::progress) last = *s.progressPayload();
    }
    EXPECT_NEAR(last.bpm, 72, 1.5);
    auto sorted = last.rrIntervals;
    std::sort(sorted.begin(), sorted.end());
    // One frame lasts 33.3 ms at 30 a second, so the tolerance of 34 allows the median to be one
    // frame off the 833.3 ms period.
    EXPECT_NEAR(sorted[sorted.size() / 2], 833.3, 34);
    // The torch is asserted on every delivered frame.
    EXPECT_TRUE(tracker->cameraCaptureService()->videoDevice()->isTorchActive());
    // The bound sits below the roughly 1200 frames played, which leaves room for some that are not
    // delivered.
    EXPECT_GE(tracker->cameraCaptureService()->videoDevice()->torchActivationCount(), 1000u);

    // The finished state arrives in a later turn of the loop. It must be the last one and carry
    // the intervals of the latest progress.
    tracker->finish();
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_EQ(states.back().kind(), MeasureState::Case::finished);
    EXPECT_EQ(states.back().progressPayload()->rrIntervals, last.rrIntervals);
    EXPECT_FALSE(tracker->isTracking());
    EXPECT_FALSE(tracker->cameraCaptureService()->captureSession()->isRunning());

    // A second measurement finished before its first progress gives the first one's lists.
    states.clear();
    // The same tracker measures again, because the carried-over lists live in it and not in the
    // recorded states.
    ASSERT_EQ(startAndAnswer(), TrackerResponse::track);
    std::vector<std::shared_ptr<CVPixelBuffer>> black;
    // Ten black frames hold no pulse, so finish() comes before this measurement has any intervals
    // of its own.
    for (int i = 0; i < 10; ++i) black.push_back(FrameFactory::blackFrame(32, 24).imageBuffer());
    playSource(black);
    tracker->finish();
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_FALSE(states.empty());
    ASSERT_EQ(states.back().kind(), MeasureState::Case::finished);
    EXPECT_EQ(states.back().progressPayload()->rrIntervals, last.rrIntervals);
}

TEST_F(TrackerTest, FinishAndCancelWhileNothingIsTrackedDoNothing) {
    makeTracker();
    // The engine is driven instead of the fixture's tracker, which is made only for its permission
    // and is not started here. States of the engine go to their own list.
    HMHealthMonitor::Service engine(Foundation::makeShared<ColorOpenCVHelper>(), permission);
    std::vector<MeasureState> engineStates;
    engine.trackerStateSubject()
        .subscribe([&](const MeasureState& s) { engineStates.push_back(s); })
        .disposed(bag);
    // Counts afresh at each call, so it follows both new states and the clearing of the list.
    const auto finishes = [&] {
        return std::count_if(engineStates.begin(), engineStates.end(), [](const MeasureState& s) {
            return s.kind() == MeasureState::Case::finished;
        });
    };
    const auto start = [&] {
        std::optional<TrackerResponse> answer;
        engine.trackStart().take(1)
            .subscribe([&](const TrackerResponse& r) { answer = r; })
            .disposed(bag);
        Foundation::RunLoop::main().advance(0.5);
        return answer;
    };
    // Starts a measurement over `seconds` of a 100 bpm fingertip and plays it to its end.
    const auto measure = [&](double seconds) {
        // Beats at 100 bpm are 600 ms apart. The source is set before the start, so no session
        // restart is needed as in playSource.
        auto source = generatorSource(pulse(100, seconds));
        AVCaptureDevice::setFrameSourceForDevices(source);
        const auto answer = start();
        Foundation::RunLoop::main().runUntil([&] { return source->isFinished(); }, 600);
        return answer;
    };

    // Finished once; a second finish (a step that still counts) changes nothing.
    ASSERT_EQ(measure(20), TrackerResponse::track);
    // Running out of frames does not end a measurement; only finish or cancel does in this test.
    ASSERT_TRUE(engine.isTracking());
    engine.trackFinish();
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(finishes(), 1);
    // The total is compared, not just the number of finishes, so a stray state of any other kind
    // would show as well.
    const auto afterFinish = engineStates.size();
    engine.trackFinish();
    engine.trackCancel();
    // Gives queued work a full second to surface; checking at once could miss a late state.
    Foundation::RunLoop::main().advance(1.0);
    EXPECT_EQ(engineStates.size(), afterFinish);

    // A cancelled measurement never turns into a result by a late finish.
    engineStates.clear();
    ASSERT_EQ(measure(20), TrackerResponse::track);
    // Proves that the measurement produced states, so the missing finish below is not simply due
    // to nothing having run.
    ASSERT_FALSE(engineStates.empty());
    // The order matters: cancel ends the measurement first, so finish() finds nothing to turn into
    // a result.
    engine.trackCancel();
    engine.trackFinish();
    Foundation::RunLoop::main().advance(1.0);
    EXPECT_EQ(finishes(), 0);
    EXPECT_FALSE(engine.isTracking());
}

TEST_F(TrackerTest, BlackFramesGiveNoFingerAndMotionGivesMotion) {
    makeTracker();
    ASSERT_EQ(startAndAnswer(), TrackerResponse::track);
    // A torch that refuses to switch on does not hold the frames back.
    tracker->cameraCaptureService()->videoDevice()->setTorchFails(true);
    std::vector<std::shared_ptr<CVPixelBuffer>> black;
    for (int i = 0; i < 60; ++i) black.push_back(FrameFactory::blackFrame(32, 24).imageBuffer());
    playSource(black);
    // Up to five of the 60 black frames may go unreported.
    EXPECT_GE(count(MeasureState::Case::noFinger), 55);
    EXPECT_EQ(count(MeasureState::Case::progress), 0);

    // Stopped and cleared so that the counts below belong to the motion run alone.
    tracker->stop();
    states.clear();
    CMMotionManager::setAccelerometerSampleFunction([](Foundation::TimeInterval t) {
        // Turns time into a reading number, and even and odd readings alternate between -0.8 and
        // -1.3: t = 0.05 gives reading 1 and -1.3, t = 0.10 gives 2 and -0.8. Rounding is needed
        // because 0.15 / 0.05 can come out just under 3 and would be cut to 2.
        const auto reading = static_cast<long>(std::lround(t / 0.05));
        return std::optional<CMAcceleration>(CMAcceleration{0, 0, reading % 2 == 0 ? -0.8 : -1.3});
    });
    ASSERT_EQ(startAndAnswer(), TrackerResponse::track);
    // The frames show a regular fingertip pulse, so the motion state comes from the accelerometer
    // and not from the picture.
    playSource(pulse(72, 15));
    EXPECT_GE(count(MeasureState::Case::motion), 1);
    EXPECT_EQ(count(MeasureState::Case::progress), 0);
    // The sample function was set through a static call and would otherwise stay in place after
    // this test.
    CMMotionManager::resetAccelerometerSource();
}

TEST_F(TrackerTest, StopRightAfterStartLeavesTheCameraStopped) {
    makeTracker();
    std::optional<TrackerResponse> answer;
    // Written out instead of using startAndAnswer, which moves the clock by half a second and
    // would let the queued camera start run before the stop.
    tracker->start(nullptr, std::nullopt).take(1)
        .subscribe([&](const TrackerResponse& r) { answer = r; })
        .disposed(bag);
    Foundation::RunLoop::main().runUntilIdle(); // track: the camera start is queued
    // Stop, start and stop are issued with no turn of the loop between them, so their work piles
    // up in the queue; the last request must win once the clock moves.
    tracker->cameraCaptureService()->stop();
    tracker->cameraCaptureService()->start();
    tracker->stop();
    Foundation::RunLoop::main().advance(1.0);
    EXPECT_FALSE(tracker->cameraCaptureService()->captureSession()->isRunning());
    // A frame that slips in after the stop reaches nothing.
    tracker->captureOutput(FrameFactory::blackFrame(32, 24));
    // Any state caused by the late black frame would need time to arrive, so the clock moves
    // before the checks.
    Foundation::RunLoop::main().advance(1.0);
    EXPECT_FALSE(tracker->isTracking());
    EXPECT_EQ(count(MeasureState::Case::noFinger), 0);
    // The idle timer must be released as well, although the start that would hold it was
    // overtaken.
    EXPECT_FALSE(UIApplication::shared()->isIdleTimerDisabled());
}

TEST_F(TrackerTest, TheScreenStaysAwakeWhileTheCameraRuns) {
    makeTracker();
    ASSERT_EQ(startAndAnswer(), TrackerResponse::track);
    EXPECT_TRUE(UIApplication::shared()->isIdleTimerDisabled());
    tracker->finish();
    EXPECT_TRUE(UIApplication::shared()->isIdleTimerDisabled()); // changed in a later turn
    Foundation::RunLoop::main().runUntilIdle();
    // Draining the loop is enough; no clock time has to pass for the timer to be released.
    EXPECT_FALSE(UIApplication::shared()->isIdleTimerDisabled());
}

TEST_F(TrackerTest, PreviewGoesBelowTheContainersLayersWithItsBounds) {
    makeTracker();
    auto container = Foundation::makeShared<CALayer>();
    // The origin is deliberately not zero, so that the container's frame and its bounds differ.
    container->setFrame({20, 40, 300, 200});
    const auto label = Foundation::makeShared<CALayer>();
    // Added before the preview exists: a plain append would put the preview above the label and
    // hide it.
    container->addSublayer(label);

    tracker->start(container, std::nullopt).take(1).subscribe([](const TrackerResponse&) {})
        .disposed(bag);
    // Read without running the loop: the preview is in place as soon as the request is subscribed
    // to.
    const auto preview = tracker->cameraCaptureService()->previewLayer();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(container->sublayers().size(), 2u);
    // Sublayers are ordered from back to front, so front() is the lowest layer.
    EXPECT_EQ(container->sublayers().front(), preview);
    EXPECT_EQ(container->sublayers().back(), label);
    // A sublayer is placed in its parent's coordinates. The container's frame {20, 40, 300, 200}
    // would shift the preview by 20 and 40; its bounds start at 0, 0.
    EXPECT_EQ(preview->frame(), CGRect(0, 0, 300, 200));
    EXPECT_EQ(preview->videoGravity(), AVLayerVideoGravity::resizeAspectFill);
    EXPECT_EQ(preview->contentsGravity(), "resizeAspectFill");
    EXPECT_EQ(preview->session(), tracker->cameraCaptureService()->captureSession());

    // A later request keeps the first camera and its preview; its container gets nothing.
    tracker->stop();
    auto other = Foundation::makeShared<CALayer>();
    // A different container is passed so that a preview moved or made anew would be visible in its
    // sublayers.
    tracker->start(other, std::nullopt).take(1).subscribe([](const TrackerResponse&) {})
        .disposed(bag);
    EXPECT_TRUE(other->sublayers().empty());
    EXPECT_EQ(tracker->cameraCaptureService()->previewLayer(), preview);
}

TEST_F(TrackerTest, WithoutAContainerThereIsNoPreview) {
    makeTracker();
    EXPECT_EQ(startAndAnswer(), TrackerResponse::track);
    // The session runs and answers as usual; the null container only leaves out the layer.
    EXPECT_EQ(tracker->cameraCaptureService()->previewLayer(), nullptr);
}

TEST_F(TrackerTest, ReturningToTheForegroundRereadsThePermission) {
    std::vector<AVAuthorizationStatus> seen;
    // A local permission, separate from the fixture's member of the same name. No tracker is
    // involved.
    auto permission = HealthMonitorCameraPermission::make();
    permission->isAuthorizedObservable()
        .subscribe([&](AVAuthorizationStatus s) { seen.push_back(s); })
        .disposed(bag);
    // Delivery is immediate: the list is checked without running the loop.
    const auto enterForeground = [] {
        Foundation::NotificationCenter::defaultCenter()->post(
            UIApplicationLifecycle::willEnterForegroundNotification);
    };
    enterForeground(); // unchanged: nothing new
    AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, AVAuthorizationStatus::denied);
    enterForeground();
    // The first entry comes from subscribing, the second from the changed status. The foreground
    // return with an unchanged status added none.
    EXPECT_EQ(seen, (std::vector{AVAuthorizationStatus::authorized, AVAuthorizationStatus::denied}));

    // A released permission no longer listens.
    permission.reset();
    // The status is changed back first, since an unchanged one would add nothing even if the
    // permission still listened.
    AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, AVAuthorizationStatus::authorized);
    enterForeground();
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
