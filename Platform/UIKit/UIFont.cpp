/*
 * Makes font values and maps weights to and from their names. The factories settle the size first,
 * then have the shared TextFonts registry resolve the face. Metrics are stored per point, so
 * resizing needs only a copy with a new size and no second lookup.
 */
#include "UIKit/UIFont.hpp"

#include "UIKit/detail/TextFonts.hpp"

#include <array>
#include <ostream>
#include <utility>

namespace {

// Searched both by name and by weight, so a new weight needs a row here; without one it prints as
// regular and its name is not parsed.
constexpr std::array<std::pair<UIFont::Weight, std::string_view>, 9> weightNames{{
    {UIFont::Weight::ultraLight, "ultraLight"},
    {UIFont::Weight::thin, "thin"},
    {UIFont::Weight::light, "light"},
    {UIFont::Weight::regular, "regular"},
    {UIFont::Weight::medium, "medium"},
    {UIFont::Weight::semibold, "semibold"},
    {UIFont::Weight::bold, "bold"},
    {UIFont::Weight::heavy, "heavy"},
    {UIFont::Weight::black, "black"},
}};

// Zero, negative and NaN sizes all fail the comparison and become 17; 0.5 stays 0.5.
CGFloat effectiveSize(CGFloat size) {
    return size > 0 ? size : UIFont::systemFontSize();
}

} // namespace

UIFont::UIFont(std::string fontName, std::string familyName, Weight weight, bool italic,
               CGFloat pointSize, const FaceMetrics& metrics)
    : fontName_(std::move(fontName)), familyName_(std::move(familyName)), weight_(weight),
      italic_(italic), pointSize_(effectiveSize(pointSize)), ascender_(metrics.ascender),
      descender_(metrics.descender), leading_(metrics.leading), capHeight_(metrics.capHeight),
      xHeight_(metrics.xHeight) {}

std::optional<UIFont> UIFont::make(std::string_view name, CGFloat size) {
    return detail::TextFonts::shared().font(name, effectiveSize(size));
}

UIFont UIFont::systemFont(CGFloat ofSize, Weight weight) {
    return detail::TextFonts::shared().systemFont(effectiveSize(ofSize), weight, false);
}

UIFont UIFont::boldSystemFont(CGFloat ofSize) {
    return systemFont(ofSize, Weight::bold);
}

UIFont UIFont::italicSystemFont(CGFloat ofSize) {
    return detail::TextFonts::shared().systemFont(effectiveSize(ofSize), Weight::regular, true);
}

UIFont UIFont::withSize(CGFloat size) const {
    UIFont copy = *this;
    copy.pointSize_ = effectiveSize(size);
    return copy;
}

// Sizes compare exactly, and the metrics are left out.
bool UIFont::operator==(const UIFont& other) const {
    return fontName_ == other.fontName_ && familyName_ == other.familyName_ &&
           weight_ == other.weight_ && italic_ == other.italic_ && pointSize_ == other.pointSize_;
}

std::optional<UIFont::Weight> fontWeight(std::string_view named) {
    for (const auto& [weight, name] : weightNames) {
        if (name == named) return weight;
    }
    return std::nullopt;
}

std::string_view fontWeightName(UIFont::Weight weight) {
    for (const auto& [candidate, name] : weightNames) {
        if (candidate == weight) return name;
    }
    // Reached only by a value outside the table, such as a cast integer.
    return "regular";
}

std::ostream& operator<<(std::ostream& out, const UIFont& font) {
    return out << "UIFont(" << font.fontName() << ", " << font.familyName() << " "
               << fontWeightName(font.weight()) << (font.isItalic() ? " italic" : "") << ", "
               << font.pointSize() << " pt)";
}
