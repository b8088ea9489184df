#pragma once
// Giving attributed text, or pieces of it, a text style: its font, a paragraph style holding its
// line height, and a baseline offset of half the difference between that line height and the
// font's own, which centres the glyphs in the taller line. Each operation changes the string in
// place and returns it, so calls chain. Main thread.

#include "UIKit/NSAttributedString.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"

#include <optional>
#include <string_view>

// What `makeParagraphStyle` sets; everything left out stays as the style has it.
struct ParagraphStyleSettings {
    std::optional<CGFloat> lineSpacing = std::nullopt;
    // Both the minimum and the maximum line height.
    std::optional<CGFloat> lineHeight = std::nullopt;
    std::optional<CGFloat> firstLineHeadIndent = std::nullopt;
    std::optional<NSTextAlignment> alignment = std::nullopt;
    std::optional<NSLineBreakMode> lineBreakMode = std::nullopt;
    // The whole string when left out.
    std::optional<NSRange> range = std::nullopt;
};

// The style's font (when it loads) and line height, with the alignment and line-break mode, over
// the range (the whole string when left out).
NSMutableAttributedString& applyLineHeight(NSMutableAttributedString& string, TextStyle font,
                                           NSTextAlignment alignment,
                                           std::optional<NSLineBreakMode> lineBreakMode = {},
                                           bool isScaled = false,
                                           std::optional<NSRange> range = {});

// Sets the paragraph style over the range. When the first character already holds a mutable
// paragraph style, that very object is changed (so earlier settings stay, on every range that
// shares it); otherwise a new one is made. The line-break strategy becomes the standard one.
NSMutableAttributedString& makeParagraphStyle(NSMutableAttributedString& string,
                                              const ParagraphStyleSettings& settings);

// Styles every occurrence of `substring` (the whole string when left out), or only the last with
// `isLastOccurrenceOnly`: the style's fixed font and line height with the alignment, the colour
// (else the colour at the first character, if any) and the underline style when given.
NSMutableAttributedString&
applyParagraphStyle(NSMutableAttributedString& string, std::optional<std::string_view> substring,
                    std::optional<UIColor> color, TextStyle font, NSTextAlignment alignment,
                    std::optional<int> underlineStyle = {}, bool isLastOccurrenceOnly = false);
