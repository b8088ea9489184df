#pragma once
// A colour: red, green, blue and alpha in 0..1 (sRGB), readable as RGB or as hue, saturation and
// brightness. Value type, usable on any thread.
//
// Hue, saturation and brightness follow the hexcone model: brightness = max(r, g, b),
// saturation = (max - min) / max (0 when max is 0), hue in [0, 1) with red at 0, green at 1/3 and
// blue at 2/3 (0 for greys).

#include "CoreGraphics/CGColor.hpp"
#include "CoreGraphics/CGGeometry.hpp"

#include <iosfwd>

class UIColor {
public:
    UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}
    explicit UIColor(const CGColor& cgColor)
        : UIColor(cgColor.red, cgColor.green, cgColor.blue, cgColor.alpha) {}
    [[nodiscard]] static UIColor colorWithRed(CGFloat red, CGFloat green, CGFloat blue,
                                              CGFloat alpha) {
        return {red, green, blue, alpha};
    }
    [[nodiscard]] static UIColor colorWithHue(CGFloat hue, CGFloat saturation, CGFloat brightness,
                                              CGFloat alpha);

    // The toolkit's named system colours.
    [[nodiscard]] static UIColor redColor() { return {1, 0, 0, 1}; }
    [[nodiscard]] static UIColor greenColor() { return {0, 1, 0, 1}; }
    [[nodiscard]] static UIColor yellowColor() { return {1, 1, 0, 1}; }
    [[nodiscard]] static UIColor clearColor() { return {0, 0, 0, 0}; }

    // Each out-parameter may be null. True: the colour is expressible in this model (always, for
    // the RGB colours made here).
    bool getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const;
    bool getHue(CGFloat* hue, CGFloat* saturation, CGFloat* brightness, CGFloat* alpha) const;

    [[nodiscard]] CGFloat red() const { return red_; }
    [[nodiscard]] CGFloat green() const { return green_; }
    [[nodiscard]] CGFloat blue() const { return blue_; }
    [[nodiscard]] CGFloat alpha() const { return alpha_; }
    [[nodiscard]] CGColor cgColor() const { return {red_, green_, blue_, alpha_}; }
    [[nodiscard]] UIColor withAlphaComponent(CGFloat alpha) const {
        return {red_, green_, blue_, alpha};
    }

    // Make this the fill colour, the stroke colour, or both, of the current drawing context
    // (nothing happens without one).
    void setFill() const;
    void setStroke() const;
    void set() const;

    bool operator==(const UIColor&) const = default;

private:
    CGFloat red_;
    CGFloat green_;
    CGFloat blue_;
    CGFloat alpha_;
};

std::ostream& operator<<(std::ostream& out, const UIColor& color);
