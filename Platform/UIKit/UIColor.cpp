#include "UIKit/UIColor.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "UIKit/UIGraphics.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>

UIColor UIColor::colorWithHue(CGFloat hue, CGFloat saturation, CGFloat brightness, CGFloat alpha) {
    const CGFloat h = (hue - std::floor(hue)) * 6.0;
    const CGFloat sector = std::floor(h);
    const CGFloat f = h - sector;
    const CGFloat v = brightness;
    const CGFloat p = v * (1 - saturation);
    const CGFloat q = v * (1 - saturation * f);
    const CGFloat t = v * (1 - saturation * (1 - f));
    switch (static_cast<int>(sector) % 6) {
    case 0:
        return {v, t, p, alpha};
    case 1:
        return {q, v, p, alpha};
    case 2:
        return {p, v, t, alpha};
    case 3:
        return {p, q, v, alpha};
    case 4:
        return {t, p, v, alpha};
    default:
        return {v, p, q, alpha};
    }
}

bool UIColor::getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const {
    if (red) *red = red_;
    if (green) *green = green_;
    if (blue) *blue = blue_;
    if (alpha) *alpha = alpha_;
    return true;
}

bool UIColor::getHue(CGFloat* hue, CGFloat* saturation, CGFloat* brightness, CGFloat* alpha) const {
    const CGFloat maximum = std::max({red_, green_, blue_});
    const CGFloat minimum = std::min({red_, green_, blue_});
    const CGFloat delta = maximum - minimum;
    CGFloat h = 0;
    if (delta > 0) {
        if (maximum == red_) {
            h = (green_ - blue_) / delta;
        } else if (maximum == green_) {
            h = 2 + (blue_ - red_) / delta;
        } else {
            h = 4 + (red_ - green_) / delta;
        }
        h /= 6;
        if (h < 0) h += 1;
        // A red a hair below the wrap can round up to exactly 1; hue stays in [0, 1).
        if (h >= 1) h = 0;
    }
    if (hue) *hue = h;
    if (saturation) *saturation = maximum > 0 ? delta / maximum : 0;
    if (brightness) *brightness = maximum;
    if (alpha) *alpha = alpha_;
    return true;
}

void UIColor::setFill() const {
    if (const auto context = UIGraphicsGetCurrentContext()) context->setFillColor(cgColor());
}

void UIColor::setStroke() const {
    if (const auto context = UIGraphicsGetCurrentContext()) context->setStrokeColor(cgColor());
}

void UIColor::set() const {
    setFill();
    setStroke();
}

std::ostream& operator<<(std::ostream& out, const UIColor& color) {
    return out << "UIColor(" << color.red() << ", " << color.green() << ", " << color.blue() << ", "
               << color.alpha() << ")";
}
