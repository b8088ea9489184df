/*
 * Plays twelve generated frames through a capture session and checks when, in what order and on
 * which queue they reach the output's delegate. The fixture builds the path: a generator feeds the
 * devices, the default camera becomes the session's input, and a data output hands sample buffers
 * to a recording delegate. Frames flow once the session is started and the main run loop is moved
 * on, and times are read from the loop's clock, so they can be compared exactly. Each frame
 * carries its index in its green byte, which shows up a lost, repeated or swapped frame.
 */
#include "AVFoundation/AVCaptureSession.hpp"
#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureFrameSource.hpp"
#include "AVFoundation/AVCaptureInput.hpp"
#include "AVFoundation/AVCaptureOutput.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

namespace {

using Foundation::DispatchQueue;
using Foundation::RunLoop;

// Records every frame: its green value (the frame index), media time, presentation time and queue.
class RecordingDelegate : public AVCaptureVideoDataOutputSampleBufferDelegate {
public:
    struct Delivery {
        int index = -1;
        double mediaTime = 0;
        double presentationTime = 0;
        bool onQueue = false;
    };

    explicit RecordingDelegate(DispatchQueue queue) : queue_(std::move(queue)) {}

    void captureOutput(const std::shared_ptr<AVCaptureOutput>& output,
                       const CMSampleBuffer& sampleBuffer,
                       const std::shared_ptr<AVCaptureConnection>& connection) override {
        EXPECT_TRUE(output);
        EXPECT_TRUE(connection);
        const auto pixels = CMSampleBufferGetImageBuffer(sampleBuffer);
        // A buffer without pixels fails the test and returns here, so it adds no delivery.
        ASSERT_TRUE(pixels);
        deliveries.push_back(
            {pixels->bytes()[1], Foundation::currentMediaTime(),
             CMTimeGetSeconds(CMSampleBufferGetPresentationTimeStamp(sampleBuffer)),
             queue_.isCurrent()});
        // Runs after the delivery is stored, so a hook can read deliveries.back() as the current
        // frame.
        if (onFrame) onFrame();
    }

    std::vector<Delivery> deliveries;
    std::function<void()> onFrame;

private:
    DispatchQueue queue_;
};

class AVCaptureSessionTest : public ::testing::Test {
protected:
    static constexpr int frameCount = 12;

    void SetUp() override {
        Foundation::Process::launch();
        source = Foundation::makeShared<AVCaptureGeneratorSource>(
            [](std::size_t index) -> std::optional<AVCaptureFrame> {
                // An empty result ends the stream: indexes 0 to 11 give frames, and index 12
                // finishes the source.
                if (index >= frameCount) return std::nullopt;
                auto pixels = Foundation::makeShared<CVPixelBuffer>(2, 2);
                pixels->fill(20, static_cast<std::uint8_t>(index), 230);
                // Frame times count from the start of the stream, 30 to the second: frame 3 is due
                // at 0.1 s.
                return AVCaptureFrame{pixels, static_cast<double>(index) / 30.0};
            },
            1.0 / 30);
        // Set for the devices as a whole, so the default camera fetched next plays these frames.
        AVCaptureDevice::setFrameSourceForDevices(source);
        device = AVCaptureDevice::defaultDevice(AVMediaType::video);
        session = Foundation::makeShared<AVCaptureSession>();
        input = Foundation::makeShared<AVCaptureDeviceInput>(device);
        output = Foundation::makeShared<AVCaptureVideoDataOutput>();
        ASSERT_TRUE(session->canAddInput(input));
        session->addInput(input);
        ASSERT_TRUE(session->canAddOutput(output));
        session->addOutput(output);
        delegate = Foundation::makeShared<RecordingDelegate>(queue);
        output->setSampleBufferDelegate(delegate, queue);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    DispatchQueue queue{"test.capture"};
    std::shared_ptr<AVCaptureGeneratorSource> source;
    std::shared_ptr<AVCaptureDevice> device;
    std::shared_ptr<AVCaptureSession> session;
    std::shared_ptr<AVCaptureDeviceInput> input;
    std::shared_ptr<AVCaptureVideoDataOutput> output;
    std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(AVCaptureSessionTest, FramesArriveInOrderAtTheirTimesOnTheDelegateQueue) {
    bool finishedHandlerRan = false;
    source->setFinishedHandler([&] { finishedHandlerRan = true; });
    const double start = Foundation::currentMediaTime();
    session->startRunning();
    EXPECT_TRUE(session->isRunning());
    // A false result means the limit was reached before the source finished, and the checks below
    // would then describe a partial run.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return source->isFinished(); }, 10));

    ASSERT_EQ(delegate->deliveries.size(), static_cast<std::size_t>(frameCount));
    for (int k = 0; k < frameCount; ++k) {
        SCOPED_TRACE(k);
        const auto& delivery = delegate->deliveries[static_cast<std::size_t>(k)];
        EXPECT_EQ(delivery.index, k);
        // The clock stands exactly at the frame's due time on delivery, so no tolerance is needed.
        // The presentation time has been through a CMTime, which holds a whole number of ticks,
        // and is compared with a small one.
        EXPECT_EQ(delivery.mediaTime, start + k / 30.0);
        EXPECT_NEAR(delivery.presentationTime, delivery.mediaTime, 1e-9);
        EXPECT_TRUE(delivery.onQueue);
    }
    // Finished one frame after the last frame.
    EXPECT_EQ(Foundation::currentMediaTime(), start + (frameCount - 1) / 30.0 + 1.0 / 30);
    EXPECT_TRUE(finishedHandlerRan);
    EXPECT_EQ(source->deliveredFrameCount(), static_cast<std::size_t>(frameCount));
}

TEST_F(AVCaptureSessionTest, TimersDueAtAFrameTimeRunBeforeTheFrame) {
    const double start = Foundation::currentMediaTime();
    std::vector<std::string> events;
    // Due at 2/30 s, the very moment of frame 2, so only the order of the two decides the result.
    DispatchQueue::main().asyncAfter(Foundation::DispatchTime{start + 2 / 30.0},
                                     [&] { events.push_back("timer"); });
    delegate->onFrame = [&] {
        events.push_back("frame " + std::to_string(delegate->deliveries.back().index));
    };
    session->startRunning();
    // Stops just short of 3/30 s, when frame 3 is due, so exactly frames 0 to 2 have arrived.
    RunLoop::main().advance(3 / 30.0 - 1e-6);
    EXPECT_EQ(events, (std::vector<std::string>{"frame 0", "frame 1", "timer", "frame 2"}));
}

TEST_F(AVCaptureSessionTest, StopDropsPendingFramesAndRunningAgainResumes) {
    session->startRunning();
    // Frames 0 to 4 are due at 0 to 4/30 s, so five have arrived and frame 5 is half a frame away.
    RunLoop::main().advance(4.5 / 30);
    ASSERT_EQ(delegate->deliveries.size(), 5u);
    session->stopRunning();
    EXPECT_FALSE(session->isRunning());
    // A second is longer than the seven remaining frames would take, so any that got past the stop
    // would show.
    RunLoop::main().advance(1);
    EXPECT_EQ(delegate->deliveries.size(), 5u);
    // A stopped source isn't a finished one: it keeps its place, which the restart below depends
    // on.
    EXPECT_FALSE(source->isFinished());

    const double restart = Foundation::currentMediaTime();
    session->startRunning();
    // Frame 5 is due at the moment of the restart, so it arrives without advancing the clock. The
    // pause moves the remaining frames later and loses none.
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(delegate->deliveries.size(), 6u);
    EXPECT_EQ(delegate->deliveries.back().index, 5);
    EXPECT_EQ(delegate->deliveries.back().mediaTime, restart);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return source->isFinished(); }, 10));
    EXPECT_EQ(delegate->deliveries.size(), static_cast<std::size_t>(frameCount));
}

TEST_F(AVCaptureSessionTest, ConnectionsAndMembershipFollowInputsAndOutputs) {
    EXPECT_TRUE(output->connection(AVMediaType::video));
    EXPECT_FALSE(output->connection(AVMediaType::audio));
    EXPECT_FALSE(session->canAddInput(input));
    // A different input object for the same device is refused as well: a device can be in the
    // session only once.
    EXPECT_FALSE(session->canAddInput(Foundation::makeShared<AVCaptureDeviceInput>(device)));
    EXPECT_FALSE(session->canAddOutput(output));
    const auto other = Foundation::makeShared<AVCaptureSession>();
    // An output that already belongs to one session can't be added to another.
    EXPECT_FALSE(other->canAddOutput(output));

    // The connection goes with the input although the output stays in the session, so the run
    // below has no path to the delegate.
    session->removeInput(input);
    EXPECT_FALSE(output->connection(AVMediaType::video));
    session->startRunning();
    RunLoop::main().advance(1);
    EXPECT_TRUE(delegate->deliveries.empty());
}

TEST_F(AVCaptureSessionTest, AReleasedDelegateGetsNothingAndTheSourceStillPlays) {
    // Gives up the fixture's reference before the run. The source plays by the clock and not by
    // who is listening, so it still finishes and counts all its frames.
    delegate.reset();
    session->startRunning();
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return source->isFinished(); }, 10));
    EXPECT_EQ(source->deliveredFrameCount(), static_cast<std::size_t>(frameCount));
}

TEST_F(AVCaptureSessionTest, ConfigurationBracketsNestAndToleratesAStrayCommit) {
    // Must not take the nesting depth below zero. From -1, the two begins would give 1 and the
    // next commit 0, and the session would wrongly read as not configuring.
    session->commitConfiguration();
    EXPECT_FALSE(session->isConfiguring());
    session->beginConfiguration();
    session->beginConfiguration();
    session->commitConfiguration();
    EXPECT_TRUE(session->isConfiguring());
    session->commitConfiguration();
    EXPECT_FALSE(session->isConfiguring());
    session->setSessionPreset(AVCaptureSessionPreset::low);
    EXPECT_EQ(session->sessionPreset(), AVCaptureSessionPreset::low);
    session->startRunning();
    session->startRunning();
    // Counts calls, not actual starts: the second one finds the session already running and is
    // counted all the same.
    EXPECT_EQ(session->startRunningCallCount(), 2u);
}

} // namespace
