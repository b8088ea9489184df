#pragma once
// The device the app runs on, described by a profile: model texts, system version, interface idiom,
// screen size and scale, the safe-area insets of a full-screen window and the keyboard's height. The profile is the
// Process's (a relaunch starts over from the default); tests and the command-line tool set another
// one before building windows. Touched on the main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/UUID.hpp"
#include "UIKit/UIGeometry.hpp"
#include "UIKit/UITraitCollection.hpp"
#include "UIKit/UIUserInterfaceStyle.hpp"

#include <memory>
#include <optional>
#include <string>

enum class UIDeviceOrientation {
    unknown = 0,
    portrait = 1,
    portraitUpsideDown = 2,
    landscapeLeft = 3,
    landscapeRight = 4,
    faceUp = 5,
    faceDown = 6
};

[[nodiscard]] inline bool UIDeviceOrientationIsLandscape(UIDeviceOrientation orientation) {
    return orientation == UIDeviceOrientation::landscapeLeft ||
           orientation == UIDeviceOrientation::landscapeRight;
}

struct UIDeviceProfile {
    // The name the device reports for itself.
    std::string name = "iPhone";
    std::string model = "iPhone";
    // The hardware identifier (ProcessInfo's machine identifier follows it when the profile is
    // set).
    std::string machineIdentifier = "iPhone14,2";
    std::string systemName = "iOS";
    std::string systemVersion = "17.0";
    UIUserInterfaceIdiom idiom = UIUserInterfaceIdiom::phone;
    // Portrait, in points.
    CGSize screenSize{390, 844};
    CGFloat scale = 3;
    // Insets of a full-screen window from the screen's edges, in points.
    UIEdgeInsets safeAreaInsets{47, 0, 34, 0};
    // The on-screen keyboard's height in portrait, in points, the home indicator's strip
    // included: the letters with their suggestion bar, and the number pads (which have no such
    // bar). A phone with a home button has lower keyboards than one with a notch; a tablet shows
    // its whole keyboard for a number pad too.
    CGFloat keyboardHeight = 336;
    CGFloat numberPadHeight = 291;
    // Some devices give no vendor identifier (before the first unlock, say).
    bool hasVendorIdentifier = true;
    // The appearance the person chose in the system settings: light or dark.
    UIUserInterfaceStyle userInterfaceStyle = UIUserInterfaceStyle::light;
    // Whether a mail account is set up, so the mail composer can send.
    bool canSendMail = true;

    // A 6.1-inch phone with a notch: 390 × 844 at 3×. The default.
    [[nodiscard]] static UIDeviceProfile iPhone13Pro() { return {}; }
    // A 4.7-inch phone with a home button: 375 × 667 at 2×.
    [[nodiscard]] static UIDeviceProfile iPhoneSE2();
    // A 10.2-inch tablet: 810 × 1080 at 2×.
    [[nodiscard]] static UIDeviceProfile iPad9();
    // A 6.1-inch phone with a notch: 390 × 844 at 3×.
    [[nodiscard]] static UIDeviceProfile iPhone13();
    // A 4-inch phone with a home button: 320 × 568 at 2×.
    [[nodiscard]] static UIDeviceProfile iPhoneSE1();
    // A 4.7-inch phone with a home button: 375 × 667 at 2×.
    [[nodiscard]] static UIDeviceProfile iPhone8();
    // A 6.1-inch phone with an island: 393 × 852 at 3×.
    [[nodiscard]] static UIDeviceProfile iPhone15();

    // The traits the screen shows under this profile.
    [[nodiscard]] UITraitCollection traitCollection() const {
        return {idiom, scale, userInterfaceStyle};
    }

    bool operator==(const UIDeviceProfile&) const = default;
};

class UIDevice {
public:
    // `UIDevice.current`.
    [[nodiscard]] static std::shared_ptr<UIDevice> current();

    [[nodiscard]] const UIDeviceProfile& profile() const { return profile_; }
    // Also sets the process's machine identifier, so model look-ups agree with the profile. When
    // the profile's traits differ from the old one's (its appearance, scale or idiom), the views
    // of every window hear of it (UIView::traitCollectionDidChange).
    void setProfile(UIDeviceProfile profile);

    [[nodiscard]] const std::string& name() const { return profile_.name; }
    [[nodiscard]] const std::string& model() const { return profile_.model; }
    [[nodiscard]] const std::string& systemName() const { return profile_.systemName; }
    [[nodiscard]] const std::string& systemVersion() const { return profile_.systemVersion; }
    [[nodiscard]] UIUserInterfaceIdiom userInterfaceIdiom() const { return profile_.idiom; }
    // One identifier per installation: made on first use and kept in the sandbox, so a relaunch
    // reads the same one. None when the profile gives none.
    [[nodiscard]] std::optional<Foundation::UUID> identifierForVendor() const;

    // Portrait until a test, the driver or the app turns the device. A turn between portrait and
    // landscape tells the root and presented controllers of every window through
    // viewWillTransition, with the screen's size in the new orientation (the windows keep their
    // portrait frames: the stand-in lays screens out upright only).
    [[nodiscard]] UIDeviceOrientation orientation() const { return orientation_; }
    // Posts orientationDidChangeNotification when the orientation
    // changes, face up and down too.
    void setOrientation(UIDeviceOrientation orientation);
    static constexpr const char* orientationDidChangeNotification =
        "UIDeviceOrientationDidChangeNotification";
    // Key-value setting: the key "orientation" takes an orientation's raw value (1 portrait, 3
    // landscape left, 4 landscape right); other keys and values are ignored.
    void setValue(int value, const std::string& key);

private:
    UIDeviceProfile profile_;
    UIDeviceOrientation orientation_ = UIDeviceOrientation::portrait;
    // The shape the interface last took; face up and face down keep it.
    bool interfaceIsLandscape_ = false;
};
