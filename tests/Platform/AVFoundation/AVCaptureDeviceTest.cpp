/*
 * Drives a capture device through its format, discovery, torch, lock and camera-permission
 * behaviour and checks the state it reports back. Each test runs between a launch and a terminate,
 * because the device list, the permission status and the prompt count are process-wide state
 * reached through static calls. Tests of a single device build their own with camera(), so the
 * faults they switch on stay off the process's devices. The permission tests set the prompt's
 * answer, request access and then turn the main run loop, since the answer arrives only in a later
 * turn.
 */
#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureInput.hpp"
#include "AVFoundation/AVFoundationError.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Gives each test a launched process and takes it down afterwards. Tests that need several fresh
// processes call launch() again in their own body.
class AVCaptureDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // Builds a device that static lookups don't find until a test passes it to setDevices. Only
    // the last format has a range up to 60 fps, so its range tells it apart from the rest.
    static std::shared_ptr<AVCaptureDevice> camera(bool torch = true) {
        AVCaptureDevice::Configuration configuration;
        configuration.uniqueID = "test-camera";
        configuration.formats = {AVCaptureDevice::Format::make(192, 144, {{1, 30}}),
                                 AVCaptureDevice::Format::make(352, 288, {{1, 30}}),
                                 AVCaptureDevice::Format::make(640, 480, {{1, 30}}),
                                 AVCaptureDevice::Format::make(1280, 720, {{1, 60}})};
        configuration.hasTorch = torch;
        return Foundation::makeShared<AVCaptureDevice>(std::move(configuration));
    }

    // Turns the outcome of switching the torch on into a value a table can compare: the error's
    // code, or nullopt when nothing was thrown.
    static std::optional<AVCaptureDeviceError::Code> torchError(AVCaptureDevice& device,
                                                                float level) {
        // The lock is taken outside the try, so a refused lock leaves the helper as an exception
        // and isn't mistaken for a torch failure.
        device.lockForConfiguration();
        std::optional<AVCaptureDeviceError::Code> code;
        try {
            device.setTorchModeOn(level);
        } catch (const AVCaptureDeviceError& error) {
            code = error.code();
        }
        // Reached after a torch error too, as the catch keeps only its code; the device is
        // unlocked again before the caller looks at it.
        device.unlockForConfiguration();
        return code;
    }
};

TEST_F(AVCaptureDeviceTest, FormatAndFrameDurationsReadBackAsSet) {
    const auto device = camera();
    const auto formats = device->formats();
    // Asserted, not expected, because the lines below index the list up to 3.
    ASSERT_EQ(formats.size(), 4u);
    // Until a format is chosen, the first in the list is the active one.
    EXPECT_EQ(device->activeFormat(), formats[0]);
    EXPECT_EQ(CMVideoFormatDescriptionGetDimensions(formats[2]->formatDescription()),
              (CMVideoDimensions{640, 480}));
    EXPECT_EQ(formats[3]->videoSupportedFrameRateRanges(),
              (std::vector<AVFrameRateRange>{{1, 60}}));
    // The shortest frame follows from the highest rate: 1 to 60 fps gives a minimum duration of
    // 1/60 s.
    EXPECT_EQ(formats[3]->videoSupportedFrameRateRanges()[0].minFrameDuration(), CMTimeMake(1, 60));

    device->lockForConfiguration();
    EXPECT_TRUE(device->isLockedForConfiguration());
    device->setActiveFormat(formats[2]);
    // Equal minimum and maximum durations pin the camera to one rate, here 30 fps.
    device->setActiveVideoMinFrameDuration(CMTimeMake(1, 30));
    device->setActiveVideoMaxFrameDuration(CMTimeMake(1, 30));
    device->unlockForConfiguration();
    EXPECT_FALSE(device->isLockedForConfiguration());

    EXPECT_EQ(device->activeFormat(), formats[2]);
    EXPECT_EQ(device->activeVideoMinFrameDuration(), CMTimeMake(1, 30));
    // The value was set as 1/30 and is compared with 2/60: times are equal by value, whatever
    // their timescale. The next check shows that a different value is still told apart.
    EXPECT_EQ(device->activeVideoMaxFrameDuration(), CMTimeMake(2, 60));
    EXPECT_NE(device->activeVideoMaxFrameDuration(), CMTimeMake(1, 60));

    // A new format list starts again from its first format, durations back to the format's own.
    device->setFormats({formats[3], formats[1]});
    EXPECT_EQ(device->activeFormat(), formats[3]);
    // A duration that was reset reads as an invalid time, not as a number, so test isValid()
    // before calculating with it.
    EXPECT_FALSE(device->activeVideoMinFrameDuration().isValid());
    device->setFormats({});
    // With no first format to fall back to, the active format is null.
    EXPECT_EQ(device->activeFormat(), nullptr);
}

// Type, media type and position must all fit. A lookup that fits no device gives null, not the
// nearest match.
TEST_F(AVCaptureDeviceTest, DiscoveryFindsTheProcessDevicesByTypeAndPosition) {
    using Type = AVCaptureDeviceType;
    const auto ultraWide = AVCaptureDevice::defaultDevice(
        Type::builtInUltraWideCamera, AVMediaType::video, AVCaptureDevicePosition::back);
    ASSERT_TRUE(ultraWide);
    EXPECT_EQ(ultraWide->deviceType(), Type::builtInUltraWideCamera);
    EXPECT_TRUE(ultraWide->hasTorch());
    // Asking twice gives the same object, so a change made through one pointer is seen through the
    // other.
    EXPECT_EQ(ultraWide,
              AVCaptureDevice::defaultDevice(Type::builtInUltraWideCamera, AVMediaType::video,
                                             AVCaptureDevicePosition::back));
    EXPECT_EQ(AVCaptureDevice::defaultDevice(Type::builtInTelephotoCamera, AVMediaType::video,
                                             AVCaptureDevicePosition::front),
              nullptr);
    EXPECT_EQ(AVCaptureDevice::defaultDevice(Type::builtInWideAngleCamera, AVMediaType::audio,
                                             AVCaptureDevicePosition::back),
              nullptr);
    // The media type alone is enough for a lookup; of the process's devices it picks the
    // wide-angle camera on the back.
    const auto defaultVideo = AVCaptureDevice::defaultDevice(AVMediaType::video);
    ASSERT_TRUE(defaultVideo);
    EXPECT_EQ(defaultVideo->deviceType(), Type::builtInWideAngleCamera);
    EXPECT_EQ(defaultVideo->position(), AVCaptureDevicePosition::back);

    const auto mine = camera();
    // setDevices replaces the whole list, so the test's camera is now the only candidate and
    // becomes the default.
    AVCaptureDevice::setDevices({mine});
    EXPECT_EQ(AVCaptureDevice::defaultDevice(AVMediaType::video), mine);
    AVCaptureDevice::setDevices({});
    EXPECT_EQ(AVCaptureDevice::defaultDevice(AVMediaType::video), nullptr);

    // The list belongs to the process.
    Foundation::Process::launch();
    // The launch brings back the four devices of a new process in place of the empty list set
    // above.
    EXPECT_EQ(AVCaptureDevice::devices().size(), 4u);
}

TEST_F(AVCaptureDeviceTest, TorchFailureModesThrowTypedErrors) {
    using Code = AVCaptureDeviceError::Code;
    // One row of the torch table: arrange changes a new device before the torch is switched on,
    // and expected is nullopt where the call must succeed.
    struct Case {
        const char* name;
        std::function<void(AVCaptureDevice&)> arrange;
        float level;
        std::optional<Code> expected;
    };
    // Levels 0 and 1.5 are invalid whatever the state of the device. A level of 0.8 is valid in
    // itself, but with the limit lowered to 0.6 the torch can't reach it, so that row expects
    // torchFailed.
    const Case cases[] = {
        {"brightest", [](AVCaptureDevice&) {}, AVCaptureMaxAvailableTorchLevel, std::nullopt},
        {"half", [](AVCaptureDevice&) {}, 0.5f, std::nullopt},
        {"no torch", [](AVCaptureDevice& d) { d.setHasTorch(false); },
         AVCaptureMaxAvailableTorchLevel, Code::torchUnavailable},
        {"torch not available", [](AVCaptureDevice& d) { d.setTorchAvailable(false); },
         AVCaptureMaxAvailableTorchLevel, Code::torchUnavailable},
        {"refuses", [](AVCaptureDevice& d) { d.setTorchFails(true); },
         AVCaptureMaxAvailableTorchLevel, Code::torchFailed},
        {"level zero", [](AVCaptureDevice&) {}, 0.0f, Code::torchLevelInvalid},
        {"level above one", [](AVCaptureDevice&) {}, 1.5f, Code::torchLevelInvalid},
        {"above the hot limit", [](AVCaptureDevice& d) { d.setMaxAvailableTorchLevel(0.6f); }, 0.8f,
         Code::torchFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device for each row keeps one row's fault out of the next and lets the activation
        // count be checked as 0 or 1, not as a running total.
        const auto device = camera();
        c.arrange(*device);
        EXPECT_EQ(torchError(*device, c.level), c.expected);
        // A failed call must change nothing: the torch stays off and no activation is counted.
        EXPECT_EQ(device->isTorchActive(), !c.expected.has_value());
        EXPECT_EQ(device->torchActivationCount(), c.expected ? 0u : 1u);
        if (!c.expected) {
            EXPECT_EQ(device->torchMode(), AVCaptureTorchMode::on);
        }
    }

    const auto hot = camera();
    hot->setMaxAvailableTorchLevel(0.6f);
    // The constant asks for as much as the device can give now. With the limit at 0.6 it succeeds
    // and the level reads 0.6, where a plain 0.8 failed in the table.
    EXPECT_EQ(torchError(*hot, AVCaptureMaxAvailableTorchLevel), std::nullopt);
    EXPECT_FLOAT_EQ(hot->torchLevel(), 0.6f);
}

TEST_F(AVCaptureDeviceTest, RefusedLockAndUnopenableDeviceThrow) {
    const auto device = camera();
    device->setFailsToLockForConfiguration(true);
    try {
        device->lockForConfiguration();
        // FAIL() returns from the test, so a lock that was granted by mistake ends it here.
        FAIL() << "the lock should be refused";
    } catch (const AVCaptureDeviceError& error) {
        EXPECT_EQ(error.code(), AVCaptureDeviceError::Code::lockFailed);
        EXPECT_EQ(error.deviceUniqueID(), "test-camera");
    }
    EXPECT_FALSE(device->isLockedForConfiguration());

    // The lock is still set to fail from here on, yet the last line opens an input: opening a
    // device doesn't depend on getting its configuration lock.
    device->setFailsToOpen(true);
    EXPECT_THROW(Foundation::makeShared<AVCaptureDeviceInput>(device), AVCaptureDeviceError);
    // A refusal to open isn't remembered; the same device opens once the flag is cleared.
    device->setFailsToOpen(false);
    EXPECT_EQ(Foundation::makeShared<AVCaptureDeviceInput>(device)->device(), device);
}

TEST_F(AVCaptureDeviceTest, AccessRequestPromptsOnceAndAnswersLater) {
    auto& loop = Foundation::RunLoop::main();
    EXPECT_EQ(AVCaptureDevice::authorizationStatus(AVMediaType::video),
              AVAuthorizationStatus::notDetermined);
    // A user who grants access two seconds after being asked.
    AVCaptureDevice::setAccessPrompt({true, 2.0});
    // The media clock moves with the run loop, so the answer times below can be compared exactly
    // with this one.
    const double asked = Foundation::currentMediaTime();
    std::vector<std::pair<bool, double>> answers;
    const auto record = [&](bool granted) {
        answers.emplace_back(granted, Foundation::currentMediaTime());
    };
    AVCaptureDevice::requestAccess(AVMediaType::video, record);
    // This request comes while the first prompt is still open. It shares that prompt, so the count
    // stays at 1, but its handler gets an answer of its own.
    AVCaptureDevice::requestAccess(AVMediaType::video, record);
    // Turns the loop without moving the clock to the answer, so neither handler may have run yet.
    loop.runUntilIdle();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(AVCaptureDevice::accessPromptCount(), 1u);
    loop.advance(2.0);
    EXPECT_EQ(answers,
              (std::vector<std::pair<bool, double>>{{true, asked + 2}, {true, asked + 2}}));
    EXPECT_EQ(AVCaptureDevice::authorizationStatus(AVMediaType::video),
              AVAuthorizationStatus::authorized);

    // Once answered, no prompt: the handler gets the recorded answer in a later turn.
    answers.clear();
    AVCaptureDevice::requestAccess(AVMediaType::video, record);
    // Even a known answer must not be given inside requestAccess, so a caller can finish its own
    // setup after the call.
    EXPECT_TRUE(answers.empty());
    loop.runUntilIdle();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].first);
    EXPECT_EQ(AVCaptureDevice::accessPromptCount(), 1u);
}

TEST_F(AVCaptureDeviceTest, RefusalsAndPresetStatusesAnswerWithoutAPrompt) {
    struct Case {
        const char* name;
        // With nullopt the status stays undetermined after the launch, and the request has to
        // prompt.
        std::optional<AVAuthorizationStatus> preset;
        // In the rows with a preset this is the opposite of the expected answer, so a prompt
        // raised by mistake would give a wrong answer as well as a wrong count.
        bool userGrants;
        bool granted;
        AVAuthorizationStatus after;
        std::size_t prompts;
    };
    const Case cases[] = {
        {"user refuses", std::nullopt, false, false, AVAuthorizationStatus::denied, 1},
        {"already denied", AVAuthorizationStatus::denied, true, false,
         AVAuthorizationStatus::denied, 0},
        {"restricted", AVAuthorizationStatus::restricted, true, false,
         AVAuthorizationStatus::restricted, 0},
        {"already authorized", AVAuthorizationStatus::authorized, false, true,
         AVAuthorizationStatus::authorized, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the status and the prompt count; otherwise the second row would start with the
        // first row's count of 1.
        Foundation::Process::launch();
        if (c.preset) AVCaptureDevice::setAuthorizationStatus(AVMediaType::video, *c.preset);
        // With no delay the prompt is answered without advancing the clock, so running the loop
        // until idle is enough.
        AVCaptureDevice::setAccessPrompt({c.userGrants, 0});
        std::optional<bool> answer;
        AVCaptureDevice::requestAccess(AVMediaType::video, [&](bool granted) { answer = granted; });
        Foundation::RunLoop::main().runUntilIdle();
        // The optional stays empty if the handler never runs, so a missing answer fails here too.
        EXPECT_EQ(answer, c.granted);
        EXPECT_EQ(AVCaptureDevice::authorizationStatus(AVMediaType::video), c.after);
        EXPECT_EQ(AVCaptureDevice::accessPromptCount(), c.prompts);
    }
}

// launch() stands for a fresh install, which forgets the answer, and relaunch() for the same
// install started again, which keeps it.
TEST_F(AVCaptureDeviceTest, TheAnswerIsKeptAcrossARelaunchAndAFreshInstallIsAskedAgain) {
    struct Case {
        const char* name;
        bool grants;
        AVAuthorizationStatus kept;
    };
    const Case cases[] = {{"allowed", true, AVAuthorizationStatus::authorized},
                          {"refused", false, AVAuthorizationStatus::denied}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Foundation::Process::launch();
        AVCaptureDevice::setAccessPrompt({c.grants, 0});
        // The handler may be empty: the answer is still recorded, as the status after the relaunch
        // shows.
        AVCaptureDevice::requestAccess(AVMediaType::video, {});
        Foundation::RunLoop::main().runUntilIdle();

        Foundation::Process::relaunch();
        EXPECT_EQ(AVCaptureDevice::authorizationStatus(AVMediaType::video), c.kept);
        // The answer belongs to one media type; granting or refusing video leaves audio undecided.
        EXPECT_EQ(AVCaptureDevice::authorizationStatus(AVMediaType::audio),
                  AVAuthorizationStatus::notDetermined);
        std::optional<bool> answer;
        AVCaptureDevice::requestAccess(AVMediaType::video, [&](bool granted) { answer = granted; });
        Foundation::RunLoop::main().runUntilIdle();
        EXPECT_EQ(answer, c.grants);
        // The count starts again with the relaunch, so the prompt answered before it isn't
        // included.
        EXPECT_EQ(AVCaptureDevice::accessPromptCount(), 0u) << "no prompt after a relaunch";

        Foundation::Process::launch();
        EXPECT_EQ(AVCaptureDevice::authorizationStatus(AVMediaType::video),
                  AVAuthorizationStatus::notDetermined);
    }
}

} // namespace
