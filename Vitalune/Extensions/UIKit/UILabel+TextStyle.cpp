/*
 * Restyles a label by building a fresh attributed string from its plain text, adding attributes to
 * the ranges found in it, and handing the result to the label in one step. The calls that style
 * pieces do not add up: setTextColor followed by setFont leaves only the font, so a colour and a
 * font together go through setAttributes. The fixed styles work on the label's own colour and font
 * instead.
 */
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

#include "UIKit/NSAttributedString.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"

#include <algorithm>

namespace {

using Key = NSAttributedString::Key;

std::optional<NSRange> firstOccurrence(std::string_view text, std::string_view piece) {
    // The search yields every range and the first is taken; front() must not be reached for an
    // empty list, hence the check before it.
    const auto found = ranges(text, piece);
    if (found.empty()) return std::nullopt;
    return found.front();
}

void applyFixedStyle(UILabel& label, std::string_view colorName, std::string_view fontName,
                     CGFloat size) {
    // Colour and font are independent: when one does not load, the label keeps its old one and
    // still gets the other.
    if (const auto color = UIColor::named(colorName)) label.setTextColor(*color);
    if (const auto font = UIFont::make(fontName, size)) label.setFont(*font);
}

} // namespace

void setParagraphStyle(UILabel& label, std::optional<TextStyle> style) {
    if (!style) {
        label.setAttributedText(nullptr);
        return;
    }
    const auto string = NSMutableAttributedString::make(label.text());
    // Alignment and line breaking are passed on because a paragraph style in the attributed text
    // takes the place of the label's own settings.
    applyLineHeight(*string, *style, label.textAlignment(), label.lineBreakMode());
    label.setAttributedText(string);
}

void setTextColor(UILabel& label, const UIColor& color, std::string_view forSubstring) {
    if (label.text().empty()) return;
    const auto string = NSMutableAttributedString::make(label.text());
    if (const auto range = firstOccurrence(string->string(), forSubstring))
        string->addAttribute(Key::foregroundColor, color, *range);
    // Set even when the piece was not found, which still drops the earlier attributes.
    label.setAttributedText(string);
}

void setFont(UILabel& label, const UIFont& font, const std::vector<std::string>& forSubstrings) {
    if (label.text().empty()) return;
    const auto string = NSMutableAttributedString::make(label.text());
    for (const auto& piece : forSubstrings) {
        // Pieces are styled in list order, so the shared part of two overlapping pieces ends up
        // with the same font whichever comes last.
        if (const auto range = firstOccurrence(string->string(), piece))
            string->addAttribute(Key::font, font, *range);
    }
    label.setAttributedText(string);
}

void setAttributes(UILabel& label, const std::vector<UIColor>& colors,
                   const std::vector<UIFont>& fonts,
                   const std::vector<std::string>& forSubstrings) {
    if (label.text().empty()) return;
    const auto string = NSMutableAttributedString::make(label.text());
    // Pieces that are not found keep an empty slot, so index i still matches colors[i] and
    // fonts[i]: if the second of three pieces is missing, the third still gets colors[2].
    std::vector<std::optional<NSRange>> found;
    for (const auto& piece : forSubstrings)
        found.push_back(firstOccurrence(string->string(), piece));
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!found[i]) continue;
        if (i < colors.size()) string->addAttribute(Key::foregroundColor, colors[i], *found[i]);
        if (i < fonts.size()) string->addAttribute(Key::font, fonts[i], *found[i]);
    }
    label.setAttributedText(string);
}

void applyPrimaryGrayRegular(UILabel& label) {
    applyFixedStyle(label, "primary_gray", "SFProDisplay-Regular", 15);
}

void applyPrimaryMediumGrayMedium(UILabel& label) {
    applyFixedStyle(label, "primary_medium_gray", "SFProDisplay-Medium", 13);
}

void applyPrimaryMediumBlackSemibold(UILabel& label) {
    applyFixedStyle(label, "primary_medium_black", "SFProDisplay-Semibold", 15);
}

void styleDarkTitleLabel(UILabel& label) {
    if (const auto color = UIColor::make("#293F53")) label.setTextColor(*color);
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 17)) label.setFont(*font);
    // The minimum scale counts only while this is on; 0.5 lets the 17-point font go down to 8.5.
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
}
