/*
 * Makes colours from components, hex strings, hues or a bundle's Colors.json, and hands them out
 * as sRGB. A colour keeps its components in the space it was made in; cgColor() does the
 * conversion from Display P3, and getRed(), getHue(), setFill() and setStroke() all go through it.
 * Named colours come from a shared ColorCatalogs, which reads a bundle's catalogue at the first
 * lookup and parses its entries with make().
 */
#include "UIKit/UIColor.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIGraphics.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <ostream>
#include <string>

namespace {

// The result is a view into the caller's characters and must not outlive them.
std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The catalogues read so far in this process, by resource directory.
class ColorCatalogs {
public:
    std::optional<UIColor> color(const Foundation::Bundle& bundle, std::string_view name) {
        // Held during the read as well, so two threads asking for the same bundle parse its file
        // once. An empty catalogue from a missing or faulty file is kept too, so the file is not
        // tried again. The colour is returned as a copy, so nothing refers to the map after the
        // lock is released.
        const std::lock_guard lock(mutex_);
        const auto directory = bundle.resourcePath().string();
        auto found = catalogs_.find(directory);
        if (found == catalogs_.end()) found = catalogs_.emplace(directory, read(bundle)).first;
        const auto color = found->second.find(name);
        if (color == found->second.end()) return std::nullopt;
        return color->second;
    }

private:
    using Catalog = std::map<std::string, UIColor, std::less<>>;

    static Catalog read(const Foundation::Bundle& bundle) {
        const auto path = bundle.path("Colors", "json");
        if (!path) return {};
        Catalog catalog;
        try {
            std::ifstream file(*path);
            const auto document = nlohmann::json::parse(file);
            for (const auto& [name, entry] : document.items()) {
                // An entry is either a string such as "#FF8000", which is opaque, or an object
                // such as {"color": "#FF8000", "alpha": 0.5}, whose alpha may be left out.
                const bool plain = entry.is_string();
                const auto text =
                    plain ? entry.get<std::string>() : entry.at("color").get<std::string>();
                const double alpha = plain ? 1.0 : entry.value("alpha", 1.0);
                const auto color = UIColor::make(text, alpha);
                // Caught below like a parse error: one bad entry discards the whole catalogue,
                // including the colours already inserted.
                if (!color) throw std::runtime_error("\"" + name + "\" is not a colour: " + text);
                catalog.insert_or_assign(name, *color);
            }
        } catch (const std::exception& error) {
            Foundation::print("UIColor: the colour catalogue " + *path +
                              " cannot be read: " + error.what());
            return {};
        }
        return catalog;
    }

    std::mutex mutex_; // guards catalogs_
    std::map<std::string, Catalog, std::less<>> catalogs_;
};

// The sRGB (and Display P3) transfer function and its inverse, odd-extended below 0.
CGFloat toLinear(CGFloat encoded) {
    // The curve is applied to the magnitude and the sign put back, because std::pow of a negative
    // base with a fractional exponent is not a number. Such values do occur: cgColor() yields
    // negative components for strong Display P3 colours.
    const CGFloat magnitude = std::abs(encoded);
    const CGFloat linear =
        magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, encoded);
}

CGFloat toEncoded(CGFloat linear) {
    const CGFloat magnitude = std::abs(linear);
    const CGFloat encoded =
        magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055;
    return std::copysign(encoded, linear);
}

} // namespace

// The components are stored as given; cgColor() converts them when they are needed.
UIColor UIColor::displayP3(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    UIColor color(red, green, blue, alpha);
    color.space_ = ColorSpace::displayP3;
    return color;
}

CGColor UIColor::cgColor() const {
    if (space_ == ColorSpace::sRGB) return {red_, green_, blue_, alpha_};
    // Linear Display P3 to linear sRGB (both with the D65 white point).
    const CGFloat r = toLinear(red_);
    const CGFloat g = toLinear(green_);
    const CGFloat b = toLinear(blue_);
    // The matrix holds only for linear light, hence the decoding before and the encoding after.
    // Each row sums to about 1, so greys stay grey. Nothing is clamped: Display P3 red (1, 0, 0)
    // becomes about (1.093, -0.227, -0.150), which keeps it distinct from sRGB red.
    return {toEncoded(1.2249401 * r - 0.2249404 * g),
            toEncoded(-0.0420569 * r + 1.0420571 * g),
            toEncoded(-0.0196376 * r - 0.0786361 * g + 1.0982735 * b), alpha_};
}

std::optional<UIColor> UIColor::make(std::string_view hexString, CGFloat alpha) {
    std::string text(trimmed(hexString));
    // One case is enough for the prefix test and the c - 'A' arithmetic below.
    for (auto& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!text.empty() && text.front() == '#') text.erase(0, 1);
    // Counted without the '#' but with a "0X" prefix, which leaves four digits: "0xFFFF" gives red
    // 0, green 1, blue 1.
    if (text.size() != 6) return std::nullopt;

    std::string_view digits(text);
    if (digits.substr(0, 2) == "0X") digits.remove_prefix(2);
    std::uint64_t value = 0;
    for (const char c : digits) {
        // Scanning ends at the first character that is not a hex digit and keeps the value so far;
        // only a wrong length gives nullopt.
        if (!std::isxdigit(static_cast<unsigned char>(c))) break;
        const auto digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'A' + 10;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return UIColor(static_cast<CGFloat>((value >> 16) & 0xFF) / 255.0,
                   static_cast<CGFloat>((value >> 8) & 0xFF) / 255.0,
                   static_cast<CGFloat>(value & 0xFF) / 255.0, alpha);
}

std::optional<UIColor> UIColor::named(std::string_view name) {
    return named(name, *Foundation::Bundle::main());
}

std::optional<UIColor> UIColor::named(std::string_view name, const Foundation::Bundle& in) {
    return Foundation::Process::current().shared<ColorCatalogs>()->color(in, name);
}

UIColor UIColor::colorWithHue(CGFloat hue, CGFloat saturation, CGFloat brightness, CGFloat alpha) {
    // Hue is a turn, so whole turns drop out: 1.25 and -0.75 both become 0.25. That gives h = 1.5,
    // sector 1 and f = 0.5; at full saturation and brightness the result is (0.5, 1, 0).
    const CGFloat h = (hue - std::floor(hue)) * 6.0;
    const CGFloat sector = std::floor(h);
    const CGFloat f = h - sector;
    const CGFloat v = brightness;
    const CGFloat p = v * (1 - saturation);
    const CGFloat q = v * (1 - saturation * f);
    const CGFloat t = v * (1 - saturation * (1 - f));
    // A hue a hair below 0 can round to a full turn, making the sector 6; the remainder brings it
    // back to 0, red.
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

// Reports sRGB even for a Display P3 colour, so components may lie outside 0 to 1. Null pointers
// are skipped, and the result is always true.
bool UIColor::getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const {
    const auto c = cgColor();
    if (red) *red = c.red;
    if (green) *green = c.green;
    if (blue) *blue = c.blue;
    if (alpha) *alpha = alpha_;
    return true;
}

bool UIColor::getHue(CGFloat* hue, CGFloat* saturation, CGFloat* brightness, CGFloat* alpha) const {
    const auto c = cgColor();
    // These locals hide the members of the same names: the hue must come from the converted sRGB
    // values, not the stored ones.
    const CGFloat red_ = c.red;
    const CGFloat green_ = c.green;
    const CGFloat blue_ = c.blue;
    const CGFloat maximum = std::max({red_, green_, blue_});
    const CGFloat minimum = std::min({red_, green_, blue_});
    const CGFloat delta = maximum - minimum;
    CGFloat h = 0;
    // A grey has no largest component to measure from and keeps hue 0, which also avoids dividing
    // by zero. For (0.5, 1, 0), green is largest: 2 + (0 - 0.5) / 1 = 1.5, and a sixth of that is
    // 0.25.
    if (delta > 0) {
        if (maximum == red_) {
            h = (green_ - blue_) / delta;
        } else if (maximum == green_) {
            h = 2 + (blue_ - red_) / delta;
        } else {
            h = 4 + (red_ - green_) / delta;
        }
        h /= 6;
        // Reds that lean towards blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083,
        // which wraps to 0.917.
        if (h < 0) h += 1;
        // A red a hair below the wrap can round up to exactly 1; hue stays in [0, 1).
        if (h >= 1) h = 0;
    }
    if (hue) *hue = h;
    // Black would divide by zero. A negative minimum, possible after conversion from Display P3,
    // makes the saturation exceed 1.
    if (saturation) *saturation = maximum > 0 ? delta / maximum : 0;
    if (brightness) *brightness = maximum;
    if (alpha) *alpha = alpha_;
    return true;
}

void UIColor::setFill() const {
    // Without a current context the call does nothing; setStroke() behaves the same.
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
    // The prefix tells apart two colours that have equal numbers in different spaces.
    if (color.colorSpace() == UIColor::ColorSpace::displayP3) out << "P3";
    return out << "UIColor(" << color.red() << ", " << color.green() << ", " << color.blue() << ", "
               << color.alpha() << ")";
}
