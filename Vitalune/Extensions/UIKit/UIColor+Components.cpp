/*
 * Collects the four results of one RGB query, starting each at 0, into a single value.
 */
#include "Vitalune/Extensions/UIKit/UIColor+Components.hpp"

UIColorComponents rgbaComponents(const UIColor& color) {
    CGFloat red = 0;
    CGFloat green = 0;
    CGFloat blue = 0;
    CGFloat alpha = 0;
    color.getRed(&red, &green, &blue, &alpha);
    return {red, green, blue, alpha};
}
