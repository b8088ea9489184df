#include "UIKit/UIBlurEffect.hpp"

UIColor UIBlurEffect::effectiveTint(UIUserInterfaceStyle shownIn) const {
    if (colorTint) return colorTint->withAlphaComponent(colorTintAlpha);
    const UIColor dark{0.11, 0.11, 0.11, 0.73};
    switch (style) {
    case Style::extraLight:
        return {1, 1, 1, 0.7};
    case Style::light:
        return {1, 1, 1, 0.3};
    case Style::dark:
        return dark;
    case Style::regular:
    case Style::prominent:
        break;
    }
    if (shownIn == UIUserInterfaceStyle::dark) return dark;
    return {0.97, 0.97, 0.97, 0.5};
}
