// Camera frames through the RR interval service with the app's colour helper over OpenCV: frame
// image, mean colour, finger check, motion check, average pixel, beat detection, interval lists.

#include "Vitalune/Services/HealthMonitor/ColorOpenCVHelper.hpp"

#include "../../HealthMonitor/Capture/PulseSignal.hpp"
#include "Foundation/Shared.hpp"
#include "FrameFactory.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "CoreMotion/CMMotionManager.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/ProcessInfo.hpp"
#include "Foundation/RunLoop.hpp"
#include "Rx/Rx.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using HMHealthMonitor::Private::Empty;
using HMHealthMonitor::Private::RRIntervalService;

namespace {

// Turns the service's subjects into counters and lists, so that a test plays frames and then reads
// what was reported.
class CapturePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        // Set anew for every test, since one test below empties the device list.
        AVCaptureDevice::setDevices(AVCaptureDevice::makeStandardDevices());
        // The function passed in returns its first argument whatever the range, which keeps runs
        // repeatable.
        service = RRIntervalService::make(Foundation::makeShared<ColorOpenCVHelper>(),
                                          [](int lo, int) { return lo; });
        service->noFingerSubject().subscribe([this](const Empty&) { ++noFinger; }).disposed(bag);
        service->motionSubject().subscribe([this](const Empty&) { ++motion; }).disposed(bag);
        service->calibratingSubject().subscribe([this](const Empty&) { ++calibrating; }).disposed(bag);
        service->peaksSubject()
            .subscribe([this](const RRIntervalService::Peaks& p) { peaks.push_back(p); })
            .disposed(bag);
        service->detectingSubject()
            .subscribe([this](const RRIntervalService::Detecting& d) { detecting.push_back(d); })
            .disposed(bag);
    }
    void TearDown() override {
        // Replacing the bag ends the subscriptions, whose callbacks write to this fixture, before
        // the service is released.
        bag = Rx::DisposeBag();
        service.reset();
        Foundation::Process::terminate();
    }

    // One frame every 1/30 s through the throttle, time and queues run as on the phone.
    void play(const std::vector<CMSampleBuffer>& frames) {
        for (const auto& frame : frames) {
            // The clock moves before each frame, so that the throttle sees frames 1/30 s apart,
            // and the queues are emptied before the next one comes.
            Foundation::RunLoop::main().advance(1.0 / 30);
            service->calculateRRInterval(frame);
            Foundation::RunLoop::main().runUntilIdle();
        }
    }

    static std::vector<CMSampleBuffer> pulseFrames(double bpm, double seconds) {
        PulseSignal::Options options;
        options.shape = PulseSignal::Shape::realistic;
        options.base = 30;
        options.amplitude = 4; // green levels
        options.noiseRatio = 0.05;
        options.wrap = false;
        std::vector<CMSampleBuffer> frames;
        // One frame per sample at 30 per second, so 40 s give about 1200 frames. The beat period
        // is 60000 / bpm, at 72 bpm 833.3 ms.
        for (const double g : PulseSignal::generate({60000.0 / bpm}, 30, seconds, options)) {
            frames.push_back(FrameFactory::fingertipFrame(32, 24, g));
        }
        return frames;
    }

    std::shared_ptr<RRIntervalService> service;
    Rx::DisposeBag bag;
    int noFinger = 0;
    int motion = 0;
    int calibrating = 0;
    std::vector<RRIntervalService::Peaks> peaks;
    std::vector<RRIntervalService::Detecting> detecting;
};

TEST_F(CapturePathTest, PulseAtSeventyTwoGivesIntervalsNearItsPeriod) {
    for (const char* machine : {"iPhone14,2", "iPhone18,1"}) { // hue path, green-share path
        SCOPED_TRACE(machine);
        Foundation::setMachineIdentifier(machine);
        peaks.clear();
        service->start();
        play(pulseFrames(72, 40));
        service->stop();
        // 40 s at 72 bpm hold 48 beats; the lower bound leaves room for the calibration at the
        // start.
        ASSERT_GE(peaks.size(), 25u);
        const auto& last = peaks.back();
        EXPECT_NEAR(last.bpm, 72.0, 1.5);
        auto sorted = last.rrIntervals;
        std::sort(sorted.begin(), sorted.end());
        // The median is compared, so a few misplaced beats do not matter; one frame lasts 33.3 ms.
        EXPECT_NEAR(sorted[sorted.size() / 2], 833.3, 34); // within a frame
        // The hue is a fine signal; the green share comes through an 8-bit average and is coarse.
        const bool huePath = std::string(machine) == "iPhone14,2";
        std::size_t near = 0;
        // Each comparison adds 0 or 1, which counts the intervals within a frame of the true
        // period.
        for (const double rr : last.rrIntervals) near += std::abs(rr - 833.3) <= 34;
        if (huePath) {
            EXPECT_GE(near, last.rrIntervals.size() * 9 / 10);
        }
        EXPECT_NEAR(last.rrBpmIntervals.back(), 833.3, 20);
        EXPECT_FALSE(detecting.empty());
        EXPECT_EQ(noFinger, 0);
        EXPECT_GT(calibrating, 0);
    }
}

TEST_F(CapturePathTest, BlackFramesGiveNoFingerOnEveryFrameAndKeepTheLists) {
    service->start();
    play(pulseFrames(72, 25));
    ASSERT_FALSE(peaks.empty());
    const auto collected = peaks.back().rrIntervals.size();
    std::vector<CMSampleBuffer> black(30, FrameFactory::blackFrame(32, 24));
    // Taken before the black frames, so that any report during them or in the two seconds after
    // shows as a difference.
    const auto reports = peaks.size();
    play(black);
    EXPECT_EQ(noFinger, 30);
    Foundation::RunLoop::main().advance(2.0);
    EXPECT_EQ(peaks.size(), reports); // the detectors start over
    play(pulseFrames(72, 15));
    ASSERT_GT(peaks.size(), reports);
    // A longer list than before the interruption shows that the earlier intervals were kept
    // although detection began again.
    EXPECT_GT(peaks.back().rrIntervals.size(), collected);
}

TEST_F(CapturePathTest, AccelerometerMotionGivesMotionAndNoNewProgress) {
    service->start();
    play(pulseFrames(72, 20));
    ASSERT_FALSE(peaks.empty());
    CMMotionManager::setAccelerometerSampleFunction([](Foundation::TimeInterval t) {
        // Numbers the readings every 0.05 s; rounding keeps an inexact time from landing on the
        // wrong one. Even and odd readings differ by 0.5 on the z axis, so the phone seems to
        // shake without pause.
        const auto reading = static_cast<long>(std::lround(t / 0.05));
        return std::optional<CMAcceleration>(CMAcceleration{0, 0, reading % 2 == 0 ? -0.8 : -1.3});
    });
    service->stop();
    peaks.clear();
    service->start();
    play(pulseFrames(72, 20));
    // 20 s are about 600 frames, so motion must be reported on most of them.
    EXPECT_GT(motion, 500);
    EXPECT_TRUE(peaks.empty());
    // The source is set on the class, not on this fixture, so it would otherwise stay in place for
    // later tests.
    CMMotionManager::resetAccelerometerSource();
}

TEST_F(CapturePathTest, FramesAfterStopAreDropped) {
    service->start();
    play(pulseFrames(72, 3));
    service->stop();
    // Calibration reports from the three seconds before the stop; the number must not grow
    // afterwards.
    const int before = calibrating;
    std::vector<CMSampleBuffer> black(10, FrameFactory::blackFrame(32, 24));
    play(black);
    EXPECT_EQ(noFinger, 0);
    EXPECT_EQ(calibrating, before);
}

TEST_F(CapturePathTest, DimFrameThresholdDependsOnModelAndTorch) {
    // Mean colour (115, 64, 63): brightness and saturation about 0.45.
    const auto frames = std::vector<CMSampleBuffer>(5, FrameFactory::fingertipFrame(32, 24, 64, 115, 63));
    struct Case { const char* machine; bool torch; bool passes; };
    const Case cases[] = {{"iPhone14,2", true, false}, {"iPhone18,1", true, true},
                          {"iPhone14,2", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine);
        Foundation::setMachineIdentifier(c.machine);
        // Without a device there is no torch. The list stays empty from here on, so this case has
        // to come last.
        if (!c.torch) AVCaptureDevice::setDevices({});
        noFinger = 0;
        service->start();
        play(frames);
        service->stop();
        // The five frames are identical, so either all of them pass or each one is reported.
        EXPECT_EQ(noFinger, c.passes ? 0 : 5);
    }
}

} // namespace
