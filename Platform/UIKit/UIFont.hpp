#pragma once
// A font: an installed face (family, weight, slant) at a point size, with its metrics. Value type,
// cheap to copy; made and measured on the main thread (fonts are resolved through the process's
// font registry).
//
// Resource names ("SFProDisplay-Semibold") are resolved through the font map of the main bundle,
// the JSON object in <resources>/Fonts.json, e.g.
//     { "SFProDisplay-Semibold": { "family": "Inter Display", "weight": "semibold" } }
// ("weight" is one of the Weight names below, "regular" when left out; "italic" is false when left
// out). The map is read once per process, at the first font asked for. A name the map lacks, or
// whose family is not installed, gives no font. The system font is the first installed of Inter
// and DejaVu Sans.
//
// Metrics are in points and scale linearly with the size (glyph metrics are not hinted).

#include "CoreGraphics/CGGeometry.hpp"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

class UIFont {
public:
    enum class Weight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

    // `UIFont(name:size:)`: the font of a resource name; nothing when the name is not mapped or its
    // family is not installed. A size of 0 or less is the system's default size, 17.
    [[nodiscard]] static std::optional<UIFont> make(std::string_view name, CGFloat size);
    [[nodiscard]] static UIFont systemFont(CGFloat ofSize, Weight weight = Weight::regular);
    [[nodiscard]] static UIFont boldSystemFont(CGFloat ofSize);
    [[nodiscard]] static UIFont italicSystemFont(CGFloat ofSize);
    // The size of the system's body text.
    [[nodiscard]] static CGFloat systemFontSize() { return 17; }

    // The same face at another size.
    [[nodiscard]] UIFont withSize(CGFloat size) const;

    // The name it was made with ("SFProDisplay-Medium", or ".SystemFont-<weight>").
    [[nodiscard]] const std::string& fontName() const { return fontName_; }
    // The installed family it draws with ("Inter Display").
    [[nodiscard]] const std::string& familyName() const { return familyName_; }
    [[nodiscard]] Weight weight() const { return weight_; }
    [[nodiscard]] bool isItalic() const { return italic_; }
    [[nodiscard]] CGFloat pointSize() const { return pointSize_; }

    // Distance from the baseline to the top of the tallest glyphs (positive).
    [[nodiscard]] CGFloat ascender() const { return ascender_ * pointSize_; }
    // Distance from the baseline to the bottom of the lowest glyphs (negative).
    [[nodiscard]] CGFloat descender() const { return descender_ * pointSize_; }
    // Extra space the face asks for between lines (0 or more).
    [[nodiscard]] CGFloat leading() const { return leading_ * pointSize_; }
    // The font's own line height: ascender - descender + leading.
    [[nodiscard]] CGFloat lineHeight() const { return ascender() - descender() + leading(); }
    [[nodiscard]] CGFloat capHeight() const { return capHeight_ * pointSize_; }
    [[nodiscard]] CGFloat xHeight() const { return xHeight_ * pointSize_; }

    // Same name, face and size.
    bool operator==(const UIFont& other) const;

    // Metrics of a face at 1 point; filled in by the font registry.
    struct FaceMetrics {
        CGFloat ascender = 0;
        CGFloat descender = 0;
        CGFloat leading = 0;
        CGFloat capHeight = 0;
        CGFloat xHeight = 0;
    };
    // What the registry resolved a name to. Used by the registry and the text layout only.
    UIFont(std::string fontName, std::string familyName, Weight weight, bool italic,
           CGFloat pointSize, const FaceMetrics& metrics);

private:
    std::string fontName_;
    std::string familyName_;
    Weight weight_ = Weight::regular;
    bool italic_ = false;
    CGFloat pointSize_ = 0;
    CGFloat ascender_ = 0;
    CGFloat descender_ = 0;
    CGFloat leading_ = 0;
    CGFloat capHeight_ = 0;
    CGFloat xHeight_ = 0;
};

// Weights by the names the font map spells them with ("semibold"); nothing for an unknown name.
[[nodiscard]] std::optional<UIFont::Weight> fontWeight(std::string_view named);
[[nodiscard]] std::string_view fontWeightName(UIFont::Weight weight);

std::ostream& operator<<(std::ostream& out, const UIFont& font);
