#include "UIKit/UIBlurEffect.hpp"

UIColor UIBlurEffect::effectiveTint() const {
    if (colorTint) return colorTint->withAlphaComponent(colorTintAlpha);
    switch (style) {
    case Style::extraLight:
        return {1, 1, 1, 0.7};
    case Style::light:
        return {1, 1, 1, 0.3};
    case Style::dark:
        return {0.11, 0.11, 0.11, 0.73};
    case Style::regular:
    case Style::prominent:
        break;
    }
    return {0.97, 0.97, 0.97, 0.5};
}
