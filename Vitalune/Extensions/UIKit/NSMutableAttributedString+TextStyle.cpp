/*
 * Writes font, paragraph style and baseline offset as attributes over ranges of a string. Both
 * styling operations follow the same path: add the font, let makeParagraphStyle pin the line
 * height, then shift the baseline by half of what the line has over the font. One works on a
 * single range, the other on each match of a substring. The paragraph style is looked up at the
 * first character, whatever range is being styled.
 */
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"

#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"

#include <memory>

namespace {

using Key = NSAttributedString::Key;

// Adds the font when it loads and gives back the line height the baseline offset is reckoned
// against: the font's own, or 0 without a font.
CGFloat addFont(NSMutableAttributedString& string, const std::optional<UIFont>& font,
                NSRange range) {
    if (!font) return 0;
    string.addAttribute(Key::font, *font, range);
    return font->lineHeight();
}

} // namespace

NSMutableAttributedString& applyLineHeight(NSMutableAttributedString& string, TextStyle font,
                                           NSTextAlignment alignment,
                                           std::optional<NSLineBreakMode> lineBreakMode,
                                           bool isScaled, std::optional<NSRange> range) {
    const NSRange target = range.value_or(NSRange{0, string.length()});
    // The same isScaled must go to the line height and to the font, or the baseline offset would
    // subtract measures of different scales.
    const CGFloat lineHeight = font.lineHeight(isScaled);
    const CGFloat fontLineHeight = addFont(string, font.font(isScaled), target);
    makeParagraphStyle(string, {.lineHeight = lineHeight,
                                .alignment = alignment,
                                .lineBreakMode = lineBreakMode,
                                .range = target});
    // A line height of 22 over a font line height of 20 raises the text by 1 point.
    string.addAttribute(Key::baselineOffset, (lineHeight - fontLineHeight) / 2, target);
    return string;
}

NSMutableAttributedString& makeParagraphStyle(NSMutableAttributedString& string,
                                              const ParagraphStyleSettings& settings) {
    const NSRange target = settings.range.value_or(NSRange{0, string.length()});
    std::shared_ptr<NSMutableParagraphStyle> style;
    // An empty string has no character 0 to read attributes from.
    if (string.length() > 0) {
        const auto existing =
            string.attribute<std::shared_ptr<NSParagraphStyle>>(Key::paragraphStyle, 0);
        // The cast fails for an immutable paragraph style; a new one then takes its place over the
        // range and the old settings are not copied.
        if (existing) style = std::dynamic_pointer_cast<NSMutableParagraphStyle>(*existing);
    }
    if (!style) style = NSMutableParagraphStyle::make();

    style->setLineBreakStrategy(NSLineBreakStrategy::standard);
    if (settings.lineBreakMode) style->setLineBreakMode(*settings.lineBreakMode);
    if (settings.lineSpacing) style->setLineSpacing(*settings.lineSpacing);
    // Equal minimum and maximum make the line exactly this tall, whatever the font asks for.
    if (settings.lineHeight) {
        style->setMinimumLineHeight(*settings.lineHeight);
        style->setMaximumLineHeight(*settings.lineHeight);
    }
    if (settings.firstLineHeadIndent) style->setFirstLineHeadIndent(*settings.firstLineHeadIndent);
    if (settings.alignment) style->setAlignment(*settings.alignment);
    string.addAttribute(Key::paragraphStyle, std::shared_ptr<NSParagraphStyle>(style), target);
    return string;
}

NSMutableAttributedString&
applyParagraphStyle(NSMutableAttributedString& string, std::optional<std::string_view> substring,
                    std::optional<UIColor> color, TextStyle font, NSTextAlignment alignment,
                    std::optional<int> underlineStyle, bool isLastOccurrenceOnly) {
    // This copy must outlive `sought`, which may be a view into it.
    const std::string whole = string.string();
    const std::string_view sought = substring.value_or(std::string_view(whole));
    // A colour neither given nor found here stays empty, and the loop then leaves the colours as
    // they are.
    if (!color && string.length() > 0) color = string.attribute<UIColor>(Key::foregroundColor, 0);

    // Matches come in reading order, so erasing all but the final element keeps the last
    // occurrence: of three, the first two go. An empty text or substring has no matches, and the
    // string is returned unchanged.
    auto found = ranges(whole, sought);
    if (isLastOccurrenceOnly && found.size() > 1) found.erase(found.begin(), found.end() - 1);

    const CGFloat lineHeight = font.lineHeight(false);
    for (const NSRange& range : found) {
        const CGFloat fontLineHeight = addFont(string, font.font(false), range);
        // Each pass looks at the first character again, so matches share one style object when a
        // mutable one sits there and otherwise get their own.
        makeParagraphStyle(string,
                           {.lineHeight = lineHeight, .alignment = alignment, .range = range});
        string.addAttribute(Key::baselineOffset, (lineHeight - fontLineHeight) / 2, range);
        if (color) string.addAttribute(Key::foregroundColor, *color, range);
        if (underlineStyle) string.addAttribute(Key::underlineStyle, *underlineStyle, range);
    }
    return string;
}
