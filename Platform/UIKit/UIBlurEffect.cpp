/*
 * Picks the veil colour of a blur: a set tint comes first, then the dark look, then the style's
 * light colour.
 */
#include "UIKit/UIBlurEffect.hpp"

UIColor UIBlurEffect::effectiveTint(UIUserInterfaceStyle shownIn) const {
    // The tint's own alpha is replaced, so it stays invisible while colorTintAlpha is 0.
    if (colorTint) return colorTint->withAlphaComponent(colorTintAlpha);
    if (looksDark(shownIn)) return {0.11, 0.11, 0.11, 0.73};
    if (style == Style::extraLight) return {1, 1, 1, 0.7};
    if (style == Style::light) return {1, 1, 1, 0.3};
    return {0.97, 0.97, 0.97, 0.5};
}

bool UIBlurEffect::looksDark(UIUserInterfaceStyle shownIn) const {
    if (colorTint) return false;
    switch (style) {
    case Style::extraLight:
    case Style::light:
        return false;
    case Style::dark:
        return true;
    case Style::regular:
    case Style::prominent:
        break;
    }
    return shownIn == UIUserInterfaceStyle::dark;
}
