#pragma once
// The engine's questions about the phone it runs on: the model (from the machine identifier through
// a fixed table), simulator detection, model classes and the order in which back cameras are tried
// for a fingertip measurement. Type-level only; the machine identifier and the environment come
// from the process (Foundation::ProcessInfo), so tests can stand in for any phone. Thread-safe.

#include "CoreGraphics/CGGeometry.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AVCaptureDevice;

namespace HMHealthMonitor {

class Device {
public:
    enum class ModelType {
        iPodTouch5, iPodTouch6, iPodTouch7, iPhone4, iPhone4s, iPhone5, iPhone5c, iPhone5s,
        iPhone6, iPhone6Plus, iPhone6s, iPhone6sPlus, iPhone7, iPhone7Plus, iPhoneSE, iPhone8,
        iPhone8Plus, iPhoneX, iPhoneXS, iPhoneXSMax, iPhoneXR, iPhone11, iPhone11Pro,
        iPhone11ProMax, iPhoneSE2, iPhone12, iPhone12Mini, iPhone12Pro, iPhone12ProMax, iPhone13,
        iPhone13Mini, iPhone13Pro, iPhone13ProMax, iPhone14, iPhone14Plus, iPhone14Pro,
        iPhone14ProMax, iPhone17Pro, iPhone17ProMax, iPhoneAir, iPad2, iPad3, iPad4, iPadAir,
        iPadAir2, iPad5, iPad6, iPadAir3, iPad7, iPad8, iPad9, iPadAir4, iPadMini, iPadMini2,
        iPadMini3, iPadMini4, iPadMini5, iPadMini6, iPadPro9Inch, iPadPro12Inch, iPadPro12Inch2,
        iPadPro10Inch, iPadPro11Inch, iPadPro12Inch3, iPadPro11Inch2, iPadPro12Inch4,
        iPadPro11Inch3, iPadPro12Inch5, homePod, unknown
    };
    static constexpr int modelTypeCount = 70;

    // The back cameras a measurement may use.
    enum class BackCamera { ultraWide, wideAngle, telephoto };

    // The model's display text, e.g. "iPhone 13 Pro".
    [[nodiscard]] static std::string_view rawValue(ModelType model);
    // The case whose display text is exactly `rawValue`.
    [[nodiscard]] static std::optional<ModelType> modelType(std::string_view rawValue);
    // "Simulator " and the display text on a simulator, the display text otherwise.
    [[nodiscard]] static std::string name(ModelType model);

    // The text of a `uname` machine field: every non-zero byte, in order.
    [[nodiscard]] static std::string machineIdentifier(std::span<const char> machineField);
    // The model of a machine identifier. A simulator's machine name is redirected once to the
    // "SIMULATOR_MODEL_IDENTIFIER" value `simulatorModel` gives; anything not listed is unknown.
    [[nodiscard]] static ModelType
    lookupModel(const std::optional<std::string>& identifier,
                const std::optional<std::string>& simulatorModel);
    [[nodiscard]] static bool isSimulatorMachine(std::string_view identifier);
    // The process's "SIMULATOR_MODEL_IDENTIFIER", if set.
    [[nodiscard]] static std::optional<std::string> simulatorModelIdentifier();

    // The current process's phone.
    [[nodiscard]] static ModelType model();
    [[nodiscard]] static bool isSimulator();
    [[nodiscard]] static bool isIphone17Series();
    [[nodiscard]] static bool isPhoneSE();
    [[nodiscard]] static bool isPhoneSmall();
    [[nodiscard]] static bool isPhoneRegularSeries();
    // X-series model, or an application delegate's window whose top safe-area inset is above 20
    // points (no delegate, or no window, counts as 0).
    [[nodiscard]] static bool isPhoneXSeries();
    // The same with the window's top inset given.
    [[nodiscard]] static bool isPhoneXSeries(double topSafeAreaInset);

    // Pad idiom on the main screen, or a device model text that names an iPad.
    [[nodiscard]] static bool isIPad();
    // The current device's system version text, read on each call.
    [[nodiscard]] static std::string deviceVersion();
    // The current device's vendor identifier as upper-case UUID text; none when it has none.
    [[nodiscard]] static std::optional<std::string> deviceVendor();

    // The main screen's bounds in points, each value read at its first use in the process and
    // kept from then on (also after a rotation).
    struct Screen {
        [[nodiscard]] static double width();
        [[nodiscard]] static double height();
        [[nodiscard]] static CGSize size();
        [[nodiscard]] static CGRect bounds();
    };

    // Model-class answers for a given model.
    [[nodiscard]] static bool isIphone17Series(ModelType model);
    [[nodiscard]] static bool isPhoneSE(ModelType model);
    [[nodiscard]] static bool isPhoneSmall(ModelType model);
    [[nodiscard]] static bool isPhoneRegularSeries(ModelType model);
    [[nodiscard]] static bool isPhoneXSeries(ModelType model, double topSafeAreaInset);

    // The back cameras to try for `model`, in order; the ultra-wide needs system 13 or later.
    [[nodiscard]] static std::vector<BackCamera> bottomCameraCandidates(ModelType model,
                                                                        bool systemAtLeast13);
    // Whether the current device's system version is 13.0.0 or later (its first component is at
    // least 13; a text that does not start with a number counts as a recent system).
    [[nodiscard]] static bool isSystemVersionAtLeast13();
    // The back camera for a measurement: the first of the candidates for the model and the
    // device's system version that exists; none on a simulator (without asking for any device)
    // or when no candidate exists.
    [[nodiscard]] static std::shared_ptr<AVCaptureDevice> requstBottomCamera();
    // Whether requstBottomCamera is the default wide-angle back camera (both absent counts).
    [[nodiscard]] static bool isWideCameraActive();
};

} // namespace HMHealthMonitor
