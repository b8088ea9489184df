/*
 * Looks up each style's font and measures in one constant table, using the style's index as the
 * position. Scaling is applied on top of the table values at call time, with one factor for both
 * font size and line height so that they keep their proportion.
 */
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"

#include "Vitalune/Core/Device/Device.hpp"

#include "UIKit/UIScreen.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace {

struct Row {
    std::string_view fontName;
    std::string_view fontFile;
    CGFloat size;
    CGFloat lineHeight;
};

constexpr std::string_view medium = "SFProDisplay-Medium";
constexpr std::string_view mediumFile = "SF-Pro-Display-Medium.otf";
constexpr std::string_view bold = "SFProDisplay-Bold";
constexpr std::string_view boldFile = "SF-Pro-Display-Bold.otf";
constexpr std::string_view semibold = "SFProDisplay-Semibold";
constexpr std::string_view semiboldFile = "SF-Pro-Display-Semibold.otf";
constexpr std::string_view regular = "SFProDisplay-Regular";
constexpr std::string_view regularFile = "SF-Pro-Display-Regular.otf";

// The order must match TextStyle::Case, as nothing else ties a row to its style. semibold17 has
// index 5, so it reads the sixth row: size 17, line height 22.
constexpr std::array<Row, 13> rows{{
    {medium, mediumFile, 60, 60},
    {medium, mediumFile, 40, 40},
    {medium, mediumFile, 32, 32},
    {bold, boldFile, 28, 32},
    {semibold, semiboldFile, 20, 24},
    {semibold, semiboldFile, 17, 22},
    {semibold, semiboldFile, 15, 18},
    {semibold, semiboldFile, 14, 16},
    {regular, regularFile, 17, 22},
    {regular, regularFile, 15, 18},
    {medium, mediumFile, 13, 16},
    {regular, regularFile, 12, 14},
    {regular, regularFile, 16, 18},
}};

const Row& row(TextStyle style) {
    return rows[static_cast<std::size_t>(style.index())];
}

} // namespace

CGFloat screenScaleFactor() {
    const CGRect bounds = UIScreen::mainScreen()->bounds();
    // The smaller ratio keeps scaled text within both directions: a 320 by 568 screen gives
    // min(0.853, 0.700), about 0.70.
    return std::min(bounds.width() / designScreenWidth, bounds.height() / designScreenHeight);
}


std::string_view TextStyle::fontName() const {
    return row(*this).fontName;
}

std::string_view TextStyle::fontFile() const {
    return row(*this).fontFile;
}

CGFloat TextStyle::size() const {
    // Only the size changes on a compact layout; lineHeight() reads the row directly and stays 24.
    if (value_ == semibold20 && Device::isCompactLayout()) return 16;
    return row(*this).size;
}

std::optional<UIFont> TextStyle::font(bool isScaled) const {
    // Going through size() keeps the compact exception, which is then scaled too.
    const CGFloat points = isScaled ? size() * screenScaleFactor() : size();
    return UIFont::make(fontName(), points);
}

CGFloat TextStyle::lineHeight(bool isScaled) const {
    // At a factor of 0.7 a line height of 22 becomes 15.4.
    const CGFloat height = row(*this).lineHeight;
    return isScaled ? height * screenScaleFactor() : height;
}
