/*
 * Turns a machine identifier into a model and answers questions on layout, cameras and sample
 * source from it. identifier() reads the string once per process, and modelType() looks it up in
 * table(), following a simulator to the model it imitates. The layout checks test that model
 * against short lists, some adding the engine's iPad check or the window's top inset, and
 * backCamera() tries lenses in an order picked the same way. The order of the model cases matters
 * throughout: table(), caseNames and the ranges in sampleDeviceType() all rest on it.
 */
#include "Vitalune/Core/Device/Device.hpp"

#include "HealthMonitor/Capture/Device.hpp"
#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/ProcessInfo.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIWindow.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <mutex>
#include <vector>

namespace {

using M = Device::ModelType;
using EngineDevice = HMHealthMonitor::Device;

// Links a model to its text and to the machine identifiers that stand for it. The views point at
// string literals, so they stay valid for the whole run.
struct Row {
    // Must match the row's position, since rawValue() finds a row by the number of the case and
    // never checks this field.
    M model;
    // Serves both as the text shown by modelDescription() and as the key modelTypeNamed() searches
    // for, so changing it also changes which stored names are recognised.
    std::string_view rawValue;
    // Several identifiers may share a model, as the three of iPhone4 do. The list of unknown is
    // empty, so no identifier can match that row.
    std::vector<std::string_view> identifiers;
};

// One row per case, in case order.
const std::vector<Row>& table() {
    // Built on the first call and kept; the language makes that first build thread-safe. A new
    // model needs its row at the same position as its case, or rawValue() returns a neighbour's
    // text for every case after it.
    static const std::vector<Row> rows = {
        {M::iPodTouch5, "iPod touch (5th generation)", {"iPod5,1"}},
        {M::iPodTouch6, "iPod touch (6th generation)", {"iPod7,1"}},
        {M::iPodTouch7, "iPod touch (7th generation)", {"iPod9,1"}},
        {M::iPhone4, "iPhone 4", {"iPhone3,1", "iPhone3,2", "iPhone3,3"}},
        {M::iPhone4s, "iPhone 4s", {"iPhone4,1"}},
        {M::iPhone5, "iPhone 5", {"iPhone5,1", "iPhone5,2"}},
        {M::iPhone5c, "iPhone 5c", {"iPhone5,3", "iPhone5,4"}},
        {M::iPhone5s, "iPhone 5s", {"iPhone6,1", "iPhone6,2"}},
        {M::iPhone6, "iPhone 6", {"iPhone7,2"}},
        {M::iPhone6Plus, "iPhone 6 Plus", {"iPhone7,1"}},
        {M::iPhone6s, "iPhone 6s", {"iPhone8,1"}},
        {M::iPhone6sPlus, "iPhone 6s Plus", {"iPhone8,2"}},
        {M::iPhone7, "iPhone 7", {"iPhone9,1", "iPhone9,3"}},
        {M::iPhone7Plus, "iPhone 7 Plus", {"iPhone9,2", "iPhone9,4"}},
        {M::iPhoneSE, "iPhone SE", {"iPhone8,4"}},
        {M::iPhone8, "iPhone 8", {"iPhone10,1", "iPhone10,4"}},
        {M::iPhone8Plus, "iPhone 8 Plus", {"iPhone10,2", "iPhone10,5"}},
        {M::iPhoneX, "iPhone X", {"iPhone10,3", "iPhone10,6"}},
        {M::iPhoneXS, "iPhone XS", {"iPhone11,2"}},
        {M::iPhoneXSMax, "iPhone XS Max", {"iPhone11,4", "iPhone11,6"}},
        {M::iPhoneXR, "iPhone XR", {"iPhone11,8"}},
        {M::iPhone11, "iPhone 11", {"iPhone12,1"}},
        {M::iPhone11Pro, "iPhone 11 Pro", {"iPhone12,3"}},
        {M::iPhone11ProMax, "iPhone 11 Pro Max", {"iPhone12,5"}},
        {M::iPhoneSE2, "iPhone SE (2nd generation)", {"iPhone12,8"}},
        {M::iPhone12, "iPhone 12", {"iPhone13,2"}},
        {M::iPhone12Mini, "iPhone 12 mini", {"iPhone13,1"}},
        {M::iPhone12Pro, "iPhone 12 Pro", {"iPhone13,3"}},
        {M::iPhone12ProMax, "iPhone 12 Pro Max", {"iPhone13,4"}},
        {M::iPhone13, "iPhone 13", {"iPhone14,5"}},
        {M::iPhone13Mini, "iPhone 13 mini", {"iPhone14,4"}},
        {M::iPhone13Pro, "iPhone 13 Pro", {"iPhone14,2"}},
        {M::iPhone13ProMax, "iPhone 13 Pro Max", {"iPhone14,3"}},
        {M::iPhone14, "iPhone 14", {"iPhone14,7"}},
        {M::iPhone14Plus, "iPhone 14 Plus", {"iPhone14,8"}},
        {M::iPhone14Pro, "iPhone 14 Pro", {"iPhone15,2"}},
        {M::iPhone14ProMax, "iPhone 14 Pro Max", {"iPhone15,3"}},
        {M::iPhoneSE3, "iPhone SE (3nd generation)", {"iPhone14,6"}},
        {M::iPhone15, "iPhone 15", {"iPhone15,4"}},
        {M::iPhone15Plus, "iPhone 15 Plus", {"iPhone15,5"}},
        {M::iPhone15Pro, "iPhone 15 Pro", {"iPhone16,1"}},
        {M::iPhone15ProMax, "iPhone 15 Pro Max", {"iPhone16,2"}},
        {M::iPhone16, "iPhone 16", {"iPhone17,3"}},
        {M::iPhone16Plus, "iPhone 16 Plus", {"iPhone17,4"}},
        {M::iPhone16Pro, "iPhone 16 Pro", {"iPhone17,1"}},
        {M::iPhone16ProMax, "iPhone 16 Pro Max", {"iPhone17,2"}},
        {M::iPhone16e, "iPhone 16e", {"iPhone17,5"}},
        {M::iPad2, "iPad 2", {"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"}},
        {M::iPad3, "iPad (3rd generation)", {"iPad3,1", "iPad3,2", "iPad3,3"}},
        {M::iPad4, "iPad (4th generation)", {"iPad3,4", "iPad3,5", "iPad3,6"}},
        {M::iPadAir, "iPad Air", {"iPad4,1", "iPad4,2", "iPad4,3"}},
        {M::iPadAir2, "iPad Air 2", {"iPad5,3", "iPad5,4"}},
        {M::iPad5, "iPad (5th generation)", {"iPad6,11", "iPad6,12"}},
        {M::iPad6, "iPad (6th generation)", {"iPad7,5", "iPad7,6"}},
        {M::iPadAir3, "iPad Air (3rd generation)", {"iPad11,3", "iPad11,4"}},
        {M::iPad7, "iPad (7th generation)", {"iPad7,11", "iPad7,12"}},
        {M::iPad8, "iPad (8th generation)", {"iPad11,6", "iPad11,7"}},
        {M::iPad9, "iPad (9th generation)", {"iPad12,1", "iPad12,2"}},
        {M::iPadAir4, "iPad Air (4th generation)", {"iPad13,1", "iPad13,2"}},
        {M::iPadMini, "iPad Mini", {"iPad2,5", "iPad2,6", "iPad2,7"}},
        {M::iPadMini2, "iPad Mini 2", {"iPad4,4", "iPad4,5", "iPad4,6"}},
        {M::iPadMini3, "iPad Mini 3", {"iPad4,7", "iPad4,8", "iPad4,9"}},
        {M::iPadMini4, "iPad Mini 4", {"iPad5,1", "iPad5,2"}},
        {M::iPadMini5, "iPad Mini (5th generation)", {"iPad11,1", "iPad11,2"}},
        {M::iPadMini6, "iPad Mini (6th generation)", {"iPad14,1", "iPad14,2"}},
        {M::iPadPro9Inch, "iPad Pro (9.7-inch)", {"iPad6,3", "iPad6,4"}},
        {M::iPadPro12Inch, "iPad Pro (12.9-inch)", {"iPad6,7", "iPad6,8"}},
        {M::iPadPro12Inch2, "iPad Pro (12.9-inch) (2nd generation)", {"iPad7,1", "iPad7,2"}},
        {M::iPadPro10Inch, "iPad Pro (10.5-inch)", {"iPad7,3", "iPad7,4"}},
        {M::iPadPro11Inch, "iPad Pro (11-inch)", {"iPad8,1", "iPad8,2", "iPad8,3", "iPad8,4"}},
        {M::iPadPro12Inch3, "iPad Pro (12.9-inch) (3rd generation)", {"iPad8,5", "iPad8,6", "iPad8,7", "iPad8,8"}},
        {M::iPadPro11Inch2, "iPad Pro (11-inch) (2nd generation)", {"iPad8,9", "iPad8,10"}},
        {M::iPadPro12Inch4, "iPad Pro (12.9-inch) (4th generation)", {"iPad8,11", "iPad8,12"}},
        {M::iPadPro11Inch3, "iPad Pro (11-inch) (3rd generation)", {"iPad13,4", "iPad13,5", "iPad13,6", "iPad13,7"}},
        {M::iPadPro12Inch5, "iPad Pro (12.9-inch) (5th generation)", {"iPad13,8", "iPad13,9", "iPad13,10", "iPad13,11"}},
        {M::iPadPro11Inch4, "iPad Pro 11-inch (4th generation)", {"iPad14,3", "iPad14,4"}},
        {M::iPadPro12Inch6, "iPad Pro 12.9-inch (6th generation)", {"iPad14,5", "iPad14,6"}},
        {M::iPadPro11M4, "iPad Pro 11-inch (M4)", {"iPad16,3", "iPad16,4"}},
        {M::iPadPro13M4, "iPad Pro 13-inch (M4)", {"iPad16,5", "iPad16,6"}},
        {M::homePod, "HomePod", {"AudioAccessory1,1"}},
        {M::watchS0_38mm, "Apple Watch Series 0 38mm", {"Watch1,1"}},
        {M::watchS0_42mm, "Apple Watch Series 0 42mm", {"Watch1,2"}},
        {M::watchS2_38mm, "Apple Watch Series 2 38mm", {"Watch2,3"}},
        {M::watchS2_42mm, "Apple Watch Series 2 42mmm", {"Watch2,4"}},
        {M::watchS1_38mm, "Apple Watch Series 1 38mm", {"Watch2,6"}},
        {M::watchS1_42mm, "Apple Watch Series 1 42mm", {"Watch2,7"}},
        {M::watchS3_C_38mm, "Apple Watch Series 3 38mm Cellular", {"Watch3,1"}},
        {M::watchS3_C_42mm, "Apple Watch Series 3 42mm Cellular", {"Watch3,2"}},
        {M::watchS3_38mm, "Apple Watch Series 3 38mm", {"Watch3,3"}},
        {M::watchS3_42mm, "Apple Watch Series 3 42mm", {"Watch3,4"}},
        {M::watchS4_40mm, "Apple Watch Series 4 40mm", {"Watch4,1"}},
        {M::watchS4_44mm, "Apple Watch Series 4 44mm", {"Watch4,2"}},
        {M::watchS4_C_40mm, "Apple Watch Series 4 40mm Cellular", {"Watch4,3"}},
        {M::watchS4_C_44mm, "Apple Watch Series 4 44mm Cellular", {"Watch4,4"}},
        {M::watchS5_40mm, "Apple Watch Series 5 40mm", {"Watch5,1"}},
        {M::watchS5_44mm, "Apple Watch Series 5 44mm", {"Watch5,2"}},
        {M::watchS5_C_40mm, "Apple Watch Series 5 40mm Cellular", {"Watch5,3"}},
        {M::watchS5_C_44mm, "Apple Watch Series 5 44mm Cellular", {"Watch5,4"}},
        {M::watchSE_40mm, "Apple Watch SE 40mm", {"Watch5,9"}},
        {M::watchSE_44mm, "Apple Watch SE 44mm", {"Watch5,10"}},
        {M::watchSE_C_40mm, "Apple Watch SE 40mm Cellular", {"Watch5,11"}},
        {M::watchSE_C_44mm, "Apple Watch SE 44mm Cellular", {"Watch5,12"}},
        {M::watchS6_40mm, "Apple Watch Series 6 40mm", {"Watch6,1"}},
        {M::watchS6_44mm, "Apple Watch Series 6 44mm", {"Watch6,2"}},
        {M::watchS6_C_40mm, "Apple Watch Series 6 40mm Cellular", {"Watch6,3"}},
        {M::watchS6_C_44mm, "Apple Watch Series 6 44mm Cellular", {"Watch6,4"}},
        {M::watchS7_41mm, "Apple Watch Series 7 41mm", {"Watch6,6"}},
        {M::watchS7_45mm, "Apple Watch Series 7 45mm", {"Watch6,7"}},
        {M::watchS7_C_41mm, "Apple Watch Series 7 41mm Cellular", {"Watch6,8"}},
        {M::watchS7_C_45mm, "Apple Watch Series 7 45mm Cellular", {"Watch6,9"}},
        {M::watchSE2_40mm, "Apple Watch SE 2 40mm", {"Watch6,10"}},
        {M::watchSE2_44mm, "Apple Watch SE 2 44mm", {"Watch6,11"}},
        {M::watchSE2_C_40mm, "Apple Watch SE 2 40mm Cellular", {"Watch6,12"}},
        {M::watchSE2_C_44mm, "Apple Watch SE 2 44mm Cellular", {"Watch6,13"}},
        {M::watchS8_41mm, "Apple Watch Series 8 41mm", {"Watch6,14"}},
        {M::watchS8_45mm, "Apple Watch Series 8 45mm", {"Watch6,15"}},
        {M::watchS8_C_41mm, "Apple Watch Series 8 41mm Cellular", {"Watch6,16"}},
        {M::watchS8_C_45mm, "Apple Watch Series 8 45mm Cellular", {"Watch6,17"}},
        {M::watchS9_C_41mm, "Apple Watch Series 9 41mm Cellular", {"Watch7,3"}},
        {M::watchS9_C_45mm, "Apple Watch Series 9 45mm Cellular", {"Watch7,4"}},
        {M::watchS10_C_42mm, "Apple Watch Series 10 41mm Cellular", {"Watch7,8", "Watch7,10"}},
        {M::watchS10_C_46mm, "Apple Watch Series 10 45mm Cellular", {"Watch7,9", "Watch7,11"}},
        {M::watchUltra, "Apple Watch Ultra", {"Watch6,18"}},
        {M::watchUltra2, "Apple Watch Ultra2", {"Watch7,5"}},
        {M::watchUltra3, "Apple Watch Ultra3", {"Watch7,12"}},
        {M::watchSeries11_42mm, "Apple Watch Series 11 42mm Cellular", {"Watch7,17", "Watch7,19"}},
        {M::watchSeries11_46mm, "Apple Watch Series 11 46mm Cellular", {"Watch7,18", "Watch7,20"}},
        {M::unknown, "unknown", {}},
    };
    return rows;
}

// These lists have static lifetime, and so do the arrays behind them, which is why they can be
// handed around by value. iPhone4 and iPhone4s are counted as four-inch here.
const std::initializer_list<M> fourInchList = {M::iPhoneSE, M::iPhone4,  M::iPhone4s,
                                               M::iPhone5,  M::iPhone5s, M::iPhone5c};
// Ends with the iPhone15 family. A later model such as iPhone16 is recognised by hasNotch()
// through the window's top inset instead.
const std::initializer_list<M> notchList = {
    M::iPhoneX,        M::iPhoneXS,      M::iPhoneXSMax,   M::iPhoneXR,       M::iPhone11,
    M::iPhone11Pro,    M::iPhone11ProMax, M::iPhone12,     M::iPhone12Mini,   M::iPhone12Pro,
    M::iPhone12ProMax, M::iPhone13,      M::iPhone13Mini,  M::iPhone13Pro,    M::iPhone13ProMax,
    M::iPhone14,       M::iPhone14Plus,  M::iPhone14Pro,   M::iPhone14ProMax, M::iPhone15,
    M::iPhone15Plus,   M::iPhone15Pro,   M::iPhone15ProMax};
// Kept apart from plusList because isSmallScreen() accepts these models but not the Plus ones,
// while isClassic() accepts both.
const std::initializer_list<M> fourPointSevenList = {M::iPhoneSE3, M::iPhoneSE2, M::iPhone6,
                                                     M::iPhone6s,  M::iPhone7,   M::iPhone8};
const std::initializer_list<M> plusList = {M::iPhone6Plus, M::iPhone6sPlus, M::iPhone7Plus,
                                           M::iPhone8Plus};
// Models for which cameraOrder() puts the ultra-wide lens first. It is tested before
// wideFirstList, so a model added to both would follow this one.
const std::initializer_list<M> ultraWideFirstList = {
    M::iPhone11Pro, M::iPhone11ProMax, M::iPhone12Pro, M::iPhone12ProMax,
    M::iPhone13Pro, M::iPhone13ProMax, M::iPhone14Pro, M::iPhone14ProMax};
// Models that start with the wide-angle lens. A model in neither camera list, such as iPhone15Pro,
// gets the default order of cameraOrder().
const std::initializer_list<M> wideFirstList = {M::iPhone12, M::iPhone12Mini, M::iPhone13,
                                                M::iPhone13Mini, M::iPhone14, M::iPhone14Plus};

// Passing the list by value copies only a handle to its elements. The linear search is enough for
// lists this short.
bool contains(std::initializer_list<M> list, M model) {
    return std::find(list.begin(), list.end(), model) != list.end();
}

// Needs an exact match of the whole identifier: "iPhone14,7" gives iPhone14, while "iPhone14"
// alone gives none. None means not listed, which lets modelType() go on to the simulator check
// before settling on unknown.
std::optional<M> listedModel(std::string_view identifier) {
    for (const auto& row : table()) {
        for (const auto listed : row.identifiers) {
            if (listed == identifier) return row.model;
        }
    }
    return std::nullopt;
}

// The machine identifier of one process, read at its first use.
struct KeptIdentifier {
    // Guards value, so that threads asking at the same time wait for one read and then see its
    // finished result.
    std::once_flag once;
    // Empty until the guarded read has run, so it is to be read only after call_once() has
    // returned.
    std::string value;
};

// Translates the engine's lens names into the AVFoundation types that the device lookup takes.
AVCaptureDeviceType deviceType(EngineDevice::BackCamera camera) {
    switch (camera) {
    case EngineDevice::BackCamera::ultraWide: return AVCaptureDeviceType::builtInUltraWideCamera;
    case EngineDevice::BackCamera::wideAngle: return AVCaptureDeviceType::builtInWideAngleCamera;
    case EngineDevice::BackCamera::telephoto: return AVCaptureDeviceType::builtInTelephotoCamera;
    }
    // Reached only by a number outside the three named lenses, and needed because the language
    // allows an enum to hold one.
    return AVCaptureDeviceType::builtInWideAngleCamera;
}

// Gives the lenses in order of preference, not those the phone has; backCamera() skips the absent
// ones. For iPhone13 the order is wide-angle, telephoto, ultra-wide, and for iPhone13Pro it is
// ultra-wide, wide-angle, telephoto. Each order names all three lenses, so a phone with any of
// them still gets a camera.
std::vector<EngineDevice::BackCamera> cameraOrder(M model) {
    using C = EngineDevice::BackCamera;
    if (contains(ultraWideFirstList, model)) return {C::ultraWide, C::wideAngle, C::telephoto};
    if (contains(wideFirstList, model)) return {C::wideAngle, C::telephoto, C::ultraWide};
    return {C::telephoto, C::ultraWide, C::wideAngle};
}

// The yardstick for isWideCameraActive(); it asks for the wide-angle lens directly, without the
// model's order of preference.
std::shared_ptr<AVCaptureDevice> defaultWideAngleBackCamera() {
    return AVCaptureDevice::defaultDevice(AVCaptureDeviceType::builtInWideAngleCamera,
                                          AVMediaType::video, AVCaptureDevicePosition::back);
}

} // namespace

// Resolves in two steps: the table first, then, for a simulator's own identifier, the model being
// simulated. "iPhone17,3" is listed and gives iPhone16 at once. No identifier, or one that neither
// step knows, gives unknown, so callers never have to handle a missing model.
Device::ModelType Device::modelType(const std::optional<std::string>& identifier) {
    if (!identifier) return M::unknown;
    // The table goes first, so a listed identifier never reaches the simulator questions below.
    if (const auto listed = listedModel(*identifier)) return *listed;
    // A real device newer than the table ends here as unknown.
    if (!EngineDevice::isSimulatorMachine(*identifier)) return M::unknown;
    const auto simulated = EngineDevice::simulatorModelIdentifier();
    // The redirect is followed once: a simulated model named as a simulator is unknown.
    if (!simulated) return M::unknown;
    // Uses listedModel() and not modelType() again, which rules out endless recursion if the
    // simulated name is itself a simulator's.
    return listedModel(*simulated).value_or(M::unknown);
}

namespace {

// The cases' names, in declaration order.
constexpr std::array<std::string_view, Device::modelTypeCount> caseNames{
    "iPodTouch5", "iPodTouch6", "iPodTouch7", "iPhone4", "iPhone4s", "iPhone5", "iPhone5c",
    "iPhone5s", "iPhone6", "iPhone6Plus", "iPhone6s", "iPhone6sPlus", "iPhone7", "iPhone7Plus",
    "iPhoneSE", "iPhone8", "iPhone8Plus", "iPhoneX", "iPhoneXS", "iPhoneXSMax", "iPhoneXR",
    "iPhone11", "iPhone11Pro", "iPhone11ProMax", "iPhoneSE2", "iPhone12", "iPhone12Mini",
    "iPhone12Pro", "iPhone12ProMax", "iPhone13", "iPhone13Mini", "iPhone13Pro", "iPhone13ProMax",
    "iPhone14", "iPhone14Plus", "iPhone14Pro", "iPhone14ProMax", "iPhoneSE3", "iPhone15",
    "iPhone15Plus", "iPhone15Pro", "iPhone15ProMax", "iPhone16", "iPhone16Plus", "iPhone16Pro",
    "iPhone16ProMax", "iPhone16e", "iPad2", "iPad3", "iPad4", "iPadAir", "iPadAir2", "iPad5",
    "iPad6", "iPadAir3", "iPad7", "iPad8", "iPad9", "iPadAir4", "iPadMini", "iPadMini2",
    "iPadMini3", "iPadMini4", "iPadMini5", "iPadMini6", "iPadPro9Inch", "iPadPro12Inch",
    "iPadPro12Inch2", "iPadPro10Inch", "iPadPro11Inch", "iPadPro12Inch3", "iPadPro11Inch2",
    "iPadPro12Inch4", "iPadPro11Inch3", "iPadPro12Inch5", "iPadPro11Inch4", "iPadPro12Inch6",
    "iPadPro11M4", "iPadPro13M4", "homePod", "watchS0_38mm", "watchS0_42mm", "watchS2_38mm",
    "watchS2_42mm", "watchS1_38mm", "watchS1_42mm", "watchS3_C_38mm", "watchS3_C_42mm",
    "watchS3_38mm", "watchS3_42mm", "watchS4_40mm", "watchS4_44mm", "watchS4_C_40mm",
    "watchS4_C_44mm", "watchS5_40mm", "watchS5_44mm", "watchS5_C_40mm", "watchS5_C_44mm",
    "watchSE_40mm", "watchSE_44mm", "watchSE_C_40mm", "watchSE_C_44mm", "watchS6_40mm",
    "watchS6_44mm", "watchS6_C_40mm", "watchS6_C_44mm", "watchS7_41mm", "watchS7_45mm",
    "watchS7_C_41mm", "watchS7_C_45mm", "watchSE2_40mm", "watchSE2_44mm", "watchSE2_C_40mm",
    "watchSE2_C_44mm", "watchS8_41mm", "watchS8_45mm", "watchS8_C_41mm", "watchS8_C_45mm",
    "watchS9_C_41mm", "watchS9_C_45mm", "watchS10_C_42mm", "watchS10_C_46mm", "watchUltra",
    "watchUltra2", "watchUltra3", "watchSeries11_42mm", "watchSeries11_46mm", "unknown"};

} // namespace

// Gives the name of the case as written in code, unlike rawValue(): iPhoneSE2 gives "iPhoneSE2"
// here and "iPhone SE (2nd generation)" there. The index is not checked, so the value must be a
// declared case.
std::string_view Device::caseName(ModelType model) {
    return caseNames[static_cast<std::size_t>(model)];
}

// Picks the row by position without a search, which works only while the rows follow the order of
// the cases. As in caseName(), the index is not checked.
std::string_view Device::rawValue(ModelType model) {
    return table()[static_cast<std::size_t>(model)].rawValue;
}

// The reverse of rawValue(), by exact and case-sensitive text: "iPad Mini 4" gives iPadMini4,
// "iPad mini 4" gives none. The text "unknown" is a row of its own and gives the unknown case, so
// a caller can tell it from text that matches nothing.
std::optional<Device::ModelType> Device::modelTypeNamed(std::string_view rawValue) {
    for (const auto& row : table()) {
        if (row.rawValue == rawValue) return row.model;
    }
    return std::nullopt;
}

// The kept string belongs to the current Process object rather than to a static variable, so
// another process object gets its own reading. Callers receive a copy and can't alter the kept
// one.
std::string Device::identifier() {
    auto& kept = *Foundation::Process::current().shared<KeptIdentifier>();
    // If the read throws, the flag stays unset and the next call tries again.
    std::call_once(kept.once, [&] { kept.value = Foundation::machineIdentifier(); });
    return kept.value;
}

// Only the identifier is kept; each call searches the table again. Code that needs the model
// several times does better to hold the result, as isClassicLayout() does.
Device::ModelType Device::model() { return modelType(std::optional<std::string>(identifier())); }

std::string Device::modelDescription() {
    // On a simulator model() has already been resolved to the simulated model, so the prefix is
    // the only sign left: simulating "iPhone14,7" gives "Simulator iPhone 14".
    const std::string name(rawValue(model()));
    if (EngineDevice::isSimulatorMachine(identifier())) return "Simulator " + name;
    return name;
}

// The list decides first, so a listed model has a notch even without a window. For others the
// inset must exceed 20: iPhone16 with an inset of 59 gives true, with exactly 20 or with no inset
// false.
bool Device::hasNotch(ModelType model, std::optional<double> windowTopInset) {
    if (contains(notchList, model)) return true;
    return windowTopInset && *windowTopInset > 20;
}

bool Device::hasNotch() {
    // Stays empty without an application delegate or a window, for instance early in launch; the
    // answer then rests on the list alone, and an unlisted model may get a different answer once
    // its window exists.
    std::optional<double> topInset;
    if (const auto delegate = UIApplicationLifecycle::delegate()) {
        if (const auto window = delegate->window()) topInset = window->safeAreaInsets().top;
    }
    return hasNotch(model(), topInset);
}

bool Device::isFourInch(ModelType model) { return contains(fourInchList, model); }

// Joins the three older-phone lists. It judges the model alone, so iPads are not included;
// isClassicLayout() adds them.
bool Device::isClassic(ModelType model) {
    return isFourInch(model) || contains(fourPointSevenList, model) || contains(plusList, model);
}

// iPads count as compact too. That part comes from the engine and not from the model, so it also
// holds for an iPad the table doesn't list.
bool Device::isCompactLayout() { return isFourInch(model()) || EngineDevice::isIPad(); }

// Widens isCompactLayout() by the 4.7-inch phones: iPhone8 is small, iPhone8Plus is not, and iPads
// are, through the compact check.
bool Device::isSmallScreen() {
    return isCompactLayout() || contains(fourPointSevenList, model());
}

// The widest of the layout checks: it takes whatever isSmallScreen() takes and the Plus phones as
// well, so iPhone8Plus is true here and false there.
bool Device::isClassicLayout() {
    const auto current = model();
    if (isFourInch(current) || EngineDevice::isIPad()) return true;
    return isClassic(current);
}

// Returns the first lens in the model's order that the system can supply, or null when there is
// none, so callers must check the result. A model that starts with telephoto but has no such lens
// simply moves on to ultra-wide.
std::shared_ptr<AVCaptureDevice> Device::backCamera() {
    // Leaves before any camera is asked for, so on a simulator the result is null whatever model
    // it imitates.
    if (EngineDevice::isSimulatorMachine(identifier())) return nullptr;
    for (const auto camera : cameraOrder(model())) {
        if (auto device = AVCaptureDevice::defaultDevice(deviceType(camera), AVMediaType::video,
                                                         AVCaptureDevicePosition::back)) {
            return device;
        }
    }
    return nullptr;
}

// Judges the camera that backCamera() would choose now, by comparing pointers; it doesn't look at
// a capture session.
bool Device::isWideCameraActive() { return backCamera() == defaultWideAngleBackCamera(); }

std::optional<std::string> Device::vendorIdentifier() { return EngineDevice::deviceVendor(); }

// The screen figures are asked of the engine on every call and not kept here, so no stale size can
// remain after a change.
double Device::screenWidth() { return EngineDevice::Screen::width(); }
double Device::screenHeight() { return EngineDevice::Screen::height(); }
CGSize Device::screenSize() { return EngineDevice::Screen::size(); }
CGRect Device::screenBounds() { return EngineDevice::Screen::bounds(); }

// Sorts by position among the cases, which stand in blocks: iPods, iPhones, iPads, homePod,
// watches, unknown. "iPhone3,1" is iPhone4 at index 3, past the last iPod at 2 and so an iPhone.
// The tests must stay in rising order, since each relies on the earlier ones having taken the
// lower blocks. A case added at the end of a block needs the bound moved to it: an iPhone placed
// after iPhone16e would otherwise count as an iPad.
SampleDeviceType sampleDeviceType(const std::string& machineIdentifier) {
    const auto index = static_cast<int>(Device::modelType(std::optional(machineIdentifier)));
    if (index <= static_cast<int>(M::iPodTouch7)) return SampleDeviceType::iPod;
    if (index <= static_cast<int>(M::iPhone16e)) return SampleDeviceType::iPhone;
    if (index <= static_cast<int>(M::iPadPro13M4)) return SampleDeviceType::iPad;
    // homePod sits just before the watches and unknown after them, so both must be taken out
    // before the rest can be called watches.
    if (index == static_cast<int>(M::homePod) || index == static_cast<int>(M::unknown)) {
        return SampleDeviceType::unowned;
    }
    // What remains lies between homePod and unknown: "Watch6,18" gives watchUltra and ends here.
    return SampleDeviceType::AppleWatch;
}

// The text follows the spelling of the cases, capitals included. There is no default label, so a
// compiler that warns about unhandled cases can point out a new one.
std::string_view rawValue(SampleDeviceType type) {
    switch (type) {
    case SampleDeviceType::AppleWatch: return "AppleWatch";
    case SampleDeviceType::iPhone: return "iPhone";
    case SampleDeviceType::iPod: return "iPod";
    case SampleDeviceType::iPad: return "iPad";
    case SampleDeviceType::unowned: return "unowned";
    }
    // Covers a number outside the named cases, giving it the same text as unowned.
    return "unowned";
}
