/*
 * Checks how a machine identifier is turned into a model and how the other answers about the
 * device follow from it: display text, simulator description, notch, layout class and preferred
 * back camera. Tests that depend on the running device call launchAs, several times if they need
 * several devices. The pure mappings are given their identifiers directly and launch nothing. The
 * last test covers a separate function that sorts the identifiers of sample sources into families.
 */
#include "Vitalune/Core/Device/Device.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/ProcessInfo.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

namespace device_test {

using Foundation::Process;
using Foundation::ProcessOptions;
using M = Device::ModelType;

// A delegate whose main window has the given top inset.
class WindowDelegate : public UIApplicationDelegate {
public:
    explicit WindowDelegate(double topInset) : window_(Foundation::makeShared<UIWindow>()) {
        // Only the top inset matters to these tests; the other three sides stay 0.
        window_->setWindowSafeAreaInsets({topInset, 0, 0, 0});
    }
    [[nodiscard]] std::shared_ptr<UIWindow> window() const override { return window_; }

private:
    std::shared_ptr<UIWindow> window_;
};

// The environment is replaced on every call, with an empty one by default, so a later launch does
// not inherit the simulator model set by an earlier one.
void launchAs(const std::string& machine, std::map<std::string, std::string> environment = {}) {
    ProcessOptions options;
    options.machineIdentifier = machine;
    Process::launch(options);
    Foundation::ProcessInfo::processInfo().setEnvironment(std::move(environment));
}

class DeviceTest : public ::testing::Test {
protected:
    void TearDown() override { Process::terminate(); }
};

TEST_F(DeviceTest, MachineIdentifiersMapOntoTheirModelsAndDisplayTexts) {
    struct Case {
        const char* identifier;
        M model;
        const char* rawValue;
    };
    // Several identifiers may share one model, as Watch7,8 and Watch7,10 do. The last three rows
    // show that an unlisted number, an empty string and a different letter case all give unknown.
    const Case cases[] = {
        {"iPhone14,5", M::iPhone13, "iPhone 13"},
        {"iPhone14,6", M::iPhoneSE3, "iPhone SE (3nd generation)"},
        {"iPhone3,3", M::iPhone4, "iPhone 4"},
        {"iPhone17,3", M::iPhone16, "iPhone 16"},
        {"iPod9,1", M::iPodTouch7, "iPod touch (7th generation)"},
        {"iPad16,6", M::iPadPro13M4, "iPad Pro 13-inch (M4)"},
        {"AudioAccessory1,1", M::homePod, "HomePod"},
        {"Watch6,11", M::watchSE2_44mm, "Apple Watch SE 2 44mm"},
        {"Watch5,10", M::watchSE_44mm, "Apple Watch SE 44mm"},
        {"Watch7,8", M::watchS10_C_42mm, "Apple Watch Series 10 41mm Cellular"},
        {"Watch7,10", M::watchS10_C_42mm, "Apple Watch Series 10 41mm Cellular"},
        {"Watch7,20", M::watchSeries11_46mm, "Apple Watch Series 11 46mm Cellular"},
        {"iPhone99,1", M::unknown, "unknown"},
        {"", M::unknown, "unknown"},
        {"iphone14,5", M::unknown, "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        const auto model = Device::modelType(std::optional<std::string>(c.identifier));
        EXPECT_EQ(model, c.model);
        EXPECT_EQ(Device::rawValue(model), c.rawValue);
    }
    EXPECT_EQ(Device::modelType(std::optional<std::string>()), M::unknown);
    EXPECT_EQ(Device::modelTypeNamed("iPhone 13"), M::iPhone13);
    // The lookup needs the exact display text, so a missing space gives no value at all rather
    // than the unknown model.
    EXPECT_EQ(Device::modelTypeNamed("iPhone13"), std::nullopt);
}

TEST_F(DeviceTest, EveryCaseHasItsOwnDisplayTextThatReadsBack) {
    // Stays at -1 while every text leads back to its own model. If two models shared a text, the
    // lookup could return only one of them, and the index of the other would be kept here.
    int lastDuplicate = -1;
    for (int i = 0; i < Device::modelTypeCount; ++i) {
        // Relies on the enumerators running from 0 to modelTypeCount - 1 without gaps.
        const auto model = static_cast<M>(i);
        const auto back = Device::modelTypeNamed(Device::rawValue(model));
        if (back != model) lastDuplicate = i;
    }
    EXPECT_EQ(lastDuplicate, -1);
    EXPECT_EQ(Device::rawValue(M::unknown), "unknown");
}

TEST_F(DeviceTest, ASimulatorTakesTheModelOfItsEnvironment) {
    launchAs("x86_64", {{"SIMULATOR_MODEL_IDENTIFIER", "iPhone15,2"}});
    EXPECT_EQ(Device::model(), M::iPhone14Pro);
    EXPECT_EQ(Device::modelDescription(), "Simulator iPhone 14 Pro");
    EXPECT_EQ(Device::backCamera(), nullptr) << "no camera on a simulator";

    // No simulator model is set this time, so the model is unknown, yet the description still
    // carries the simulator prefix.
    launchAs("arm64");
    EXPECT_EQ(Device::model(), M::unknown);
    EXPECT_EQ(Device::modelDescription(), "Simulator unknown");

    launchAs("iPhone14,5");
    EXPECT_EQ(Device::modelDescription(), "iPhone 13");
}

TEST_F(DeviceTest, ANotchIsTheListOrATopInsetAboveTwenty) {
    launchAs("iPhone17,3");
    EXPECT_FALSE(Device::hasNotch()) << "no delegate window";
    // The limit is exclusive: 20 does not count as a notch, while 47 does.
    UIApplicationLifecycle::setDelegate(Foundation::makeShared<WindowDelegate>(20));
    EXPECT_FALSE(Device::hasNotch()) << "an inset of exactly 20";
    UIApplicationLifecycle::setDelegate(Foundation::makeShared<WindowDelegate>(47));
    EXPECT_TRUE(Device::hasNotch());

    launchAs("iPhone10,3");
    EXPECT_TRUE(Device::hasNotch()) << "an iPhone X is listed";
    // This model is not on the list, so the answer falls to the inset, and 20 is not enough.
    launchAs("iPhone10,1");
    UIApplicationLifecycle::setDelegate(Foundation::makeShared<WindowDelegate>(20));
    EXPECT_FALSE(Device::hasNotch());
}

TEST_F(DeviceTest, LayoutChecksFollowTheModelListsAndTheTabletIdiom) {
    struct Case {
        const char* identifier;
        // Expected result of isCompactLayout; the next field is that of isClassicLayout. A device
        // can be classic without being compact, as iPhone10,1 is.
        bool compact;
        bool classic;
    };
    const Case cases[] = {
        {"iPhone8,4", true, true},    // four-inch
        {"iPhone10,1", false, true},  // 4.7-inch
        {"iPhone9,2", false, true},   // Plus
        {"iPhone14,2", false, false}, // notch
        {"iPad13,1", true, true},     // tablet (by the model name of its profile below)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        launchAs(c.identifier);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Tablets also need a tablet profile, whose own identifier is overwritten to agree
        // with the row.
        if (std::string(c.identifier).rfind("iPad", 0) == 0) {
            auto profile = UIDeviceProfile::iPad9();
            profile.machineIdentifier = c.identifier;
            UIDevice::current()->setProfile(profile);
        }
        EXPECT_EQ(Device::isCompactLayout(), c.compact);
        EXPECT_EQ(Device::isClassicLayout(), c.classic);
    }
}

TEST_F(DeviceTest, TheBackCameraFollowsTheModelsOrder) {
    launchAs("iPhone15,2"); // ultra-wide first
    const auto ultraWide = AVCaptureDevice::defaultDevice(
        AVCaptureDeviceType::builtInUltraWideCamera, AVMediaType::video,
        AVCaptureDevicePosition::back);
    ASSERT_NE(ultraWide, nullptr);
    // Compares pointers, so backCamera must return the very object that the default lookup gives.
    EXPECT_EQ(Device::backCamera(), ultraWide);
    EXPECT_FALSE(Device::isWideCameraActive());

    launchAs("iPhone14,5"); // wide-angle first
    EXPECT_EQ(Device::backCamera(),
              AVCaptureDevice::defaultDevice(AVCaptureDeviceType::builtInWideAngleCamera,
                                             AVMediaType::video, AVCaptureDevicePosition::back));
    EXPECT_TRUE(Device::isWideCameraActive());

    launchAs("iPhone17,1"); // telephoto first; without a telephoto the ultra-wide
    std::vector<std::shared_ptr<AVCaptureDevice>> withoutTelephoto;
    // Removes the telephoto camera from the device list, so the first choice for this model fails
    // and the search must move on to the next type.
    for (const auto& device : AVCaptureDevice::devices()) {
        if (device->deviceType() != AVCaptureDeviceType::builtInTelephotoCamera) {
            withoutTelephoto.push_back(device);
        }
    }
    AVCaptureDevice::setDevices(withoutTelephoto);
    EXPECT_EQ(Device::backCamera()->deviceType(), AVCaptureDeviceType::builtInUltraWideCamera);
}

TEST_F(DeviceTest, SampleSourcesSortIntoFamilies) {
    struct Case {
        const char* identifier;
        SampleDeviceType type;
    };
    // A family name alone is not enough: "iPhone" without numbers is unowned. So is
    // AudioAccessory1,1, although Device knows it as a model.
    const Case cases[] = {
        {"Watch6,1", SampleDeviceType::AppleWatch}, {"Watch7,20", SampleDeviceType::AppleWatch},
        {"iPhone17,5", SampleDeviceType::iPhone},   {"iPhone3,1", SampleDeviceType::iPhone},
        {"iPod5,1", SampleDeviceType::iPod},        {"iPad2,1", SampleDeviceType::iPad},
        {"iPad16,6", SampleDeviceType::iPad},       {"AudioAccessory1,1", SampleDeviceType::unowned},
        {"iPhone", SampleDeviceType::unowned},      {"Pixel9", SampleDeviceType::unowned},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(sampleDeviceType(c.identifier), c.type);
    }
    EXPECT_EQ(rawValue(SampleDeviceType::AppleWatch), "AppleWatch");
    EXPECT_EQ(rawValue(SampleDeviceType::unowned), "unowned");
}

} // namespace device_test
