/*
 * Answers questions about the device: its model, model class, system version, screen size and back
 * camera. The machine identifier is looked up in one static table, with a detour through the
 * environment on a simulator, and the resulting model feeds the class checks and the camera order.
 * The class checks come in pairs, one taking a model and one that asks for the current model and
 * passes it on. Camera selection joins the model with the system version to get an ordered list
 * and takes the first camera that exists. Screen values are the only answers kept between calls;
 * they live in an object held by the current process.
 */
#include "HealthMonitor/Capture/Device.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/ProcessInfo.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIWindow.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <mutex>

namespace HMHealthMonitor {
namespace {

using M = Device::ModelType;

// One model with the machine identifiers that map to it and its display text. Neither the list nor
// the views own what they refer to; this works because the rows are static and built from
// literals.
struct Row {
    M model;
    std::initializer_list<std::string_view> identifiers;
    std::string_view rawValue;
};

// Row order must equal the order of ModelType, since rawValue indexes this array by the enum
// value: iPodTouch5 is 0 and unknown is 69. A new model needs its enum case, its row at the same
// position and a raised modelTypeCount together. A count that is too high would leave empty rows
// at the end, while one that is too low does not compile.
const std::array<Row, Device::modelTypeCount>& table() {
    static const std::array<Row, Device::modelTypeCount> rows{{
        {M::iPodTouch5, {"iPod5,1"}, "iPod touch (5th generation)"},
        {M::iPodTouch6, {"iPod7,1"}, "iPod touch (6th generation)"},
        {M::iPodTouch7, {"iPod9,1"}, "iPod touch (7th generation)"},
        {M::iPhone4, {"iPhone3,1", "iPhone3,2", "iPhone3,3"}, "iPhone 4"},
        {M::iPhone4s, {"iPhone4,1"}, "iPhone 4s"},
        {M::iPhone5, {"iPhone5,1", "iPhone5,2"}, "iPhone 5"},
        {M::iPhone5c, {"iPhone5,3", "iPhone5,4"}, "iPhone 5c"},
        {M::iPhone5s, {"iPhone6,1", "iPhone6,2"}, "iPhone 5s"},
        {M::iPhone6, {"iPhone7,2"}, "iPhone 6"},
        {M::iPhone6Plus, {"iPhone7,1"}, "iPhone 6 Plus"},
        {M::iPhone6s, {"iPhone8,1"}, "iPhone 6s"},
        {M::iPhone6sPlus, {"iPhone8,2"}, "iPhone 6s Plus"},
        {M::iPhone7, {"iPhone9,1", "iPhone9,3"}, "iPhone 7"},
        {M::iPhone7Plus, {"iPhone9,2", "iPhone9,4"}, "iPhone 7 Plus"},
        {M::iPhoneSE, {"iPhone8,4"}, "iPhone SE"},
        {M::iPhone8, {"iPhone10,1", "iPhone10,4"}, "iPhone 8"},
        {M::iPhone8Plus, {"iPhone10,2", "iPhone10,5"}, "iPhone 8 Plus"},
        {M::iPhoneX, {"iPhone10,3", "iPhone10,6"}, "iPhone X"},
        {M::iPhoneXS, {"iPhone11,2"}, "iPhone XS"},
        {M::iPhoneXSMax, {"iPhone11,4", "iPhone11,6"}, "iPhone XS Max"},
        {M::iPhoneXR, {"iPhone11,8"}, "iPhone XR"},
        {M::iPhone11, {"iPhone12,1"}, "iPhone 11"},
        {M::iPhone11Pro, {"iPhone12,3"}, "iPhone 11 Pro"},
        {M::iPhone11ProMax, {"iPhone12,5"}, "iPhone 11 Pro Max"},
        {M::iPhoneSE2, {"iPhone12,8"}, "iPhone SE (2nd generation)"},
        {M::iPhone12, {"iPhone13,2"}, "iPhone 12"},
        {M::iPhone12Mini, {"iPhone13,1"}, "iPhone 12 mini"},
        {M::iPhone12Pro, {"iPhone13,3"}, "iPhone 12 Pro"},
        {M::iPhone12ProMax, {"iPhone13,4"}, "iPhone 12 Pro Max"},
        {M::iPhone13, {"iPhone14,5"}, "iPhone 13"},
        {M::iPhone13Mini, {"iPhone14,4"}, "iPhone 13 mini"},
        {M::iPhone13Pro, {"iPhone14,2"}, "iPhone 13 Pro"},
        {M::iPhone13ProMax, {"iPhone14,3"}, "iPhone 13 Pro Max"},
        {M::iPhone14, {"iPhone14,7"}, "iPhone 14"},
        {M::iPhone14Plus, {"iPhone14,8"}, "iPhone 14 Plus"},
        {M::iPhone14Pro, {"iPhone15,2"}, "iPhone 14 Pro"},
        {M::iPhone14ProMax, {"iPhone15,3"}, "iPhone 14 Pro Max"},
        {M::iPhone17Pro, {"iPhone18,1"}, "iPhone 17 Pro"},
        {M::iPhone17ProMax, {"iPhone18,2"}, "iPhone 17 Pro Max"},
        {M::iPhoneAir, {"iPhone18,4"}, "iPhone Air"},
        {M::iPad2, {"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"}, "iPad 2"},
        {M::iPad3, {"iPad3,1", "iPad3,2", "iPad3,3"}, "iPad (3rd generation)"},
        {M::iPad4, {"iPad3,4", "iPad3,5", "iPad3,6"}, "iPad (4th generation)"},
        {M::iPadAir, {"iPad4,1", "iPad4,2", "iPad4,3"}, "iPad Air"},
        {M::iPadAir2, {"iPad5,3", "iPad5,4"}, "iPad Air 2"},
        {M::iPad5, {"iPad6,11", "iPad6,12"}, "iPad (5th generation)"},
        {M::iPad6, {"iPad7,5", "iPad7,6"}, "iPad (6th generation)"},
        {M::iPadAir3, {"iPad11,3", "iPad11,4"}, "iPad Air (3rd generation)"},
        {M::iPad7, {"iPad7,11", "iPad7,12"}, "iPad (7th generation)"},
        {M::iPad8, {"iPad11,6", "iPad11,7"}, "iPad (8th generation)"},
        {M::iPad9, {"iPad12,1", "iPad12,2"}, "iPad (9th generation)"},
        {M::iPadAir4, {"iPad13,1", "iPad13,2"}, "iPad Air (4th generation)"},
        {M::iPadMini, {"iPad2,5", "iPad2,6", "iPad2,7"}, "iPad Mini"},
        {M::iPadMini2, {"iPad4,4", "iPad4,5", "iPad4,6"}, "iPad Mini 2"},
        {M::iPadMini3, {"iPad4,7", "iPad4,8", "iPad4,9"}, "iPad Mini 3"},
        {M::iPadMini4, {"iPad5,1", "iPad5,2"}, "iPad Mini 4"},
        {M::iPadMini5, {"iPad11,1", "iPad11,2"}, "iPad Mini (5th generation)"},
        {M::iPadMini6, {"iPad14,1", "iPad14,2"}, "iPad Mini (6th generation)"},
        {M::iPadPro9Inch, {"iPad6,3", "iPad6,4"}, "iPad Pro (9.7-inch)"},
        {M::iPadPro12Inch, {"iPad6,7", "iPad6,8"}, "iPad Pro (12.9-inch)"},
        {M::iPadPro12Inch2, {"iPad7,1", "iPad7,2"}, "iPad Pro (12.9-inch) (2nd generation)"},
        {M::iPadPro10Inch, {"iPad7,3", "iPad7,4"}, "iPad Pro (10.5-inch)"},
        {M::iPadPro11Inch, {"iPad8,1", "iPad8,2", "iPad8,3", "iPad8,4"}, "iPad Pro (11-inch)"},
        {M::iPadPro12Inch3, {"iPad8,5", "iPad8,6", "iPad8,7", "iPad8,8"},
         "iPad Pro (12.9-inch) (3rd generation)"},
        {M::iPadPro11Inch2, {"iPad8,9", "iPad8,10"}, "iPad Pro (11-inch) (2nd generation)"},
        {M::iPadPro12Inch4, {"iPad8,11", "iPad8,12"}, "iPad Pro (12.9-inch) (4th generation)"},
        {M::iPadPro11Inch3, {"iPad13,4", "iPad13,5", "iPad13,6", "iPad13,7"},
         "iPad Pro (11-inch) (3rd generation)"},
        {M::iPadPro12Inch5, {"iPad13,8", "iPad13,9", "iPad13,10", "iPad13,11"},
         "iPad Pro (12.9-inch) (5th generation)"},
        {M::homePod, {"AudioAccessory1,1"}, "HomePod"},
        {M::unknown, {}, "unknown"},
    }};
    return rows;
}

bool contains(std::initializer_list<M> list, M model) {
    return std::find(list.begin(), list.end(), model) != list.end();
}

// The iPhone14 models and the later phones in the table are not listed, so they count as X series
// only through the top inset.
constexpr std::initializer_list<M> xSeries{
    M::iPhoneX,      M::iPhoneXS,       M::iPhoneXSMax,  M::iPhoneXR,      M::iPhone11,
    M::iPhone11Pro,  M::iPhone11ProMax, M::iPhone12,     M::iPhone12Mini,  M::iPhone12Pro,
    M::iPhone12ProMax, M::iPhone13,     M::iPhone13Mini, M::iPhone13Pro,   M::iPhone13ProMax};
// Wider than its name: iPhone4 to iPhone5s count here too. iPhoneSE2 is in smallList instead, so
// isPhoneSE is false for it and isPhoneSmall is true.
constexpr std::initializer_list<M> seList{M::iPhoneSE, M::iPhone4,  M::iPhone4s,
                                          M::iPhone5,  M::iPhone5s, M::iPhone5c};
constexpr std::initializer_list<M> smallList{M::iPhoneSE2, M::iPhone6, M::iPhone6s, M::iPhone7,
                                             M::iPhone8};
constexpr std::initializer_list<M> plusList{M::iPhone6Plus, M::iPhone6sPlus, M::iPhone7Plus,
                                            M::iPhone8Plus};
// groupA and groupB only steer the order in bottomCameraCandidates. A model in neither, such as
// iPhone11 or iPhone17Pro, gets the order that starts with the telephoto camera.
constexpr std::initializer_list<M> groupA{M::iPhone11Pro,   M::iPhone11ProMax, M::iPhone12Pro,
                                          M::iPhone12ProMax, M::iPhone13Pro,   M::iPhone13ProMax,
                                          M::iPhone14Pro,   M::iPhone14ProMax};
constexpr std::initializer_list<M> groupB{M::iPhone12, M::iPhone12Mini, M::iPhone13,
                                          M::iPhone13Mini, M::iPhone14, M::iPhone14Plus};

// Exact, case-sensitive match. The unknown row lists no identifiers, so a miss comes back as
// nullopt rather than unknown, which lets lookupModel go on to its simulator step.
std::optional<M> tableModel(std::string_view identifier) {
    for (const auto& row : table()) {
        for (const auto& listed : row.identifiers) {
            if (listed == identifier) return row.model;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> Device::simulatorModelIdentifier() {
    const auto environment = Foundation::ProcessInfo::processInfo().environment();
    const auto found = environment.find("SIMULATOR_MODEL_IDENTIFIER");
    if (found == environment.end()) return std::nullopt;
    return found->second;
}

// Indexes the table directly, so `model` must be a declared case. The view refers to a string
// literal and stays valid for the life of the program.
std::string_view Device::rawValue(ModelType model) {
    return table()[static_cast<std::size_t>(model)].rawValue;
}

std::optional<Device::ModelType> Device::modelType(std::string_view rawValue) {
    for (const auto& row : table()) {
        if (row.rawValue == rawValue) return row.model;
    }
    return std::nullopt;
}

// The prefix depends on the machine the process runs on, not on `model`: on a simulator iPhoneX
// gives "Simulator iPhone X". modelType finds no case for the prefixed text.
std::string Device::name(ModelType model) {
    const std::string text(rawValue(model));
    return isSimulator() ? "Simulator " + text : text;
}

std::string Device::machineIdentifier(std::span<const char> machineField) {
    std::string text;
    // A zero byte is skipped and does not end the text, so the bytes 'a', 0, 'b' give "ab". The
    // field needs no terminator, as the span's length sets the end.
    for (const char byte : machineField) {
        if (byte != 0) text.push_back(byte);
    }
    return text;
}

bool Device::isSimulatorMachine(std::string_view identifier) {
    return identifier == "i386" || identifier == "x86_64" || identifier == "arm64";
}

// The table is tried first, and `simulatorModel` matters only when the identifier is a simulator
// machine name. "arm64" with "iPhone10,3" gives iPhoneX; "arm64" without a simulator model gives
// unknown.
Device::ModelType Device::lookupModel(const std::optional<std::string>& identifier,
                                      const std::optional<std::string>& simulatorModel) {
    if (!identifier) return M::unknown;
    if (const auto model = tableModel(*identifier)) return *model;
    // A simulator names the model it stands for in its environment; that name is looked up in
    // the table only, so a value that is itself a simulator name ends as unknown.
    if (isSimulatorMachine(*identifier) && simulatorModel) {
        return tableModel(*simulatorModel).value_or(M::unknown);
    }
    return M::unknown;
}

Device::ModelType Device::model() {
    const auto identifier = Foundation::machineIdentifier();
    // Off a simulator the environment is not read, so a SIMULATOR_MODEL_IDENTIFIER that happens to
    // be set has no effect on the model.
    if (!isSimulatorMachine(identifier)) return lookupModel(identifier, std::nullopt);
    return lookupModel(identifier, simulatorModelIdentifier());
}

bool Device::isSimulator() { return isSimulatorMachine(Foundation::machineIdentifier()); }

bool Device::isIphone17Series(ModelType model) {
    return contains({M::iPhone17Pro, M::iPhone17ProMax, M::iPhoneAir}, model);
}
bool Device::isPhoneSE(ModelType model) { return contains(seList, model); }
bool Device::isPhoneSmall(ModelType model) {
    return isPhoneSE(model) || contains(smallList, model);
}
bool Device::isPhoneRegularSeries(ModelType model) {
    return isPhoneSE(model) || contains(smallList, model) || contains(plusList, model);
}
// Either sign is enough. The comparison is strict: an inset of exactly 20 does not count, while
// 20.5 does.
bool Device::isPhoneXSeries(ModelType model, double topSafeAreaInset) {
    return contains(xSeries, model) || topSafeAreaInset > 20.0;
}

bool Device::isIphone17Series() { return isIphone17Series(model()); }
bool Device::isPhoneSE() { return isPhoneSE(model()); }
bool Device::isPhoneSmall() { return isPhoneSmall(model()); }
bool Device::isPhoneRegularSeries() { return isPhoneRegularSeries(model()); }
bool Device::isPhoneXSeries(double topSafeAreaInset) {
    return isPhoneXSeries(model(), topSafeAreaInset);
}

// The order is the preference, because requstBottomCamera takes the first entry that exists. The
// ultra-wide type is available from iOS 13, so below that it is left out and the other two keep
// their relative order: iPhone13 gives wide-angle, telephoto.
std::vector<Device::BackCamera> Device::bottomCameraCandidates(ModelType model,
                                                               bool systemAtLeast13) {
    using C = BackCamera;
    if (contains(groupA, model)) {
        if (systemAtLeast13) return {C::ultraWide, C::wideAngle, C::telephoto};
        return {C::wideAngle, C::telephoto};
    }
    if (contains(groupB, model)) {
        if (systemAtLeast13) return {C::wideAngle, C::telephoto, C::ultraWide};
        return {C::wideAngle, C::telephoto};
    }
    if (systemAtLeast13) return {C::telephoto, C::ultraWide, C::wideAngle};
    return {C::telephoto, C::wideAngle};
}

namespace {

AVCaptureDeviceType deviceType(Device::BackCamera camera) {
    switch (camera) {
    case Device::BackCamera::ultraWide: return AVCaptureDeviceType::builtInUltraWideCamera;
    case Device::BackCamera::wideAngle: return AVCaptureDeviceType::builtInWideAngleCamera;
    case Device::BackCamera::telephoto: return AVCaptureDeviceType::builtInTelephotoCamera;
    }
    // Reached only by a value outside the declared cases. The switch has no default, so a compiler
    // can warn when a new BackCamera lacks its mapping.
    return AVCaptureDeviceType::builtInWideAngleCamera;
}

} // namespace

bool Device::isSystemVersionAtLeast13() {
    const auto version = deviceVersion();
    int major = 0;
    const auto* end = version.data() + version.size();
    // from_chars reads the leading digits and stops at the first other character: "12.4.1" gives
    // 12 and false, "13.0" gives 13 and true. Empty text, or text that starts with a letter, is an
    // error and answers true.
    if (std::from_chars(version.data(), end, major).ec != std::errc()) return true;
    return major >= 13;
}

std::shared_ptr<AVCaptureDevice> Device::requstBottomCamera() {
    if (isSimulator()) return nullptr;
    std::vector<std::shared_ptr<AVCaptureDevice>> found;
    // Each candidate is requested, even after one has been found, and a missing camera leaves a
    // null entry that the next loop passes over. On an iPhone11 with system 13 the telephoto entry
    // is null, so the ultra-wide camera is returned.
    for (const auto camera : bottomCameraCandidates(model(), isSystemVersionAtLeast13())) {
        found.push_back(AVCaptureDevice::defaultDevice(deviceType(camera), AVMediaType::video,
                                                       AVCaptureDevicePosition::back));
    }
    for (const auto& device : found) {
        if (device) return device;
    }
    return nullptr;
}

// Compares pointers, not camera types, so a true answer for an existing camera needs defaultDevice
// to return the same object on both requests. The whole selection runs again on each call, and no
// capture session is consulted.
bool Device::isWideCameraActive() {
    return requstBottomCamera() ==
           AVCaptureDevice::defaultDevice(AVCaptureDeviceType::builtInWideAngleCamera,
                                          AVMediaType::video, AVCaptureDevicePosition::back);
}

} // namespace HMHealthMonitor

namespace HMHealthMonitor {

bool Device::isPhoneXSeries() {
    double topInset = 0;
    // Before the window exists the inset stays 0 and the model list alone decides, so the answer
    // for a model outside xSeries can change once there is a window.
    if (const auto delegate = UIApplicationLifecycle::delegate()) {
        if (const auto window = delegate->window()) topInset = window->safeAreaInsets().top;
    }
    return isPhoneXSeries(topInset);
}

bool Device::isIPad() {
    if (UIScreen::mainScreen()->traitCollection().userInterfaceIdiom == UIUserInterfaceIdiom::pad) {
        return true;
    }
    // An iPhone-only app running on an iPad can report the phone idiom, so the device's model text
    // is checked as a second sign.
    auto model = UIDevice::current()->model();
    // std::tolower is defined only for EOF and values that fit unsigned char; the lambda's
    // parameter type converts a negative char before the call.
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return model.find("ipad") != std::string::npos;
}

std::string Device::deviceVersion() { return UIDevice::current()->systemVersion(); }

std::optional<std::string> Device::deviceVendor() {
    if (auto identifier = UIDevice::current()->identifierForVendor()) {
        return identifier->uuidString();
    }
    return std::nullopt;
}

namespace {

// The screen values of one process, each taken at its own first use.
struct KeptScreenValues {
    // One flag per value, so values first read at different times can disagree. If width() is
    // first called at 390x844 and height() only after a rotation to 844x390, both keep 390.
    // Callers that need a matching pair should take size() or bounds().
    std::once_flag widthOnce, heightOnce, sizeOnce, boundsOnce;
    double width = 0;
    double height = 0;
    CGSize size;
    CGRect bounds;
};

KeptScreenValues& keptScreenValues() {
    // The values belong to the current Process rather than to a static variable, so they are
    // separate for each process object. The returned reference relies on the process keeping the
    // object after this call.
    return *Foundation::Process::current().shared<KeptScreenValues>();
}

// `value`, read from the main screen's bounds the first time it is asked for.
template <class T, class Read> T keptOnce(std::once_flag& once, T& value, Read read) {
    // Concurrent first callers wait until one read has finished, so none sees a half-written
    // value. If the read throws, the flag stays unset and the next call tries again.
    std::call_once(once, [&] { value = read(UIScreen::mainScreen()->bounds()); });
    return value;
}

} // namespace

// The flag and the value must belong together: reusing another value's flag would skip the read
// once that flag is set and return the initial 0.
double Device::Screen::width() {
    auto& kept = keptScreenValues();
    return keptOnce(kept.widthOnce, kept.width, [](const CGRect& b) { return b.size.width; });
}

double Device::Screen::height() {
    auto& kept = keptScreenValues();
    return keptOnce(kept.heightOnce, kept.height, [](const CGRect& b) { return b.size.height; });
}

CGSize Device::Screen::size() {
    auto& kept = keptScreenValues();
    return keptOnce(kept.sizeOnce, kept.size, [](const CGRect& b) { return b.size; });
}

CGRect Device::Screen::bounds() {
    auto& kept = keptScreenValues();
    return keptOnce(kept.boundsOnce, kept.bounds, [](const CGRect& b) { return b; });
}

} // namespace HMHealthMonitor
