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
    CGFloat blurRadius = 20;
    CGFloat scale = 1;

    // The tint drawn over the blurred backdrop: the set tint at its alpha, else the style's; the
    // regular and prominent styles follow the interface style they are shown in (a dark veil in
    // the dark one, as the dark style's).
    [[nodiscard]] UIColor effectiveTint(UIUserInterfaceStyle shownIn = UIUserInterfaceStyle::light) const;

    bool operator==(const UIBlurEffect&) const = default;
};
