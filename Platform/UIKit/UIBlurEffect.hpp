#pragma once
// Visual effects for an effect view: a blur of what lies below, with the platform's styles and,
// for the app's blur panels, a tint colour with its alpha, a radius (points) and a scale. Value
// type.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIUserInterfaceStyle.hpp"

#include <optional>

struct UIBlurEffect {
    enum class Style { extraLight, light, dark, regular, prominent };

    Style style = Style::regular;
    // Over the blurred backdrop; none: the style's own tint.
    std::optional<UIColor> colorTint;
    CGFloat colorTintAlpha = 0;
    // The blur's radius in points (its standard deviation is half of it, as a shadow's). The
    // styles keep the default of 20, an approximation of how far a phone's own materials blur
    // (the system does not publish their radii); the app's blur panels set their own.
    CGFloat blurRadius = 20;
    // Kept for the panels that set it; the blur is drawn at the picture's own scale.
    CGFloat scale = 1;

    // The tint drawn over the blurred backdrop: the set tint at its alpha, else the style's; the
    // regular and prominent styles follow the interface style they are shown in (a dark veil in
    // the dark one, as the dark style's).
    [[nodiscard]] UIColor effectiveTint(UIUserInterfaceStyle shownIn = UIUserInterfaceStyle::light) const;
    // Whether the style's look is dark in `shownIn`: the dark style, and the regular and
    // prominent ones in the dark interface style. A set tint is its own look, not a dark style.
    [[nodiscard]] bool looksDark(UIUserInterfaceStyle shownIn) const;

    bool operator==(const UIBlurEffect&) const = default;
};
