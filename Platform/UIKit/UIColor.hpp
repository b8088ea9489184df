#pragma once
// A colour: red, green, blue and alpha in 0..1 in its colour space (sRGB, or Display P3 for the
// colours made with displayP3), readable as RGB or as hue, saturation and brightness. A colour
// keeps its space and its own components; it is drawn (cgColor()) and queried (getRed, getHue) in
// extended sRGB, so a P3 colour outside sRGB's gamut reads below 0 or above 1 there. Value type,
// usable on any thread.
//
// Named colours come from the colour catalogue of a bundle: the JSON object in
// <resources>/Colors.json, each name giving a hexadecimal text or an object with one and an alpha:
//     { "primary_gray": "#7C848A", "overlay": { "color": "#031B30", "alpha": 0.6 } }
// A catalogue is read once per bundle directory and process; a damaged one is logged and names
// nothing.
//
// Hue, saturation and brightness follow the hexcone model: brightness = max(r, g, b),
// saturation = (max - min) / max (0 when max is 0), hue in [0, 1) with red at 0, green at 1/3 and
// blue at 2/3 (0 for greys).

#include "CoreGraphics/CGColor.hpp"
#include "CoreGraphics/CGGeometry.hpp"

#include <iosfwd>
#include <optional>
#include <string_view>

namespace Foundation {
class Bundle;
}

class UIColor {
public:
    enum class ColorSpace { sRGB, displayP3 };

    UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}
    explicit UIColor(const CGColor& cgColor)
        : UIColor(cgColor.red, cgColor.green, cgColor.blue, cgColor.alpha) {}
    [[nodiscard]] static UIColor colorWithRed(CGFloat red, CGFloat green, CGFloat blue,
                                              CGFloat alpha) {
        return {red, green, blue, alpha};
    }
    // `UIColor(displayP3Red:green:blue:alpha:)`: components in the Display P3 space.
    [[nodiscard]] static UIColor displayP3(CGFloat red, CGFloat green, CGFloat blue,
                                           CGFloat alpha);
    [[nodiscard]] static UIColor colorWithHue(CGFloat hue, CGFloat saturation, CGFloat brightness,
                                              CGFloat alpha);

    // `UIColor.init(hexString:alpha:)`: the text trimmed of white space and line breaks,
    // upper-cased and rid of one leading "#" must be exactly six characters, read as one
    // hexadecimal number (an optional "0X" first) up to the first character that is not a
    // hexadecimal digit (none at all reads as 0); red, green and blue are its three bytes from the
    // top. Nothing for any other length.
    [[nodiscard]] static std::optional<UIColor> make(std::string_view hexString, CGFloat alpha = 1);
    // `UIColor(named:)`: the colour of that name in the main bundle's catalogue, or in `bundle`'s;
    // nothing when the catalogue has no such name.
    [[nodiscard]] static std::optional<UIColor> named(std::string_view name);
    [[nodiscard]] static std::optional<UIColor> named(std::string_view name,
                                                      const Foundation::Bundle& in);

    // The toolkit's named system colours (their light-appearance values).
    [[nodiscard]] static UIColor redColor() { return {1, 0, 0, 1}; }
    [[nodiscard]] static UIColor greenColor() { return {0, 1, 0, 1}; }
    [[nodiscard]] static UIColor blueColor() { return {0, 0, 1, 1}; }
    [[nodiscard]] static UIColor yellowColor() { return {1, 1, 0, 1}; }
    [[nodiscard]] static UIColor orangeColor() { return {1, 0.5, 0, 1}; }
    [[nodiscard]] static UIColor whiteColor() { return {1, 1, 1, 1}; }
    [[nodiscard]] static UIColor blackColor() { return {0, 0, 0, 1}; }
    [[nodiscard]] static UIColor grayColor() { return {0.5, 0.5, 0.5, 1}; }
    [[nodiscard]] static UIColor lightGrayColor() { return {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}; }
    [[nodiscard]] static UIColor darkGrayColor() { return {1.0 / 3, 1.0 / 3, 1.0 / 3, 1}; }
    [[nodiscard]] static UIColor clearColor() { return {0, 0, 0, 0}; }
    [[nodiscard]] static UIColor systemRedColor() { return {1, 59 / 255.0, 48 / 255.0, 1}; }
    [[nodiscard]] static UIColor systemBlueColor() { return {0, 122 / 255.0, 1, 1}; }
    [[nodiscard]] static UIColor systemGrayColor() {
        return {142 / 255.0, 142 / 255.0, 147 / 255.0, 1};
    }
    [[nodiscard]] static UIColor systemGray3Color() {
        return {199 / 255.0, 199 / 255.0, 204 / 255.0, 1};
    }
    [[nodiscard]] static UIColor systemGray5Color() {
        return {229 / 255.0, 229 / 255.0, 234 / 255.0, 1};
    }

    // Each out-parameter may be null; the components in extended sRGB. True: the colour is
    // expressible in this model (always, for the RGB colours made here).
    bool getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const;
    bool getHue(CGFloat* hue, CGFloat* saturation, CGFloat* brightness, CGFloat* alpha) const;

    // The space of the components below.
    [[nodiscard]] ColorSpace colorSpace() const { return space_; }
    [[nodiscard]] CGFloat red() const { return red_; }
    [[nodiscard]] CGFloat green() const { return green_; }
    [[nodiscard]] CGFloat blue() const { return blue_; }
    [[nodiscard]] CGFloat alpha() const { return alpha_; }
    // The colour for drawing, in extended sRGB.
    [[nodiscard]] CGColor cgColor() const;
    [[nodiscard]] UIColor withAlphaComponent(CGFloat alpha) const {
        auto color = *this;
        color.alpha_ = alpha;
        return color;
    }

    // Make this the fill colour, the stroke colour, or both, of the current drawing context
    // (nothing happens without one).
    void setFill() const;
    void setStroke() const;
    void set() const;

    // Equal in the same space with equal components.
    bool operator==(const UIColor&) const = default;

private:
    CGFloat red_;
    CGFloat green_;
    CGFloat blue_;
    CGFloat alpha_;
    ColorSpace space_ = ColorSpace::sRGB;
};

std::ostream& operator<<(std::ostream& out, const UIColor& color);
