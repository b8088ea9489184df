#pragma once
// The app's questions about the hardware it runs on: the model of the machine identifier, the
// layout checks screens use to pick between two constants (a notch, a small screen or a tablet),
// the main screen's metrics, the back camera the model prefers, the vendor identifier and a
// one-line description for the start-up log. Type-level only; the platform readings (machine
// identifier, simulator redirect, screen metrics, vendor identifier) are the engine's, so tests
// stand in for any phone through the process. The engine's own device type is separate.

#include "CoreGraphics/CGGeometry.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AVCaptureDevice;

class Device {
public:
    Device() = delete;

    enum class ModelType {
        iPodTouch5, iPodTouch6, iPodTouch7, iPhone4, iPhone4s, iPhone5, iPhone5c, iPhone5s,
        iPhone6, iPhone6Plus, iPhone6s, iPhone6sPlus, iPhone7, iPhone7Plus, iPhoneSE,
        iPhone8, iPhone8Plus, iPhoneX, iPhoneXS, iPhoneXSMax, iPhoneXR, iPhone11,
        iPhone11Pro, iPhone11ProMax, iPhoneSE2, iPhone12, iPhone12Mini, iPhone12Pro,
        iPhone12ProMax, iPhone13, iPhone13Mini, iPhone13Pro, iPhone13ProMax, iPhone14,
        iPhone14Plus, iPhone14Pro, iPhone14ProMax, iPhoneSE3, iPhone15, iPhone15Plus,
        iPhone15Pro, iPhone15ProMax, iPhone16, iPhone16Plus, iPhone16Pro, iPhone16ProMax,
        iPhone16e, iPad2, iPad3, iPad4, iPadAir, iPadAir2, iPad5, iPad6, iPadAir3, iPad7,
        iPad8, iPad9, iPadAir4, iPadMini, iPadMini2, iPadMini3, iPadMini4, iPadMini5,
        iPadMini6, iPadPro9Inch, iPadPro12Inch, iPadPro12Inch2, iPadPro10Inch,
        iPadPro11Inch, iPadPro12Inch3, iPadPro11Inch2, iPadPro12Inch4, iPadPro11Inch3,
        iPadPro12Inch5, iPadPro11Inch4, iPadPro12Inch6, iPadPro11M4, iPadPro13M4, homePod,
        watchS0_38mm, watchS0_42mm, watchS2_38mm, watchS2_42mm, watchS1_38mm, watchS1_42mm,
        watchS3_C_38mm, watchS3_C_42mm, watchS3_38mm, watchS3_42mm, watchS4_40mm,
        watchS4_44mm, watchS4_C_40mm, watchS4_C_44mm, watchS5_40mm, watchS5_44mm,
        watchS5_C_40mm, watchS5_C_44mm, watchSE_40mm, watchSE_44mm, watchSE_C_40mm,
        watchSE_C_44mm, watchS6_40mm, watchS6_44mm, watchS6_C_40mm, watchS6_C_44mm,
        watchS7_41mm, watchS7_45mm, watchS7_C_41mm, watchS7_C_45mm, watchSE2_40mm,
        watchSE2_44mm, watchSE2_C_40mm, watchSE2_C_44mm, watchS8_41mm, watchS8_45mm,
        watchS8_C_41mm, watchS8_C_45mm, watchS9_C_41mm, watchS9_C_45mm, watchS10_C_42mm,
        watchS10_C_46mm, watchUltra, watchUltra2, watchUltra3, watchSeries11_42mm,
        watchSeries11_46mm, unknown
    };
    static constexpr int modelTypeCount = 128;

    // The case of a machine identifier: listed identifiers give their case, a simulator's machine
    // name the case of "SIMULATOR_MODEL_IDENTIFIER", anything else (and none) `unknown`.
    [[nodiscard]] static ModelType modelType(const std::optional<std::string>& identifier);
    // The case's own name, e.g. "iPhone13Pro" or "unknown".
    [[nodiscard]] static std::string_view caseName(ModelType model);
    // The display text of a case, e.g. "iPhone 13".
    [[nodiscard]] static std::string_view rawValue(ModelType model);
    // The name the model is sold under ("iPhone 14 Pro"): its display text.
    [[nodiscard]] static std::string_view marketingName(ModelType model) { return rawValue(model); }
    // The case whose display text is exactly `rawValue`.
    [[nodiscard]] static std::optional<ModelType> modelTypeNamed(std::string_view rawValue);

    // The machine identifier, read once per process.
    [[nodiscard]] static std::string identifier();
    // Worked out anew on each read.
    [[nodiscard]] static ModelType model();
    // The model's display text, "Simulator " in front on a simulator.
    [[nodiscard]] static std::string modelDescription();
    // A notch model, or else a main window of the application delegate whose top safe-area inset
    // is above 20 points.
    [[nodiscard]] static bool hasNotch();
    // A four-inch phone or a tablet.
    [[nodiscard]] static bool isCompactLayout();
    // A four-inch, 4.7-inch or Plus phone, or a tablet.
    [[nodiscard]] static bool isClassicLayout();
    // A compact layout or a 4.7-inch phone (6, 6s, 7, 8, SE second and third generation).
    [[nodiscard]] static bool isSmallScreen();
    // The back camera this model prefers; none on a simulator or when none exists.
    [[nodiscard]] static std::shared_ptr<AVCaptureDevice> backCamera();
    // backCamera() is the default back wide-angle camera (both absent counts as equal).
    [[nodiscard]] static bool isWideCameraActive();
    // Upper-case UUID text; none when the platform has none.
    [[nodiscard]] static std::optional<std::string> vendorIdentifier();
    // The main screen, each value read at its first use and kept.
    [[nodiscard]] static double screenWidth();
    [[nodiscard]] static double screenHeight();
    [[nodiscard]] static CGSize screenSize();
    [[nodiscard]] static CGRect screenBounds();

    // The checks for a given model (hasNotch with the window's top inset given, none: no window).
    [[nodiscard]] static bool hasNotch(ModelType model, std::optional<double> windowTopInset);
    [[nodiscard]] static bool isFourInch(ModelType model);
    [[nodiscard]] static bool isClassic(ModelType model);
};

// The family of a health sample's source device, from its machine identifier.
enum class SampleDeviceType { AppleWatch, iPhone, iPod, iPad, unowned };

// `SampleDeviceType.init(rawValue:)`: the family of a machine identifier (not a family name).
[[nodiscard]] SampleDeviceType sampleDeviceType(const std::string& machineIdentifier);
// The family text: "AppleWatch", "iPhone", "iPod", "iPad" or "unowned".
[[nodiscard]] std::string_view rawValue(SampleDeviceType type);
