/*
 * Writes generated fingertip recordings into a process sandbox and checks that what is read back
 * matches what was generated. Each test runs between a process launch in SetUp and its end in
 * TearDown, and takes its file paths from the process that is current. One test reads frames
 * straight from AVCaptureRecordingSource, and another plays them through a capture session on the
 * simulated clock. The rest cover writes that fail and accelerometer samples made from time
 * ranges.
 */
#include "Foundation/Shared.hpp"
#include "RecordingGenerator/FingertipRecording.hpp"
#include "RecordingGenerator/GeneratorError.hpp"
#include "RecordingGenerator/MotionSamples.hpp"
#include "RecordingGenerator/RecordingWriter.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureInput.hpp"
#include "AVFoundation/AVCaptureOutput.hpp"
#include "AVFoundation/AVCaptureRecordingSource.hpp"
#include "AVFoundation/AVCaptureSession.hpp"
#include "CoreMotion/CMMotionManager.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace recording_round_trip_test {

namespace {

using namespace RecordingGenerator;

// Copies the bytes out so that two frames compare by content and length, not by buffer identity.
std::vector<std::uint8_t> bytesOf(const CVPixelBuffer& buffer) {
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

class RecordingRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // Two seconds at the default rate, which the first test expects to be 30 frames a second, give
    // 60 frames. The sizes, the count of 60 and the end time of 2 s expected below follow from
    // these options, so change them together.
    static FingertipRecording recording() {
        Options options;
        options.width = 40;
        options.height = 30;
        options.seconds = 2;
        options.noise = 1; // many distinct levels
        return FingertipRecording(options);
    }

    // Needs a launched process. Nothing is created here, and an empty name gives the sandbox root
    // itself.
    [[nodiscard]] std::filesystem::path sandbox(const std::string& name) const {
        return Foundation::Process::current().sandboxRoot() / name;
    }
};

TEST_F(RecordingRoundTripTest, AWrittenRecordingReadsBackWithExactColoursAndTimes) {
    const auto generated = recording();
    for (const char* name : {"pulse.mkv", "pulse.avi"}) {
        SCOPED_TRACE(name);
        const auto path = sandbox(name);
        std::size_t reported = 0;
        // Each progress call overwrites the count, so what remains is the last value reported,
        // which must be the full number of frames.
        writeRecording(generated, path, [&](std::size_t written) { reported = written; });
        EXPECT_EQ(reported, generated.frameCount());

        AVCaptureRecordingSource source(path);
        EXPECT_EQ(source.width(), 40u);
        EXPECT_EQ(source.height(), 30u);
        EXPECT_DOUBLE_EQ(source.framesPerSecond(), 30);
        for (std::size_t k = 0; k < generated.frameCount(); ++k) {
            SCOPED_TRACE(k);
            const auto frame = source.takeFrame();
            // Stops the test here when a frame is missing, because the next lines dereference it.
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->time, generated.frameTime(k));
            ASSERT_EQ(frame->pixelBuffer->width(), 40u);
            ASSERT_EQ(bytesOf(*frame->pixelBuffer), bytesOf(*generated.frame(k)));
        }
        EXPECT_FALSE(source.takeFrame());
        // The end is where the last frame stops being shown, not where it starts: frame 59 starts
        // at 59 / 30 = 1.967 s and lasts to 2.0 s.
        EXPECT_DOUBLE_EQ(source.endTime(), 2.0);
    }
}

// Counts frames and remembers when they came.
class CountingDelegate : public AVCaptureVideoDataOutputSampleBufferDelegate {
public:
    void captureOutput(const std::shared_ptr<AVCaptureOutput>&, const CMSampleBuffer& sampleBuffer,
                       const std::shared_ptr<AVCaptureConnection>&) override {
        times.push_back(CMTimeGetSeconds(CMSampleBufferGetPresentationTimeStamp(sampleBuffer)));
    }
    std::vector<double> times;
};

TEST_F(RecordingRoundTripTest, ARecordingPlaysThroughACaptureSessionOnTheSimulatedClock) {
    const auto path = sandbox("pulse.mkv");
    writeRecording(recording(), path);
    const auto source = Foundation::makeShared<AVCaptureRecordingSource>(path);
    // Set before the default device is asked for, so that the session's input takes its frames
    // from the file. The test keeps its own pointer to the source to ask when it has finished.
    AVCaptureDevice::setFrameSourceForDevices(source);
    const auto session = Foundation::makeShared<AVCaptureSession>();
    session->addInput(Foundation::makeShared<AVCaptureDeviceInput>(
        AVCaptureDevice::defaultDevice(AVMediaType::video)));
    const auto output = Foundation::makeShared<AVCaptureVideoDataOutput>();
    session->addOutput(output);
    const auto delegate = Foundation::makeShared<CountingDelegate>();
    output->setSampleBufferDelegate(delegate, Foundation::DispatchQueue("test.capture"));

    // Read before the session starts, as the zero point for the frame times checked below.
    const double start = Foundation::currentMediaTime();
    session->startRunning();
    // The 5 bounds the wait, so a source that never finishes fails the test and does not hang it.
    ASSERT_TRUE(Foundation::RunLoop::main().runUntil([&] { return source->isFinished(); }, 5));
    ASSERT_EQ(delegate->times.size(), 60u);
    for (std::size_t k = 0; k < 60; ++k)
        EXPECT_NEAR(delegate->times[k], start + k / 30.0, 1e-9);
    // The loop stops when the source finishes, one frame length after the last frame: 59 / 30 + 1
    // / 30 = 2 s.
    EXPECT_EQ(Foundation::currentMediaTime(), start + 2);
}

TEST_F(RecordingRoundTripTest, AFailedWriteLeavesTheOldFileAlone) {
    const auto path = sandbox("kept.mkv");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the writes are tried.
    std::ofstream(path) << "older file";
    EXPECT_THROW(writeRecording(recording(), sandbox("kept.mp4")), RecordingWriteError);
    EXPECT_THROW(writeRecording(recording(), sandbox("missing/dir.mkv")), RecordingWriteError);
    std::ifstream kept(path);
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "older file");
    std::size_t leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sandbox(""))) {
        // The comparison adds 1 for a name containing "partial" and 0 for another.
        leftovers += entry.path().filename().string().find("partial") != std::string::npos;
    }
    EXPECT_EQ(leftovers, 0u);
}

TEST_F(RecordingRoundTripTest, MotionSamplesShakeThePhoneOnlyInsideTheirRanges) {
    CMMotionManager::setAccelerometerSamples(motionSamples({{0.2, 0.4}}));
    CMMotionManager manager;
    manager.setAccelerometerUpdateInterval(0.05);
    std::vector<double> z;
    manager.startAccelerometerUpdates(
        Foundation::DispatchQueue("test.motion"),
        [&](const std::optional<CMAccelerometerData>& data, std::exception_ptr) {
            ASSERT_TRUE(data);
            z.push_back(data->acceleration.z);
        });
    // 0.6 s holds 0.6 / 0.05 = 12 updates. Readings four to eight fall at 0.2 to 0.4 s, both ends
    // included, and alternate between -0.8 and -1.3.
    Foundation::RunLoop::main().advance(0.6);
    // Readings at 0.05 .. 0.6 s; the ones at 0.2 .. 0.4 s shake.
    EXPECT_EQ(z, (std::vector<double>{-1, -1, -1, -0.8, -1.3, -0.8, -1.3, -0.8, -1, -1, -1, -1}));
}

} // namespace

} // namespace recording_round_trip_test
