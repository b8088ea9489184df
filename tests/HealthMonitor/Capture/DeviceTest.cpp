#include "HealthMonitor/Capture/Device.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/ProcessInfo.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

using HMHealthMonitor::Device;
using M = HMHealthMonitor::Device::ModelType;
using C = HMHealthMonitor::Device::BackCamera;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    static void phone(const std::string& identifier,
                      std::optional<std::string> simulatorModel = std::nullopt) {
        Foundation::setMachineIdentifier(identifier);
        Foundation::ProcessInfo::processInfo().setEnvironmentValue("SIMULATOR_MODEL_IDENTIFIER",
                                                                   std::move(simulatorModel));
    }
};

TEST_F(DeviceTest, IdentifierTableMapsEveryListedIdentifier) {
    struct Case { const char* identifier; M model; };
    const Case cases[] = {
        {"iPod5,1", M::iPodTouch5},         {"iPod9,1", M::iPodTouch7},
        {"iPhone3,3", M::iPhone4},          {"iPhone5,4", M::iPhone5c},
        {"iPhone6,2", M::iPhone5s},         {"iPhone7,2", M::iPhone6},
        {"iPhone7,1", M::iPhone6Plus},      {"iPhone8,4", M::iPhoneSE},
        {"iPhone9,3", M::iPhone7},          {"iPhone9,4", M::iPhone7Plus},
        {"iPhone10,4", M::iPhone8},         {"iPhone10,6", M::iPhoneX},
        {"iPhone11,6", M::iPhoneXSMax},     {"iPhone11,8", M::iPhoneXR},
        {"iPhone12,1", M::iPhone11},        {"iPhone12,8", M::iPhoneSE2},
        {"iPhone13,1", M::iPhone12Mini},    {"iPhone13,4", M::iPhone12ProMax},
        {"iPhone14,2", M::iPhone13Pro},     {"iPhone14,5", M::iPhone13},
        {"iPhone14,8", M::iPhone14Plus},    {"iPhone15,2", M::iPhone14Pro},
        {"iPhone15,3", M::iPhone14ProMax},  {"iPhone18,1", M::iPhone17Pro},
        {"iPhone18,2", M::iPhone17ProMax},  {"iPhone18,4", M::iPhoneAir},
        {"iPad2,4", M::iPad2},              {"iPad6,12", M::iPad5},
        {"iPad7,12", M::iPad7},             {"iPad2,7", M::iPadMini},
        {"iPad14,2", M::iPadMini6},         {"iPad8,10", M::iPadPro11Inch2},
        {"iPad13,11", M::iPadPro12Inch5},   {"AudioAccessory1,1", M::homePod},
        {"iPhone15,4", M::unknown},         {"iPhone18,3", M::unknown},
        {"", M::unknown},                   {"iphone14,2", M::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(Device::lookupModel(std::string(c.identifier), std::nullopt), c.model);
    }
    EXPECT_EQ(Device::lookupModel(std::nullopt, std::nullopt), M::unknown);
}

// Every machine identifier of the model table, with its model.
TEST_F(DeviceTest, EveryIdentifierOfTheTableGivesItsModel) {
    struct Case {
        const char* identifier;
        M model;
    };
    const Case cases[] = {
        {"iPod5,1", M::iPodTouch5},
        {"iPod7,1", M::iPodTouch6},
        {"iPod9,1", M::iPodTouch7},
        {"iPhone3,1", M::iPhone4},
        {"iPhone3,2", M::iPhone4},
        {"iPhone3,3", M::iPhone4},
        {"iPhone4,1", M::iPhone4s},
        {"iPhone5,1", M::iPhone5},
        {"iPhone5,2", M::iPhone5},
        {"iPhone5,3", M::iPhone5c},
        {"iPhone5,4", M::iPhone5c},
        {"iPhone6,1", M::iPhone5s},
        {"iPhone6,2", M::iPhone5s},
        {"iPhone7,2", M::iPhone6},
        {"iPhone7,1", M::iPhone6Plus},
        {"iPhone8,1", M::iPhone6s},
        {"iPhone8,2", M::iPhone6sPlus},
        {"iPhone9,1", M::iPhone7},
        {"iPhone9,3", M::iPhone7},
        {"iPhone9,2", M::iPhone7Plus},
        {"iPhone9,4", M::iPhone7Plus},
        {"iPhone8,4", M::iPhoneSE},
        {"iPhone10,1", M::iPhone8},
        {"iPhone10,4", M::iPhone8},
        {"iPhone10,2", M::iPhone8Plus},
        {"iPhone10,5", M::iPhone8Plus},
        {"iPhone10,3", M::iPhoneX},
        {"iPhone10,6", M::iPhoneX},
        {"iPhone11,2", M::iPhoneXS},
        {"iPhone11,4", M::iPhoneXSMax},
        {"iPhone11,6", M::iPhoneXSMax},
        {"iPhone11,8", M::iPhoneXR},
        {"iPhone12,1", M::iPhone11},
        {"iPhone12,3", M::iPhone11Pro},
        {"iPhone12,5", M::iPhone11ProMax},
        {"iPhone12,8", M::iPhoneSE2},
        {"iPhone13,2", M::iPhone12},
        {"iPhone13,1", M::iPhone12Mini},
        {"iPhone13,3", M::iPhone12Pro},
        {"iPhone13,4", M::iPhone12ProMax},
        {"iPhone14,5", M::iPhone13},
        {"iPhone14,4", M::iPhone13Mini},
        {"iPhone14,2", M::iPhone13Pro},
        {"iPhone14,3", M::iPhone13ProMax},
        {"iPhone14,7", M::iPhone14},
        {"iPhone14,8", M::iPhone14Plus},
        {"iPhone15,2", M::iPhone14Pro},
        {"iPhone15,3", M::iPhone14ProMax},
        {"iPhone18,1", M::iPhone17Pro},
        {"iPhone18,2", M::iPhone17ProMax},
        {"iPhone18,4", M::iPhoneAir},
        {"iPad2,1", M::iPad2},
        {"iPad2,2", M::iPad2},
        {"iPad2,3", M::iPad2},
        {"iPad2,4", M::iPad2},
        {"iPad3,1", M::iPad3},
        {"iPad3,2", M::iPad3},
        {"iPad3,3", M::iPad3},
        {"iPad3,4", M::iPad4},
        {"iPad3,5", M::iPad4},
        {"iPad3,6", M::iPad4},
        {"iPad4,1", M::iPadAir},
        {"iPad4,2", M::iPadAir},
        {"iPad4,3", M::iPadAir},
        {"iPad5,3", M::iPadAir2},
        {"iPad5,4", M::iPadAir2},
        {"iPad6,11", M::iPad5},
        {"iPad6,12", M::iPad5},
        {"iPad7,5", M::iPad6},
        {"iPad7,6", M::iPad6},
        {"iPad11,3", M::iPadAir3},
        {"iPad11,4", M::iPadAir3},
        {"iPad7,11", M::iPad7},
        {"iPad7,12", M::iPad7},
        {"iPad11,6", M::iPad8},
        {"iPad11,7", M::iPad8},
        {"iPad12,1", M::iPad9},
        {"iPad12,2", M::iPad9},
        {"iPad13,1", M::iPadAir4},
        {"iPad13,2", M::iPadAir4},
        {"iPad2,5", M::iPadMini},
        {"iPad2,6", M::iPadMini},
        {"iPad2,7", M::iPadMini},
        {"iPad4,4", M::iPadMini2},
        {"iPad4,5", M::iPadMini2},
        {"iPad4,6", M::iPadMini2},
        {"iPad4,7", M::iPadMini3},
        {"iPad4,8", M::iPadMini3},
        {"iPad4,9", M::iPadMini3},
        {"iPad5,1", M::iPadMini4},
        {"iPad5,2", M::iPadMini4},
        {"iPad11,1", M::iPadMini5},
        {"iPad11,2", M::iPadMini5},
        {"iPad14,1", M::iPadMini6},
        {"iPad14,2", M::iPadMini6},
        {"iPad6,3", M::iPadPro9Inch},
        {"iPad6,4", M::iPadPro9Inch},
        {"iPad6,7", M::iPadPro12Inch},
        {"iPad6,8", M::iPadPro12Inch},
        {"iPad7,1", M::iPadPro12Inch2},
        {"iPad7,2", M::iPadPro12Inch2},
        {"iPad7,3", M::iPadPro10Inch},
        {"iPad7,4", M::iPadPro10Inch},
        {"iPad8,1", M::iPadPro11Inch},
        {"iPad8,2", M::iPadPro11Inch},
        {"iPad8,3", M::iPadPro11Inch},
        {"iPad8,4", M::iPadPro11Inch},
        {"iPad8,5", M::iPadPro12Inch3},
        {"iPad8,6", M::iPadPro12Inch3},
        {"iPad8,7", M::iPadPro12Inch3},
        {"iPad8,8", M::iPadPro12Inch3},
        {"iPad8,9", M::iPadPro11Inch2},
        {"iPad8,10", M::iPadPro11Inch2},
        {"iPad8,11", M::iPadPro12Inch4},
        {"iPad8,12", M::iPadPro12Inch4},
        {"iPad13,4", M::iPadPro11Inch3},
        {"iPad13,5", M::iPadPro11Inch3},
        {"iPad13,6", M::iPadPro11Inch3},
        {"iPad13,7", M::iPadPro11Inch3},
        {"iPad13,8", M::iPadPro12Inch5},
        {"iPad13,9", M::iPadPro12Inch5},
        {"iPad13,10", M::iPadPro12Inch5},
        {"iPad13,11", M::iPadPro12Inch5},
        {"AudioAccessory1,1", M::homePod},
    };
    ASSERT_EQ(std::size(cases), 124u);
    std::set<std::string> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_TRUE(seen.insert(c.identifier).second) << "listed twice";
        EXPECT_EQ(Device::lookupModel(std::string(c.identifier), std::nullopt), c.model);
        // The simulator names redirect to the same row through the environment.
        EXPECT_EQ(Device::lookupModel(std::string("arm64"), std::string(c.identifier)), c.model);
        phone(c.identifier);
        EXPECT_EQ(Device::model(), c.model);
        EXPECT_FALSE(Device::isSimulator());
    }
    for (const char* simulator : {"i386", "x86_64", "arm64"}) {
        SCOPED_TRACE(simulator);
        EXPECT_EQ(Device::lookupModel(std::string(simulator), std::nullopt), M::unknown);
        phone(simulator);
        EXPECT_TRUE(Device::isSimulator());
    }
}

TEST_F(DeviceTest, RawValuesAreDistinctAndRoundTrip) {
    std::set<std::string_view> seen;
    for (int i = 0; i < Device::modelTypeCount; ++i) {
        const auto model = static_cast<M>(i);
        EXPECT_TRUE(seen.insert(Device::rawValue(model)).second);
        EXPECT_EQ(Device::modelType(Device::rawValue(model)), model);
    }
    EXPECT_EQ(Device::modelType("iPhone 13 Pro"), M::iPhone13Pro);
    EXPECT_EQ(Device::modelType("unknown"), M::unknown);
    EXPECT_EQ(Device::modelType("iPhone14,2"), std::nullopt);
    EXPECT_EQ(Device::modelType("iphone 13 pro"), std::nullopt);
}

TEST_F(DeviceTest, SimulatorIsRedirectedThroughItsEnvironment) {
    phone("arm64", "iPhone14,2");
    EXPECT_TRUE(Device::isSimulator());
    EXPECT_EQ(Device::model(), M::iPhone13Pro);
    EXPECT_EQ(Device::name(Device::model()), "Simulator iPhone 13 Pro");
    phone("x86_64");
    EXPECT_EQ(Device::model(), M::unknown);
    EXPECT_EQ(Device::name(Device::model()), "Simulator unknown");
    // A simulator value that is itself a simulator name ends as a case of the table.
    phone("i386", "x86_64");
    EXPECT_EQ(Device::model(), M::unknown);
    phone("iPhone15,2", "iPhone18,1");
    EXPECT_FALSE(Device::isSimulator());
    EXPECT_EQ(Device::model(), M::iPhone14Pro);
    EXPECT_EQ(Device::name(M::iPhone14Pro), "iPhone 14 Pro");
}

TEST_F(DeviceTest, MachineFieldSkipsZeroBytes) {
    std::array<char, 256> field{};
    const char text[] = {'i', 'P', 0, 'h', 'o', 'n', 'e', 0, 0, '1', '5', ',', '2'};
    std::copy(std::begin(text), std::end(text), field.begin());
    EXPECT_EQ(Device::machineIdentifier(field), "iPhone15,2");
    EXPECT_EQ(Device::machineIdentifier(std::array<char, 256>{}), "");
}

TEST_F(DeviceTest, ModelClasses) {
    struct Case { M model; bool series17, se, small, regular, xByModel; };
    const Case cases[] = {
        {M::iPhone14Pro, false, false, false, false, false},
        {M::iPhoneAir, true, false, false, false, false},
        {M::iPhone17Pro, true, false, false, false, false},
        {M::iPhoneSE2, false, false, true, true, false},
        {M::iPhone5c, false, true, true, true, false},
        {M::iPhone8Plus, false, false, false, true, false},
        {M::iPhone11, false, false, false, false, true},
        {M::unknown, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Device::rawValue(c.model)));
        EXPECT_EQ(Device::isIphone17Series(c.model), c.series17);
        EXPECT_EQ(Device::isPhoneSE(c.model), c.se);
        EXPECT_EQ(Device::isPhoneSmall(c.model), c.small);
        EXPECT_EQ(Device::isPhoneRegularSeries(c.model), c.regular);
        EXPECT_EQ(Device::isPhoneXSeries(c.model, 0), c.xByModel);
    }
    EXPECT_FALSE(Device::isPhoneXSeries(M::iPhone14Pro, 20.0));
    EXPECT_TRUE(Device::isPhoneXSeries(M::iPhone14Pro, 20.5));
    phone("iPhone18,4");
    EXPECT_TRUE(Device::isIphone17Series());
}

TEST_F(DeviceTest, BackCameraOrderByGroupAndSystem) {
    struct Case { M model; bool at13; std::vector<C> order; };
    const Case cases[] = {
        {M::iPhone14Pro, true, {C::ultraWide, C::wideAngle, C::telephoto}},
        {M::iPhone11ProMax, false, {C::wideAngle, C::telephoto}},
        {M::iPhone13Mini, true, {C::wideAngle, C::telephoto, C::ultraWide}},
        {M::iPhone14Plus, false, {C::wideAngle, C::telephoto}},
        {M::iPhone11, true, {C::telephoto, C::ultraWide, C::wideAngle}},
        {M::iPhoneAir, true, {C::telephoto, C::ultraWide, C::wideAngle}},
        {M::iPhoneSE2, false, {C::telephoto, C::wideAngle}},
        {M::unknown, true, {C::telephoto, C::ultraWide, C::wideAngle}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Device::rawValue(c.model)));
        EXPECT_EQ(Device::bottomCameraCandidates(c.model, c.at13), c.order);
    }
}

// The back camera by model group and the device's system version, over a device list that
// lacks some cameras so that each order shows.
TEST_F(DeviceTest, BackCameraFollowsTheSystemVersionOfTheDevice) {
    struct Case {
        const char* name;
        const char* identifier;
        const char* systemVersion;
        std::vector<AVCaptureDeviceType> present;
        std::optional<AVCaptureDeviceType> chosen;
    };
    using T = AVCaptureDeviceType;
    const Case cases[] = {
        {"A at 17", "iPhone15,2", "17.0", {T::builtInWideAngleCamera, T::builtInUltraWideCamera},
         T::builtInUltraWideCamera},
        {"A at 13.0", "iPhone12,3", "13.0", {T::builtInWideAngleCamera, T::builtInUltraWideCamera},
         T::builtInUltraWideCamera},
        {"A at 13", "iPhone14,2", "13", {T::builtInWideAngleCamera, T::builtInUltraWideCamera},
         T::builtInUltraWideCamera},
        {"A at 12.5.1", "iPhone15,2", "12.5.1",
         {T::builtInWideAngleCamera, T::builtInUltraWideCamera}, T::builtInWideAngleCamera},
        {"B at 16.4", "iPhone14,5", "16.4", {T::builtInUltraWideCamera}, T::builtInUltraWideCamera},
        {"B at 12.9", "iPhone14,5", "12.9", {T::builtInUltraWideCamera}, std::nullopt},
        {"C at 14.2", "iPhone12,1", "14.2", {T::builtInWideAngleCamera, T::builtInUltraWideCamera},
         T::builtInUltraWideCamera},
        {"C at 9.3", "iPhone12,1", "9.3", {T::builtInWideAngleCamera, T::builtInUltraWideCamera},
         T::builtInWideAngleCamera},
        {"C at 12.4, unknown model", "iPhone18,3", "12.4",
         {T::builtInWideAngleCamera, T::builtInTelephotoCamera, T::builtInUltraWideCamera},
         T::builtInTelephotoCamera},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = UIDeviceProfile::iPhone13Pro();
        profile.machineIdentifier = c.identifier;
        profile.systemVersion = c.systemVersion;
        UIDevice::current()->setProfile(profile);
        std::vector<std::shared_ptr<AVCaptureDevice>> devices;
        for (const auto& device : AVCaptureDevice::makeStandardDevices()) {
            const bool back = device->position() == AVCaptureDevicePosition::back;
            if (!back || std::find(c.present.begin(), c.present.end(), device->deviceType()) !=
                             c.present.end())
                devices.push_back(device);
        }
        AVCaptureDevice::setDevices(devices);
        const auto camera = Device::requstBottomCamera();
        ASSERT_EQ(camera != nullptr, c.chosen.has_value());
        if (camera) {
            EXPECT_EQ(camera->deviceType(), *c.chosen);
        }
        EXPECT_EQ(Device::isWideCameraActive(),
                  camera == AVCaptureDevice::defaultDevice(T::builtInWideAngleCamera,
                                                           AVMediaType::video,
                                                           AVCaptureDevicePosition::back));
    }
}

} // namespace

TEST_F(DeviceTest, TabletAndSystemAnswersFollowTheDeviceProfile) {
    struct Case {
        const char* name;
        UIUserInterfaceIdiom idiom;
        const char* model;
        bool isIPad;
    };
    const Case cases[] = {
        {"phone", UIUserInterfaceIdiom::phone, "iPhone", false},
        {"pad idiom", UIUserInterfaceIdiom::pad, "iPhone", true},
        {"model names a tablet", UIUserInterfaceIdiom::phone, "Some IPAD mini", true},
        {"unspecified idiom", UIUserInterfaceIdiom::unspecified, "iPod touch", false},
    };
    for (const auto& c : cases) {
        auto profile = UIDeviceProfile::iPhone13Pro();
        profile.idiom = c.idiom;
        profile.model = c.model;
        profile.systemVersion = "16.4.1";
        UIDevice::current()->setProfile(profile);
        EXPECT_EQ(Device::isIPad(), c.isIPad) << c.name;
        EXPECT_EQ(Device::deviceVersion(), "16.4.1") << c.name;
    }
}

TEST_F(DeviceTest, VendorIdentifierIsKeptPerInstallationAndMayBeMissing) {
    const auto first = Device::deviceVendor();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(Foundation::UUID::make(*first).has_value());
    EXPECT_EQ(Device::deviceVendor(), first);
    Foundation::Process::relaunch();
    EXPECT_EQ(Device::deviceVendor(), first);

    auto profile = UIDeviceProfile::iPhone13Pro();
    profile.hasVendorIdentifier = false;
    UIDevice::current()->setProfile(profile);
    EXPECT_EQ(Device::deviceVendor(), std::nullopt);
}

TEST_F(DeviceTest, ScreenValuesAreKeptFromTheirFirstUse) {
    EXPECT_EQ(Device::Screen::width(), 390);
    UIDevice::current()->setProfile(UIDeviceProfile::iPhoneSE2());
    // Width was read before the change and is kept; the others are read now, from the new screen.
    EXPECT_EQ(Device::Screen::width(), 390);
    EXPECT_EQ(Device::Screen::height(), 667);
    EXPECT_EQ(Device::Screen::bounds(), CGRect(0, 0, 375, 667));
    UIDevice::current()->setProfile(UIDeviceProfile::iPad9());
    EXPECT_EQ(Device::Screen::bounds(), CGRect(0, 0, 375, 667));
    EXPECT_EQ(Device::Screen::size(), (CGSize{810, 1080}));
}

namespace {

class WindowDelegate : public UIApplicationDelegate {
public:
    explicit WindowDelegate(std::shared_ptr<UIWindow> window) : window_(std::move(window)) {}
    [[nodiscard]] std::shared_ptr<UIWindow> window() const override { return window_; }

private:
    std::shared_ptr<UIWindow> window_;
};

} // namespace

TEST_F(DeviceTest, XSeriesAlsoFollowsTheDelegatesWindowInset) {
    struct Case {
        const char* name;
        const char* machine;
        bool delegate;
        std::optional<double> topInset; // none: the delegate has no window
        bool expected;
    };
    const Case cases[] = {
        {"X-series model, no delegate", "iPhone14,2", false, std::nullopt, true},
        {"other model, no delegate", "iPhone12,8", false, std::nullopt, false},
        {"other model, delegate without window", "iPhone12,8", true, std::nullopt, false},
        {"other model, notched window", "iPhone12,8", true, 47.0, true},
        {"other model, inset of exactly 20", "iPhone12,8", true, 20.0, false},
    };
    for (const auto& c : cases) {
        Foundation::setMachineIdentifier(c.machine);
        std::shared_ptr<UIWindow> window;
        if (c.topInset) {
            window = std::make_shared<UIWindow>(CGRect(0, 0, 375, 667));
            window->setWindowSafeAreaInsets({*c.topInset, 0, 0, 0});
        }
        UIApplicationLifecycle::setDelegate(c.delegate ? std::make_shared<WindowDelegate>(window)
                                                       : nullptr);
        EXPECT_EQ(Device::isPhoneXSeries(), c.expected) << c.name;
    }
    UIApplicationLifecycle::setDelegate(nullptr);
}
