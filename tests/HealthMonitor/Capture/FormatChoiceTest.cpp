#include "HealthMonitor/Capture/AVCaptureDevice+Format.hpp"

#include <gtest/gtest.h>

using HMHealthMonitor::Private::CameraFormatSpecification;
using HMHealthMonitor::Private::CaptureFormatInfo;
using HMHealthMonitor::Private::preferredFormatIndex;

namespace {

std::vector<CaptureFormatInfo> fourFormats() {
    return {{192, 144, {{1, 30}}}, {352, 288, {{1, 30}}}, {640, 480, {{1, 30}}},
            {1280, 720, {{1, 60}}}};
}

TEST(FormatChoiceTest, CasesOnAFourFormatDevice) {
    using Size = CGSize;
    struct Case {
        const char* name;
        std::vector<CaptureFormatInfo> formats;
        CameraFormatSpecification spec;
        std::optional<std::size_t> chosen;
    };
    const Case cases[] = {
        {"30 fps, 300x300: the first large enough", fourFormats(), {30, Size{300, 300}}, 2},
        {"30 fps, 2000x2000: none large enough, the first candidate", fourFormats(),
         {30, Size{2000, 2000}}, 0},
        {"60 fps: the one candidate whatever the size", fourFormats(), {60, Size{2000, 2000}}, 3},
        {"240 fps: nothing", fourFormats(), {240, Size{300, 300}}, std::nullopt},
        {"fractions dropped before comparing", {{300, 300, {{1, 30}}}, {640, 480, {{1, 30}}}},
         {30, Size{300.9, 300.9}}, 0},
        {"an exact 30..30 range qualifies", {{640, 480, {{15, 15}}}, {640, 480, {{30, 30}}}},
         {30, Size{300, 300}}, 1},
        {"no size: widest, later wins a tie",
         {{640, 480, {{1, 30}}}, {1280, 720, {{1, 30}}}, {1280, 960, {{1, 30}}}},
         {30, std::nullopt}, 2},
        {"no fps: every format is a candidate", fourFormats(), {std::nullopt, Size{1000, 700}}, 3},
        {"no formats", {}, {30, Size{300, 300}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(preferredFormatIndex(c.formats, c.spec), c.chosen);
    }
}

TEST(FormatChoiceTest, SpecificationInitialisers) {
    const CameraFormatSpecification empty;
    EXPECT_FALSE(empty.fps);
    EXPECT_FALSE(empty.size);
    const CameraFormatSpecification fpsOnly(30, std::nullopt);
    EXPECT_EQ(fpsOnly.fps, 30);
    EXPECT_FALSE(fpsOnly.size);
}

} // namespace

#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/Process.hpp"

namespace {

std::shared_ptr<AVCaptureDevice> fourFormatDevice() {
    AVCaptureDevice::Configuration configuration;
    configuration.uniqueID = "back";
    configuration.formats = {AVCaptureDevice::Format::make(192, 144, {{1, 30}}),
                             AVCaptureDevice::Format::make(352, 288, {{1, 30}}),
                             AVCaptureDevice::Format::make(640, 480, {{1, 30}}),
                             AVCaptureDevice::Format::make(1280, 720, {{1, 60}})};
    return std::make_shared<AVCaptureDevice>(configuration);
}

TEST(FormatChoiceTest, DeviceGetsTheFormatAndTheFrameRate) {
    Foundation::Process::launch();
    using HMHealthMonitor::Private::updateFormatWithPreferredVideoSpec;
    auto device = fourFormatDevice();
    updateFormatWithPreferredVideoSpec(*device, {30, CGSize{300, 300}});
    EXPECT_EQ(CMVideoFormatDescriptionGetDimensions(device->activeFormat()->formatDescription()),
              (CMVideoDimensions{640, 480}));
    EXPECT_EQ(device->activeVideoMinFrameDuration(), CMTimeMake(1, 30));
    EXPECT_EQ(device->activeVideoMaxFrameDuration(), CMTimeMake(1, 30));
    EXPECT_FALSE(device->isLockedForConfiguration());

    // No format at 240 fps, or a device that refuses the lock: left as it was.
    const auto before = device->activeFormat();
    updateFormatWithPreferredVideoSpec(*device, {240, CGSize{300, 300}});
    EXPECT_EQ(device->activeFormat(), before);
    device->setFailsToLockForConfiguration(true);
    updateFormatWithPreferredVideoSpec(*device, {60, std::nullopt});
    EXPECT_EQ(device->activeFormat(), before);
    EXPECT_EQ(device->activeVideoMinFrameDuration(), CMTimeMake(1, 30));
    Foundation::Process::terminate();
}

} // namespace
