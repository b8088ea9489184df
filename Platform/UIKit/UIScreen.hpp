#pragma once
// The main screen, read from the device profile: bounds in points, scale, and the trait collection
// with the interface idiom and the system's appearance. Touched on the main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UITraitCollection.hpp"

#include <memory>

class UIScreen {
public:
    // `UIScreen.main`: the screen of the current device profile.
    [[nodiscard]] static std::shared_ptr<UIScreen> mainScreen();

    // Origin zero, the profile's portrait size.
    [[nodiscard]] CGRect bounds() const;
    [[nodiscard]] CGFloat scale() const;
    // Pixels.
    [[nodiscard]] CGRect nativeBounds() const;
    [[nodiscard]] UITraitCollection traitCollection() const;
};
