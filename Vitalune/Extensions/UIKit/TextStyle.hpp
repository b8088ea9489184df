#pragma once
// The app's typography: thirteen text styles, each a font resource, a size and a line height, in a
// fixed form or scaled to the main screen. Fonts and the screen are read afresh at every call; use
// on the main thread.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UIFont.hpp"

#include <optional>
#include <string_view>

// The design screen the app's sizes are drawn for, in points.
inline constexpr CGFloat designScreenWidth = 375;
inline constexpr CGFloat designScreenHeight = 812;

// min(screen width / 375, screen height / 812) for the main screen's bounds: 1 on the design
// screen.
[[nodiscard]] CGFloat screenScaleFactor();

class TextStyle {
public:
    // Cases in their declared order; the index is the position.
    enum Case {
        medium60,
        medium40,
        medium32,
        bold28,
        semibold20,
        semibold17,
        semibold15,
        semibold14,
        regular17,
        regular15,
        medium13,
        regular12,
        regular16,
    };

    // Implicit, so a case reads as a style: `applyLineHeight(text, TextStyle::semibold17, ...)`.
    constexpr TextStyle(Case value) : value_(value) {}

    [[nodiscard]] constexpr Case value() const { return value_; }
    [[nodiscard]] constexpr int index() const { return static_cast<int>(value_); }

    // The font resource ("SFProDisplay-Medium") and the file that ships it.
    [[nodiscard]] std::string_view fontName() const;
    [[nodiscard]] std::string_view fontFile() const;
    // Points, before scaling; `semibold20` is 16 on a compact device.
    [[nodiscard]] CGFloat size() const;

    // The style's font at its size (times the screen scale factor when scaled); nothing when the
    // font resource cannot be loaded.
    [[nodiscard]] std::optional<UIFont> font(bool isScaled = false) const;
    [[nodiscard]] CGFloat lineHeight(bool isScaled = false) const;

    constexpr bool operator==(const TextStyle&) const = default;

private:
    Case value_;
};
