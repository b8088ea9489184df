#pragma once
// The traits the interface is shown under: the device's idiom, the screen's scale and the
// system's appearance. A value; the main screen gives the current one, and views hear when it
// changes (UIView::traitCollectionDidChange).

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UIUserInterfaceStyle.hpp"

#include <iosfwd>

enum class UIUserInterfaceIdiom { unspecified = -1, phone = 0, pad = 1 };

struct UITraitCollection {
    UIUserInterfaceIdiom userInterfaceIdiom = UIUserInterfaceIdiom::unspecified;
    CGFloat displayScale = 0;
    // The system's appearance: light or dark.
    UIUserInterfaceStyle userInterfaceStyle = UIUserInterfaceStyle::light;
    bool operator==(const UITraitCollection&) const = default;
};

std::ostream& operator<<(std::ostream& out, const UITraitCollection& traits);
