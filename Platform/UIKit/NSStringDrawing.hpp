#pragma once
// Laying out, measuring and drawing attributed text with pango: the engine behind labels, text
// measuring and drawing. A layout is made for one string and one set of options and is then
// read-only; make and use it on the main thread. A process lays out the same text with the same
// options once: later layouts of it share the first.
//
// Lines: the text wraps at the box's width (at word boundaries, or at characters with
// character wrapping); each line is as tall as its paragraph style lets it be (see
// NSParagraphStyle) and lines are `lineSpacing` apart. Lines past `numberOfLines` or below the
// box's height are left out; with a truncating line-break mode the last line shown ends (or begins,
// or breaks in the middle) with an ellipsis, with clipping it is cut at the box's edge.
// Alignment, line breaking and the first-line indent come from the first paragraph's style (or
// `lineBreakMode` of the options); line heights and spacing from each line's own paragraph.
//
// Shrinking: with a minimum scale factor below 1, text that would be truncated is laid out with
// every font scaled down by the largest factor down to the minimum at which it fits (or the
// minimum, where nothing fits).
//
// Symbols: the private-use symbols of the app's font that texts hold are drawn as the icon font's
// glyph of the same meaning. A character no font draws shows as a missing-glyph box; the first
// time in a process, it is logged with the text and its owner.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/NSAttributedString.hpp"

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CGContext;
typedef struct _cairo cairo_t;

struct NSTextLayoutOptions {
    // A width or height at or above this is unbounded.
    static constexpr CGFloat unbounded = 1e7;

    // The box the text is laid out in, in points.
    CGSize size{unbounded, unbounded};
    // Lines shown at most; 0 for as many as the box holds.
    std::size_t numberOfLines = 0;
    // False: each paragraph is one line, however wide.
    bool wraps = true;
    // Replaces the paragraph styles' line-break mode (a label's own mode).
    std::optional<NSLineBreakMode> lineBreakMode;
    // What characters without an attribute of their own use: a label's font, text colour and
    // alignment. Without a font, the system font at 12 points; without a colour, black.
    std::optional<UIFont> font;
    std::optional<UIColor> textColor;
    std::optional<NSTextAlignment> alignment;
    // Smallest factor fonts may be scaled by to make the text fit (1: never scaled).
    CGFloat minimumScaleFactor = 1;
    // Who shows the text, named in the log of a character no font draws (asked only then).
    std::function<std::string()> owner;
};

class NSTextLayout {
public:
    struct Line {
        // The line's box relative to the layout's top-left: the line's full height, the glyphs'
        // horizontal extent (alignment included).
        CGRect frame;
        // Distance from the layout's top to the line's baseline.
        CGFloat baseline = 0;
        // The characters it shows (UTF-16); a truncated line covers the rest of its paragraph.
        NSRange range;
    };

    // A text longer than any box shows (5,000 characters, or 200 a line of a label with a number
    // of lines) is cut there with an ellipsis before it is laid out, so any text lays out in
    // bounded time; the lines' ranges are those of the text laid out.
    NSTextLayout(const NSAttributedString& string, const NSTextLayoutOptions& options);
    ~NSTextLayout();
    NSTextLayout(NSTextLayout&&) noexcept;
    NSTextLayout& operator=(NSTextLayout&&) noexcept;

    // Width of the widest line shown and height of the lines shown (with their spacing).
    [[nodiscard]] CGSize usedSize() const;
    [[nodiscard]] std::size_t numberOfLines() const;
    [[nodiscard]] const std::vector<Line>& lines() const;
    // True when text was left out, ellipsised or clipped.
    [[nodiscard]] bool isTruncated() const;
    // The factor the fonts were scaled by (1 unless shrinking was needed).
    [[nodiscard]] CGFloat actualScaleFactor() const;
    // The character under a point relative to the layout's top-left (the nearest line, the
    // nearest character in it); nothing for an empty layout.
    [[nodiscard]] std::optional<std::size_t> characterIndex(CGPoint at) const;
    // The same with the point's place across that character, from 0 at its leading edge towards
    // 1 at its trailing one: exactly 0 left of the line's first glyph and exactly 1 right of its
    // last, and strictly between for a point over a glyph.
    struct CharacterHit {
        std::size_t index = 0; // UTF-16 units
        CGFloat fraction = 0;
    };
    [[nodiscard]] std::optional<CharacterHit> characterHit(CGPoint at) const;
    // The characters of the text that no installed font draws, in the order they first appear.
    [[nodiscard]] const std::vector<char32_t>& missingCharacters() const;

    // Draws the lines with the layout's top-left at `origin` (in the context's user space). Lines
    // are aligned within the box's width, or within the widest line when the width is unbounded.
    // The context's alpha fades them as it fades fills and images.
    void draw(CGContext& context, CGPoint origin) const;
    // The same into a cairo context of any surface (a PDF page), in its user space.
    void draw(cairo_t* cairo, CGPoint origin) const;

private:
    struct Impl;
    class Cache;
    // The layout, shrunk as the options allow.
    [[nodiscard]] static std::shared_ptr<const Impl> makeImpl(const NSAttributedString& string,
                                                              const NSTextLayoutOptions& options);
    [[nodiscard]] static std::unique_ptr<Impl>
    layOut(const NSAttributedString& string, const NSTextLayoutOptions& options, CGFloat scale);
    // Shared with every layout made from the same text and options.
    std::shared_ptr<const Impl> impl_;
    // The text was longer than its box can show, and only what it can show was laid out.
    bool cut_ = false;
};

// Plain text measured and drawn with one set of attributes.
namespace NSString {

// UTF-16 code units in UTF-8 text.
[[nodiscard]] std::size_t length(std::string_view text);
// Positions between UTF-16 units and UTF-8 bytes of `text`. Past the end is the end.
[[nodiscard]] std::size_t utf16Offset(std::string_view text, std::size_t byteOffset);
[[nodiscard]] std::size_t byteOffset(std::string_view text, std::size_t utf16Offset);

[[nodiscard]] CGRect boundingRect(std::string_view text, CGSize with,
                                  NSStringDrawingOptions options,
                                  const NSAttributedString::Attributes& attributes);
void draw(std::string_view text, CGRect in, const NSAttributedString::Attributes& attributes);

} // namespace NSString
