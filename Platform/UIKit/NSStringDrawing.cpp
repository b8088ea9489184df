/*
 * Lays out attributed strings with Pango and draws them with cairo, behind NSTextLayout, the
 * drawing methods of NSAttributedString and the NSString functions. Constructing an NSTextLayout
 * cuts an overlong string, looks in a process-wide cache for a layout made from equal input and,
 * on a miss, has makeImpl run layOut at full size and then at smaller font scales if the text does
 * not fit. Line heights and baselines are worked out here from font metrics and paragraph styles,
 * so drawing and hit testing place lines by these numbers and not by Pango's vertical positions.
 * Pango counts UTF-8 bytes while attributed strings count UTF-16 units, so positions are converted
 * wherever the two meet.
 */
#include "UIKit/NSStringDrawing.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/detail/TextFonts.hpp"
#include "UIKit/detail/TextUTF16.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Key = NSAttributedString::Key;
using Attributes = NSAttributedString::Attributes;

// Drops one reference. A LayoutPtr takes over the reference pango_layout_new returns, so no extra
// g_object_ref is needed when one is made.
struct GObjectDeleter {
    void operator()(gpointer object) const noexcept { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

// Comparisons of laid-out extents allow for rounding in pango units.
constexpr CGFloat tolerance = 1e-3;

// PANGO_SCALE is 1024, so 2560 units are 2.5 points.
CGFloat points(int pangoUnits) {
    return static_cast<CGFloat>(pangoUnits) / PANGO_SCALE;
}

// Rounds to the nearest unit instead of cutting the fraction off: 0.7 points are 716.8 units and
// become 717.
int pangoUnits(CGFloat points) {
    return static_cast<int>(std::lround(points * PANGO_SCALE));
}

// Clamps before scaling, because a component outside 0 to 1 would not fit in 16 bits: 1.2 gives
// 65535, 0.5 gives 32768 and -0.1 gives 0.
guint16 channel(CGFloat component) {
    return static_cast<guint16>(std::lround(std::clamp(component, 0.0, 1.0) * 65535));
}

// Pango reads an alpha of 0 as "opaque", so a clear colour keeps the faintest alpha it has.
guint16 alphaChannel(CGFloat alpha) {
    return std::max<guint16>(1, channel(alpha));
}

// Null both when the key is absent and when its value holds another type, so the caller falls back
// to its default in either case. The pointer leads into `attributes` and lasts no longer than that
// map's entry.
template <class T> const T* find(const Attributes& attributes, const Key& key) {
    const auto found = attributes.find(key);
    if (found == attributes.end()) return nullptr;
    return std::get_if<T>(&found->second);
}

// Testing single bytes is enough in UTF-8: every byte of a longer sequence is 0x80 or above, so
// neither value can turn up inside a character.
bool isParagraphBreak(char c) {
    return c == '\n' || c == '\r';
}

bool isTruncating(NSLineBreakMode mode) {
    return mode == NSLineBreakMode::byTruncatingHead || mode == NSLineBreakMode::byTruncatingTail ||
           mode == NSLineBreakMode::byTruncatingMiddle;
}

// Clipping gives NONE as the wrapping modes do. layOut relies on that: the last line then stays
// whole and is cut by the clip rectangle when it is drawn.
PangoEllipsizeMode ellipsizeMode(NSLineBreakMode mode) {
    switch (mode) {
    case NSLineBreakMode::byTruncatingHead:
        return PANGO_ELLIPSIZE_START;
    case NSLineBreakMode::byTruncatingMiddle:
        return PANGO_ELLIPSIZE_MIDDLE;
    case NSLineBreakMode::byTruncatingTail:
        return PANGO_ELLIPSIZE_END;
    default:
        return PANGO_ELLIPSIZE_NONE;
    }
}

// Settles the values that hold for a whole layout, from the options and the paragraph style at the
// string's first character. Styles further on do not change the alignment, break mode or indent;
// measureLine still reads their line heights and spacing line by line.
class TextSettings {
public:
    TextSettings(const NSAttributedString& string, const NSTextLayoutOptions& options)
        : options_(options), defaultFont_(options.font ? *options.font : UIFont::systemFont(12)) {
        // An empty string has no position 0 to read a style from.
        if (string.length() > 0) {
            const auto style =
                string.attribute<std::shared_ptr<NSParagraphStyle>>(Key::paragraphStyle, 0);
            if (style && *style) firstStyle_ = *style;
        }
    }

    [[nodiscard]] const NSTextLayoutOptions& options() const { return options_; }
    [[nodiscard]] const UIFont& defaultFont() const { return defaultFont_; }
    // The options win over the style here, whereas alignment() lets the style win over the
    // options. Swapping either order changes which setting a text with both obeys.
    [[nodiscard]] NSLineBreakMode lineBreakMode() const {
        if (options_.lineBreakMode) return *options_.lineBreakMode;
        return firstStyle_ ? firstStyle_->lineBreakMode() : NSLineBreakMode::byWordWrapping;
    }
    // A style decides even when its alignment is natural, so the options' alignment counts only
    // for text whose first character has no style.
    [[nodiscard]] NSTextAlignment alignment() const {
        if (firstStyle_) return firstStyle_->alignment();
        return options_.alignment.value_or(NSTextAlignment::natural);
    }
    [[nodiscard]] CGFloat firstLineHeadIndent() const {
        return firstStyle_ ? firstStyle_->firstLineHeadIndent() : 0;
    }
    [[nodiscard]] bool hasBoundedWidth() const {
        return options_.size.width < NSTextLayoutOptions::unbounded;
    }
    [[nodiscard]] bool hasBoundedHeight() const {
        return options_.size.height < NSTextLayoutOptions::unbounded;
    }

private:
    // Held by reference, so the options must outlive this object; layOut keeps its changed copy in
    // a local for that reason.
    const NSTextLayoutOptions& options_;
    UIFont defaultFont_;
    std::shared_ptr<NSParagraphStyle> firstStyle_;
};

// Colours the bytes from `begin` up to but not including `end`. Pango keeps colour and alpha as
// separate attributes, so each call inserts two with the same range. The list owns an attribute
// once it is inserted, so nothing is freed here.
void addColor(PangoAttrList* list, const UIColor& uiColor, bool background, guint begin,
              guint end) {
    const auto color = uiColor.cgColor();
    const auto put = [&](PangoAttribute* attribute) {
        attribute->start_index = begin;
        attribute->end_index = end;
        pango_attr_list_insert(list, attribute);
    };
    if (background) {
        put(pango_attr_background_new(channel(color.red), channel(color.green),
                                      channel(color.blue)));
        put(pango_attr_background_alpha_new(alphaChannel(color.alpha)));
        return;
    }
    put(pango_attr_foreground_new(channel(color.red), channel(color.green),
                                  channel(color.blue)));
    put(pango_attr_foreground_alpha_new(alphaChannel(color.alpha)));
}

// The symbols of the app's font: private-use characters that its texts hold and that our fonts
// draw as the icon font's glyph of the same meaning.
struct SymbolIcon {
    char32_t character;
    const char* iconName;
};
// An entry's character must take four bytes in UTF-8, since withSymbolIcons swaps it for three
// icon bytes and one space and steps on by four.
constexpr SymbolIcon symbolIcons[] = {
    {0x100175, "warning"}, // a warning sign
    {0x1001FF, "info"},    // a circled "i"
};

// A symbol's character stays in the text; only the drawn layout shows the icon in its place, in
// the icon font at the text's size and colour. Each symbol (four bytes of UTF-8) becomes the
// icon's character (three bytes, the icon font's characters being in the Basic Multilingual
// Plane) and one padding byte drawn at a hundredth of its size, so byte offsets into the text stay
// those of the string.
struct SymbolsShown {
    std::string text;
    // Grouped by symbol in table order, so the offsets need not rise from one entry to the next.
    std::vector<std::size_t> icons; // where each icon's three bytes begin
};

// The lead byte carries the top bits and each following byte six more; the last of them is added
// after the branches, being the same for each length. 0x100175 becomes F4 80 85 B5.
std::string utf8(char32_t character) {
    std::string bytes;
    if (character < 0x800) {
        bytes += static_cast<char>(0xC0 | (character >> 6));
    } else if (character < 0x10000) {
        bytes += static_cast<char>(0xE0 | (character >> 12));
        bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (character >> 18));
        bytes += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    }
    bytes += static_cast<char>(0x80 | (character & 0x3F));
    return bytes;
}

// Takes the text by value and edits that copy, so the attributed string keeps its symbols. A
// symbol stays as it is when the icon font has no character for its name.
SymbolsShown withSymbolIcons(std::string text) {
    SymbolsShown shown;
    for (const auto& [character, iconName] : symbolIcons) {
        const std::string symbol = utf8(character);
        if (text.find(symbol) == std::string::npos) continue;
        const auto icon = detail::TextFonts::shared().iconCharacter(iconName);
        if (!icon) continue;
        const std::string glyph = utf8(*icon);
        // Three bytes and the space make up the symbol's four. An icon of any other length would
        // shift the bytes behind it and put later attributes and line ranges on the wrong
        // characters.
        if (glyph.size() != 3) continue;
        // The replacement is as long as the symbol, so `at + 4` is the first byte after it and
        // offsets already recorded stay right.
        for (auto at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 4)) {
            text.replace(at, symbol.size(), glyph + " ");
            shown.icons.push_back(at);
        }
    }
    shown.text = std::move(text);
    return shown;
}

// A pango layout of the whole string, with its attributes and the layout-wide settings.
LayoutPtr makeLayout(const NSAttributedString& string, const TextSettings& settings, CGFloat scale,
                     bool firstLineIndented) {
    LayoutPtr layout(pango_layout_new(detail::TextFonts::shared().context()));
    // Pango gets the text with icons, while the ranges below are computed from the original
    // string. That works only because both have the same byte length.
    const auto shown = withSymbolIcons(string.string());
    pango_layout_set_text(layout.get(), shown.text.c_str(), static_cast<int>(shown.text.size()));

    PangoAttrList* list = pango_attr_list_new();
    string.enumerateAttributes({0, string.length()}, [&](const Attributes& attributes,
                                                         NSRange range) {
        // Runs are given in UTF-16 units and Pango wants bytes: in "éa" the "a" is at position 1
        // but at byte 2.
        const auto begin = static_cast<guint>(string.byteOffset(range.location));
        const auto end = static_cast<guint>(string.byteOffset(range.upperBound()));
        const auto put = [&](PangoAttribute* attribute) {
            attribute->start_index = begin;
            attribute->end_index = end;
            pango_attr_list_insert(list, attribute);
        };
        // The font scale enters through the description, so a shrunken layout differs from the
        // full-size one in its glyphs and not only when it is drawn.
        const UIFont* font = find<UIFont>(attributes, Key::font);
        const auto description =
            detail::TextFonts::description(font ? *font : settings.defaultFont(), scale);
        put(pango_attr_font_desc_new(description.get()));

        const UIColor* color = find<UIColor>(attributes, Key::foregroundColor);
        // The run's own colour comes first, then the options' text colour, then opaque black.
        addColor(list, color ? *color : settings.options().textColor.value_or(UIColor(0, 0, 0, 1)),
                 false, begin, end);
        if (const auto* background = find<UIColor>(attributes, Key::backgroundColor))
            addColor(list, *background, true, begin, end);

        // A style of 0 means no underline, even when an underline colour is set. A non-zero value
        // other than double_ draws a single line.
        if (const int* underline = find<int>(attributes, Key::underlineStyle);
            underline && *underline) {
            put(pango_attr_underline_new(*underline == NSUnderlineStyle::double_
                                             ? PANGO_UNDERLINE_DOUBLE
                                             : PANGO_UNDERLINE_SINGLE));
            if (const auto* underlineColor = find<UIColor>(attributes, Key::underlineColor))
                put(pango_attr_underline_color_new(channel(underlineColor->red()),
                                                   channel(underlineColor->green()),
                                                   channel(underlineColor->blue())));
        }
        if (const int* strike = find<int>(attributes, Key::strikethroughStyle); strike && *strike) {
            put(pango_attr_strikethrough_new(TRUE));
            if (const auto* strikeColor = find<UIColor>(attributes, Key::strikethroughColor))
                put(pango_attr_strikethrough_color_new(channel(strikeColor->red()),
                                                       channel(strikeColor->green()),
                                                       channel(strikeColor->blue())));
        }
        if (const auto* kern = find<CGFloat>(attributes, Key::kern); kern && *kern != 0)
            put(pango_attr_letter_spacing_new(pangoUnits(*kern)));
        if (const auto* offset = find<CGFloat>(attributes, Key::baselineOffset);
            offset && *offset != 0)
            put(pango_attr_rise_new(pangoUnits(*offset)));
    });
    // Added after the runs' fonts so that the family replaces theirs for the icon's three bytes,
    // while size and colour still come from the run. The fourth byte, the space, is shrunk so that
    // it leaves no visible gap.
    for (const auto icon : shown.icons) {
        PangoAttribute* family = pango_attr_family_new(detail::TextFonts::iconFamily);
        family->start_index = static_cast<guint>(icon);
        family->end_index = static_cast<guint>(icon + 3);
        pango_attr_list_insert(list, family);
        PangoAttribute* hidden = pango_attr_scale_new(0.01);
        hidden->start_index = static_cast<guint>(icon + 3);
        hidden->end_index = static_cast<guint>(icon + 4);
        pango_attr_list_insert(list, hidden);
    }
    pango_layout_set_attributes(layout.get(), list);
    // The layout holds its own reference to the list, so this gives up only the one from
    // pango_attr_list_new.
    pango_attr_list_unref(list);

    const auto& options = settings.options();
    const NSLineBreakMode mode = settings.lineBreakMode();
    // Wrapping by word still breaks inside a word that is wider than the whole line, so a long
    // word does not run out of the box.
    pango_layout_set_wrap(layout.get(), mode == NSLineBreakMode::byCharWrapping
                                            ? PANGO_WRAP_CHAR
                                            : PANGO_WRAP_WORD_CHAR);
    // A width of -1 turns wrapping off, so lines end only at paragraph breaks. Ellipsizing needs a
    // width as well, which is why layOut keeps `wraps` on for the truncating modes.
    pango_layout_set_width(layout.get(), options.wraps && settings.hasBoundedWidth()
                                             ? pangoUnits(options.size.width)
                                             : -1);
    // Pango indents the first line of each paragraph. A layout that begins in the middle of one
    // must leave the indent out, or its line would be shifted.
    if (firstLineIndented)
        pango_layout_set_indent(layout.get(), pangoUnits(settings.firstLineHeadIndent()));
    switch (settings.alignment()) {
    case NSTextAlignment::center:
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
        break;
    case NSTextAlignment::right:
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT);
        break;
    case NSTextAlignment::justified:
        pango_layout_set_justify(layout.get(), TRUE);
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
        break;
    // Natural alignment is handled as left.
    default:
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
        break;
    }
    return layout;
}

// One line as laid out by Pango but with the height worked out by measureLine. The bytes count
// from the start of the layout's text; for a last line laid out again, layOut rewrites them to
// count from the start of the whole string.
struct LineMetrics {
    CGFloat x = 0;
    CGFloat width = 0;
    CGFloat height = 0;
    CGFloat baseline = 0; // from the line's top
    int startByte = 0;
    int lengthBytes = 0;
    // The space below this line. It is used only when another line follows, so the last line's
    // does not count towards the text's height.
    CGFloat spacingAfter = 0;
};

// The line's height and baseline under its paragraph's style.
LineMetrics measureLine(PangoLayoutIter* iter, const NSAttributedString& string,
                        std::size_t byteBase, const TextSettings& settings, CGFloat scale) {
    // `string` must hold the layout's text starting at `byteBase`, as fonts and styles are looked
    // up in it by the line's start.
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    LineMetrics metrics;
    metrics.x = points(logical.x);
    metrics.width = points(logical.width);
    metrics.startByte = line->start_index;
    metrics.lengthBytes = line->length;

    CGFloat ascent = 0;
    CGFloat descent = 0;
    // Ascent and descent are each the greatest of any run and may come from different fonts. Runs
    // of 12 up and 4 down and of 10 up and 6 down make a line of 18. Fonts that Pango substitutes
    // for missing characters are among the runs and can raise the line.
    for (GSList* item = line->runs; item; item = item->next) {
        const auto* run = static_cast<PangoGlyphItem*>(item->data);
        PangoFontMetrics* fontMetrics = pango_font_get_metrics(run->item->analysis.font, nullptr);
        const CGFloat runAscent = points(pango_font_metrics_get_ascent(fontMetrics));
        const CGFloat runHeight = points(pango_font_metrics_get_height(fontMetrics));
        pango_font_metrics_unref(fontMetrics);
        ascent = std::max(ascent, runAscent);
        descent = std::max(descent, runHeight - runAscent);
    }
    const std::size_t position =
        string.utf16Offset(byteBase + static_cast<std::size_t>(line->start_index));
    // A line without runs is empty, such as the one between two paragraph breaks, and has no
    // glyphs to measure. It takes the height of the font set at its position. After a closing
    // break the position equals the length, so the last character is used: in "a\n" the second
    // line starts at 2 and reads position 1.
    if (!line->runs) {
        const std::size_t at = position < string.length() ? position
                               : string.length() > 0      ? string.length() - 1
                                                          : 0;
        const auto font =
            string.length() > 0 ? string.attribute<UIFont>(Key::font, at) : std::optional<UIFont>{};
        // The attribute holds the unscaled font, whereas the runs above come with their fonts
        // already scaled, so the scale is applied here to keep empty lines in proportion.
        const UIFont used =
            (font ? *font : settings.defaultFont())
                .withSize((font ? *font : settings.defaultFont()).pointSize() * scale);
        ascent = used.ascender();
        descent = used.lineHeight() - used.ascender();
    }

    CGFloat height = ascent + descent;
    if (string.length() > 0) {
        // Clamped for the same empty line after a closing break, which then follows the style of
        // the last character.
        const std::size_t at = std::min(position, string.length() - 1);
        const auto style =
            string.attribute<std::shared_ptr<NSParagraphStyle>>(Key::paragraphStyle, at);
        if (style && *style) {
            // The order matters: the multiple first, then the minimum, then the maximum, which
            // wins if the two bounds conflict. A height of 20 with a multiple of 1.5 and a maximum
            // of 24 goes to 30 and back to 24.
            if ((*style)->lineHeightMultiple() > 0) height *= (*style)->lineHeightMultiple();
            if ((*style)->minimumLineHeight() > 0)
                height = std::max(height, (*style)->minimumLineHeight());
            if ((*style)->maximumLineHeight() > 0)
                height = std::min(height, (*style)->maximumLineHeight());
            metrics.spacingAfter = (*style)->lineSpacing();
        }
    }
    metrics.height = height;
    // Measured from the bottom, so height added or taken away changes the space above the text.
    // With a descent of 5, a line raised from 20 to 30 moves its baseline from 15 to 25.
    metrics.baseline = height - descent;
    return metrics;
}

std::vector<LineMetrics> measureLines(PangoLayout* layout, const NSAttributedString& string,
                                      std::size_t byteBase, const TextSettings& settings,
                                      CGFloat scale) {
    std::vector<LineMetrics> lines;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    // The body runs before the first step, since a new iterator already stands on the first line.
    do {
        lines.push_back(measureLine(iter, string, byteBase, settings, scale));
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return lines;
}

// The characters pango found no font for, each once.
std::vector<char32_t> charactersWithoutGlyph(PangoLayout* layout) {
    std::vector<char32_t> missing;
    // The count spares the common case, where nothing is missing, the walk over every glyph.
    if (pango_layout_get_unknown_glyphs_count(layout) == 0) return missing;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        // Pango gives a null run at the end of each line. Inside do-while, `continue` goes to the
        // condition, so the iterator still moves on.
        if (!run) continue;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyph glyph = run->glyphs->glyphs[i].glyph;
            if (!(glyph & PANGO_GLYPH_UNKNOWN_FLAG)) continue;
            // For a character without a font Pango stores its code point with the flag added in
            // place of a glyph number, so clearing the flag gives the character back.
            const auto character = static_cast<char32_t>(glyph & ~PANGO_GLYPH_UNKNOWN_FLAG);
            if (std::find(missing.begin(), missing.end(), character) == missing.end())
                missing.push_back(character);
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return missing;
}

// Logs each character no font draws the first time this process meets it.
void reportMissing(const std::vector<char32_t>& missing, const NSAttributedString& string,
                   const NSTextLayoutOptions& options) {
    for (const char32_t character : missing) {
        if (!detail::TextFonts::shared().isFirstReportOfMissing(character)) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
        // The owner is asked for only once there is something to log, so building its description
        // costs nothing for other texts.
        const std::string owner = options.owner ? options.owner() : "a text";
        Foundation::print(std::string("Text: no font draws ") + code + " in \"" + string.string() +
                          "\" of " + owner);
    }
}

// Everything a layout is made from (the text, its attributes and the options but the owner), as
// bytes: two layouts made from equal keys are the same.
class LayoutKey {
public:
    // An option that changes the layout must be added here when it is introduced, or texts that
    // differ only in it would share one cached layout. The owner is left out because it appears in
    // log messages only.
    LayoutKey(const NSAttributedString& string, const NSTextLayoutOptions& options) {
        add(string.string());
        for (const auto& run : string.runs()) {
            add(run.length);
            add(run.attributes.size());
            for (const auto& [key, value] : run.attributes) {
                add(key.rawValue);
                // The index of the type goes in before the value, so equal bytes held as different
                // types give different keys.
                add(value.index());
                std::visit([this](const auto& v) { add(v); }, value);
            }
        }
        add(options.size.width);
        add(options.size.height);
        add(options.numberOfLines);
        add(options.wraps);
        add(options.lineBreakMode);
        add(options.font);
        add(options.textColor);
        add(options.alignment);
        add(options.minimumScaleFactor);
    }
    [[nodiscard]] const std::string& bytes() const { return bytes_; }

private:
    template <class T>
        requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
    void add(T value) {
        // Raw memory, which is fine for keys that stay within one process. Values that are equal
        // but stored differently, such as 0.0 and -0.0, only cost a second layout.
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // The length goes first so that neighbouring strings cannot run together: "ab" then "c"
    // differs from "a" then "bc".
    void add(const std::string& text) {
        add(text.size());
        bytes_ += text;
    }
    void add(const UIFont& font) {
        add(font.fontName());
        add(font.familyName());
        add(font.weight());
        add(font.isItalic());
        add(font.pointSize());
    }
    void add(const UIColor& color) {
        add(color.red());
        add(color.green());
        add(color.blue());
        add(color.alpha());
    }
    // Writes out the settings and not the address. A mutable style can change after a layout was
    // made from it, and an address would then still find the old layout.
    void add(const std::shared_ptr<NSParagraphStyle>& style) {
        add(style != nullptr);
        if (!style) return;
        add(style->alignment());
        add(style->lineBreakMode());
        add(style->lineBreakStrategy());
        add(style->lineSpacing());
        add(style->minimumLineHeight());
        add(style->maximumLineHeight());
        add(style->lineHeightMultiple());
        add(style->firstLineHeadIndent());
    }
    // The flag keeps an option that is not set apart from one set to a default-looking value, such
    // as 0.
    template <class T> void add(const std::optional<T>& value) {
        add(value.has_value());
        if (value) add(*value);
    }

    std::string bytes_;
};

// What a text is cut to before it is laid out, so that any text lays out in bounded time: no
// screen shows more than this many characters (UTF-16 units) in one text, and no line of a
// label more than `charactersPerLine`. A longer text ends in an ellipsis where it is cut.
constexpr std::size_t laidOutLength = 5000;
// A label of 3 lines is cut at 600 units; from 25 lines on, the limit for the whole text is the
// smaller one.
constexpr std::size_t charactersPerLine = 200;

// The start of the character at or before `byte` (never inside a UTF-8 sequence).
std::size_t characterStart(const std::string& text, std::size_t byte) {
    // Bytes of the form 10xxxxxx continue a character, so it steps back until it meets one that
    // starts a character. An offset at the end of the text is left alone.
    while (byte > 0 && byte < text.size() && (static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80)
        --byte;
    return byte;
}

// `string` cut to what its box can show, with "…" where the text was cut (at its start for a
// label that truncates its head, in its middle for one that truncates there); none when it is
// short enough to be laid out whole.
std::shared_ptr<NSAttributedString> cutToWhatCanShow(const NSAttributedString& string,
                                                     const NSTextLayoutOptions& options) {
    std::size_t limit = laidOutLength;
    if (options.numberOfLines > 0)
        limit = std::min(limit, std::max<std::size_t>(1, options.numberOfLines) * charactersPerLine);
    // Null tells the constructor to use the original string, so a short text is not copied here.
    if (string.length() <= limit) return nullptr;
    const std::string& text = string.string();
    // Goes through bytes and back so that a cut does not land inside a character; a position
    // within one moves to its start, making a piece slightly shorter or longer than the limit
    // says.
    const auto at = [&](std::size_t utf16) {
        return string.utf16Offset(characterStart(text, string.byteOffset(utf16)));
    };
    // The ellipsis takes the attributes of the text at the cut, so that it matches in font, colour
    // and paragraph style.
    const auto ellipsis = [&](std::size_t attributesAt) {
        return NSAttributedString::make("\u2026", string.attributes(attributesAt));
    };
    const auto piece = [&](std::size_t from, std::size_t to) {
        return string.attributedSubstring({from, to - from});
    };
    const auto mode = TextSettings(string, options).lineBreakMode();
    auto cut = NSMutableAttributedString::make();
    // Keeps the end of the text. With a limit of 200 and 1000 units, `from` is 800 and the result
    // is the ellipsis and the last 200 units. Its first character carries the style of position
    // 800, which then sets alignment and break mode.
    if (mode == NSLineBreakMode::byTruncatingHead) {
        const auto from = at(string.length() - limit);
        cut->append(*ellipsis(from));
        cut->append(*piece(from, string.length()));
    } else if (mode == NSLineBreakMode::byTruncatingMiddle) {
        // Half of the limit is kept on either side: with 200 and 1000 units, 0 to 100 and 900 to
        // 1000.
        const auto head = at(limit / 2);
        const auto tail = at(string.length() - limit / 2);
        cut->append(*piece(0, head));
        cut->append(*ellipsis(head));
        cut->append(*piece(tail, string.length()));
    } else {
        const auto end = at(limit);
        cut->append(*piece(0, end));
        cut->append(*ellipsis(end > 0 ? end - 1 : 0));
    }
    return cut;
}

} // namespace

// The layouts made in this process, by everything they were made from, so that the same text in
// the same box (a label measured and then drawn, a screen made again, a chart's axis labels) is
// laid out once. Layouts are read-only once made. A shared instance of the Process; any thread.
class NSTextLayout::Cache {
public:
    [[nodiscard]] static std::shared_ptr<Cache> shared() {
        return Foundation::Process::current().shared<Cache>();
    }
    // Returns shared ownership, so a layout in use outlives a later clearing of the map.
    [[nodiscard]] std::shared_ptr<const Impl> find(const std::string& key) {
        const std::lock_guard lock(mutex_);
        const auto found = layouts_.find(key);
        return found == layouts_.end() ? nullptr : found->second;
    }
    // The lock covers the map only and not the work of laying out, so two threads may make the
    // same layout at once. emplace keeps the first one stored; the other thread goes on using its
    // own.
    void insert(std::string key, std::shared_ptr<const Impl> layout) {
        const std::lock_guard lock(mutex_);
        // A bound, so that texts that keep changing (a running clock) cannot grow it for ever.
        if (layouts_.size() >= capacity) layouts_.clear();
        layouts_.emplace(std::move(key), std::move(layout));
    }

private:
    static constexpr std::size_t capacity = 1024;
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const Impl>> layouts_;
};

// The finished layout behind an NSTextLayout, shared by all that were made from equal keys and
// therefore const once it is in the cache.
struct NSTextLayout::Impl {
    // Which Pango line to draw for a line of `lines`. The pointer does not own the layout; it
    // stays valid as long as `layouts` holds it.
    struct Drawn {
        PangoLayout* layout = nullptr;
        int lineIndex = 0;
        bool clipped = false;
        // Where the layout's text starts in the whole string: 0 for the main layout, the start of
        // the last line for one laid out again. characterHit adds it to Pango's byte offsets.
        std::size_t byteBase = 0;
    };

    std::vector<LayoutPtr> layouts;
    // Runs parallel to `lines`: entry i of both describes the same line, so both must be filled
    // together.
    std::vector<Drawn> drawn;
    std::vector<Line> lines;
    CGSize usedSize;
    bool truncated = false;
    CGFloat scale = 1;
    CGFloat clipWidth = NSTextLayoutOptions::unbounded;
    // The string that was laid out, kept so that characterHit can turn bytes into UTF-16 positions
    // later.
    std::shared_ptr<NSAttributedString> string;
    std::vector<char32_t> missing;
};

std::unique_ptr<NSTextLayout::Impl> NSTextLayout::layOut(const NSAttributedString& string,
                                                         const NSTextLayoutOptions& options,
                                                         CGFloat scale) {
    auto impl = std::make_unique<Impl>();
    impl->scale = scale;
    impl->string = string.copy();
    // Empty text has no lines and a size of zero, not one empty line. characterHit counts on this
    // when it subtracts 1 from the length.
    if (string.length() == 0) return impl;

    const TextSettings settings(string, options);
    // The whole text is laid out and measured first, without a limit on lines. Only then is it
    // known how many lines fit and whether any are left over.
    LayoutPtr main = makeLayout(string, settings, scale, true);
    impl->missing = charactersWithoutGlyph(main.get());
    reportMissing(impl->missing, string, options);
    auto metrics = measureLines(main.get(), string, 0, settings, scale);

    std::size_t visible = metrics.size();
    if (options.numberOfLines > 0) visible = std::min(visible, options.numberOfLines);
    if (settings.hasBoundedHeight()) {
        // The height of the first `count` lines, with spacing between them but not after the last.
        const auto bottom = [&](std::size_t count) {
            CGFloat y = 0;
            for (std::size_t i = 0; i < count; ++i) {
                y += metrics[i].height;
                if (i + 1 < count) y += metrics[i].spacingAfter;
            }
            return y;
        };
        // Drops lines from the end until the rest fit, but never the first, so a box that is too
        // low still shows one line. Three lines of 20 with a spacing of 4 need 68; a box of 50
        // keeps two, which need 44. The tolerance stops a rounding error from costing a line.
        while (visible > 1 && bottom(visible) > options.size.height + tolerance)
            --visible;
    }
    impl->truncated = visible < metrics.size();

    std::vector<std::pair<LineMetrics, Impl::Drawn>> shown;
    for (std::size_t i = 0; i < visible; ++i)
        shown.push_back({metrics[i], {main.get(), static_cast<int>(i), false, 0}});

    const NSLineBreakMode mode = settings.lineBreakMode();
    // With the wrapping modes the surplus lines are simply left out, and the last visible line
    // stays as it was wrapped.
    if (impl->truncated && (isTruncating(mode) || mode == NSLineBreakMode::byClipping)) {
        // The last line shown holds the rest of its paragraph on one line, cut or ellipsised.
        const std::string& text = string.string();
        const auto start = static_cast<std::size_t>(metrics[visible - 1].startByte);
        // Runs to the end of the paragraph, not of the text, so later paragraphs do not get pulled
        // up into this line.
        std::size_t end = start;
        while (end < text.size() && !isParagraphBreak(text[end]))
            ++end;
        const std::size_t from = string.utf16Offset(start);
        const auto rest = string.attributedSubstring({from, string.utf16Offset(end) - from});
        NSTextLayoutOptions restOptions = options;
        // An ellipsis needs the box's width to know where to cut. Clipping needs the opposite, a
        // line that runs on past the box.
        restOptions.wraps = isTruncating(mode);
        const TextSettings restSettings(*rest, restOptions);
        // The visible line may be the paragraph's first, as in a label of one line, and then it
        // keeps its indent.
        const bool startsParagraph = start == 0 || isParagraphBreak(text[start - 1]);
        LayoutPtr last = makeLayout(*rest, restSettings, scale, startsParagraph);
        pango_layout_set_ellipsize(last.get(), ellipsizeMode(mode));
        // A height of 0 limits an ellipsizing layout to a single line.
        pango_layout_set_height(last.get(), 0);
        // Nothing is left when the last visible line is an empty paragraph. It then keeps the
        // metrics and the drawing entry from the main layout.
        if (rest->length() > 0) {
            PangoLayoutIter* iter = pango_layout_get_iter(last.get());
            LineMetrics lastMetrics = measureLine(iter, *rest, 0, restSettings, scale);
            pango_layout_iter_free(iter);
            // measureLine counted from the start of `rest`, so the line is moved back into the
            // whole string. Its length takes in the characters hidden by the ellipsis or the clip,
            // so the line's range reaches the paragraph's end.
            lastMetrics.startByte = static_cast<int>(start);
            lastMetrics.lengthBytes = static_cast<int>(end - start);
            lastMetrics.spacingAfter = shown.back().first.spacingAfter;
            // The new layout's text begins at `start`, which goes in as byteBase; its only line
            // has index 0.
            shown.back() = {lastMetrics,
                            {last.get(), 0, mode == NSLineBreakMode::byClipping, start}};
            impl->layouts.push_back(std::move(last));
        }
        if (mode == NSLineBreakMode::byClipping && settings.hasBoundedWidth())
            impl->clipWidth = options.size.width;
    }
    // Moving the pointer passes on ownership and leaves the Pango object where it is, so the raw
    // pointers in `shown` remain valid.
    impl->layouts.push_back(std::move(main));

    // Stacks the lines from 0 downwards. Two lines of 20 with a spacing of 4 get tops of 0 and 24,
    // and the used height is 44.
    CGFloat top = 0;
    CGFloat width = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& [line, drawn] = shown[i];
        if (i > 0) top += shown[i - 1].first.spacingAfter;
        const std::size_t begin = string.utf16Offset(static_cast<std::size_t>(line.startByte));
        const std::size_t end =
            string.utf16Offset(static_cast<std::size_t>(line.startByte + line.lengthBytes));
        impl->lines.push_back({CGRect(line.x, top, line.width, line.height), top + line.baseline,
                               NSRange{begin, end - begin}});
        impl->drawn.push_back(drawn);
        CGFloat lineWidth = line.width;
        // A clipped line counts only as far as it is visible: one 300 wide in a box of 200 adds
        // 200 to the used width, while its own frame keeps the 300.
        if (drawn.clipped && impl->clipWidth < NSTextLayoutOptions::unbounded) {
            if (lineWidth > impl->clipWidth + tolerance) impl->truncated = true;
            lineWidth = std::min(lineWidth, impl->clipWidth);
        }
        width = std::max(width, lineWidth);
        top += line.height;
    }
    impl->usedSize = {width, top};
    return impl;
}

// The key is made from the cut string, so long texts that are equal after cutting share a layout.
NSTextLayout::NSTextLayout(const NSAttributedString& whole, const NSTextLayoutOptions& options) {
    const auto cut = cutToWhatCanShow(whole, options);
    // Kept here and not in the shared layout, because the key describes the cut string and cannot
    // tell that there was more of it.
    cut_ = cut != nullptr;
    const NSAttributedString& string = cut ? *cut : whole;
    const auto cache = Cache::shared();
    LayoutKey key(string, options);
    impl_ = cache->find(key.bytes());
    if (impl_) return;
    impl_ = makeImpl(string, options);
    cache->insert(key.bytes(), impl_);
}

std::shared_ptr<const NSTextLayout::Impl> NSTextLayout::makeImpl(const NSAttributedString& string,
                                                                const NSTextLayoutOptions& options) {
    // Full size comes first and is final when the text fits, so most of the work below is spent
    // only on truncated texts that may shrink.
    auto first = layOut(string, options, 1);
    // A minimum of 1 or more turns shrinking off. The lower bound keeps the font size above zero.
    const CGFloat minimum = std::clamp(options.minimumScaleFactor, 0.01, 1.0);
    if (!first->truncated || minimum >= 1) return first;

    // The answer lies between these two: `fails` is a scale known to truncate, and `fits` one that
    // does not, which holds once the minimum has been tried below.
    CGFloat fits = minimum;
    CGFloat fails = 1;
    std::unique_ptr<Impl> best;
    if (options.numberOfLines == 1 && options.size.width < NSTextLayoutOptions::unbounded) {
        // One line's width is nearly proportional to the font size, so the ratio of the box to the
        // unwrapped width is close to the answer; a few small steps down settle it.
        NSTextLayoutOptions unwrapped = options;
        // With no wrapping, no bounds and no line limit, the used width is the natural width of
        // the text at full size.
        unwrapped.wraps = false;
        unwrapped.size = {NSTextLayoutOptions::unbounded, NSTextLayoutOptions::unbounded};
        unwrapped.numberOfLines = 0;
        const CGFloat natural = layOut(string, unwrapped, 1)->usedSize.width;
        // Natural width 250 in a box of 200 gives 0.8, then 0.796 and 0.79202 if that is still too
        // wide. The first scale that fits is returned without searching for a slightly larger one.
        CGFloat guess = natural > 0 ? std::clamp(options.size.width / natural, minimum, 1.0) : 1;
        for (int step = 0; step < 3 && guess > minimum; ++step) {
            auto attempt = layOut(string, options, guess);
            if (!attempt->truncated) return attempt;
            // A failed guess is not wasted: it becomes the upper end of the search below.
            fails = guess;
            guess = std::max(minimum, guess * 0.995);
        }
    }
    // The minimum must be tried before the search, which takes it for granted that its lower end
    // fits. If even this truncates, the text is shown at the minimum scale and truncated.
    best = layOut(string, options, minimum);
    if (best->truncated) return best;
    // Halves the gap and keeps the largest scale that fitted. Between 0.5 and 1 this takes nine
    // layouts, as 0.5 / 512 is the first gap below 0.001.
    while (fails - fits > 1e-3) {
        const CGFloat middle = (fits + fails) / 2;
        auto attempt = layOut(string, options, middle);
        if (attempt->truncated) {
            fails = middle;
        } else {
            fits = middle;
            best = std::move(attempt);
        }
    }
    return best;
}

NSTextLayout::~NSTextLayout() = default;
// Moving leaves the source without a layout, so afterwards it may only be assigned to or
// destroyed; its other methods would dereference null.
NSTextLayout::NSTextLayout(NSTextLayout&&) noexcept = default;
NSTextLayout& NSTextLayout::operator=(NSTextLayout&&) noexcept = default;

CGSize NSTextLayout::usedSize() const {
    return impl_->usedSize;
}

std::size_t NSTextLayout::numberOfLines() const {
    return impl_->lines.size();
}

const std::vector<NSTextLayout::Line>& NSTextLayout::lines() const {
    return impl_->lines;
}

// Either reason counts: text cut off before the layout was made, or lines that did not fit in it.
bool NSTextLayout::isTruncated() const {
    return cut_ || impl_->truncated;
}

// The scale that makeImpl settled on, 1 if the text was not shrunk.
CGFloat NSTextLayout::actualScaleFactor() const {
    return impl_->scale;
}

// Nothing only when characterHit finds no line, as for empty text.
std::optional<std::size_t> NSTextLayout::characterIndex(CGPoint at) const {
    const auto hit = characterHit(at);
    if (!hit) return std::nullopt;
    return hit->index;
}

// Picks the line by height, then asks Pango which character lies at that distance from the line's
// left edge. The index counts in the string that was laid out.
std::optional<NSTextLayout::CharacterHit> NSTextLayout::characterHit(CGPoint at) const {
    if (impl_->lines.empty()) return std::nullopt;
    std::size_t index = impl_->lines.size() - 1;
    for (std::size_t i = 0; i < impl_->lines.size(); ++i) {
        if (at.y < impl_->lines[i].frame.maxY()) {
            index = i;
            break;
        }
    }
    const auto& drawn = impl_->drawn[index];
    PangoLayoutLine* line = pango_layout_get_line_readonly(drawn.layout, drawn.lineIndex);
    if (!line) return std::nullopt;
    // Pango measures from the line's own left edge, so the offset from alignment or indent is
    // taken off first.
    const int x = pangoUnits(at.x - impl_->lines[index].frame.minX());
    int byte = 0;
    int trailing = 0;
    // Returns false beside the line but still sets `byte` to the character at the nearer edge, so
    // the index below is usable either way.
    const bool inside = pango_layout_line_x_to_index(line, x, &byte, &trailing);
    const auto last = impl_->string->length() - 1;
    CharacterHit hit;
    // Limited to the last character, as Pango's byte can be the end of the text, for instance on
    // an empty last line.
    hit.index = std::min(impl_->string->utf16Offset(drawn.byteBase + static_cast<std::size_t>(byte)), last);
    if (!inside) {
        // Outside the line: before its first glyph, or past its last one.
        hit.fraction = x <= 0 ? 0 : 1;
        return hit;
    }
    int leading = 0;
    int trailingX = 0;
    // The edges are the glyph's start and end in reading direction. In right-to-left text the
    // start is on the right, and both differences turn negative: with edges at 3000 and 1000, x at
    // 2500 gives -500 / -2000, or 0.25.
    pango_layout_line_index_to_x(line, byte, FALSE, &leading);
    pango_layout_line_index_to_x(line, byte, TRUE, &trailingX);
    const auto width = static_cast<CGFloat>(trailingX - leading);
    // A character of no width has no inner position, so it counts as hit in the middle.
    CGFloat fraction = width != 0 ? static_cast<CGFloat>(x - leading) / width : 0.5;
    // Over a glyph the share is never exactly an end, which is kept for points outside the line.
    fraction = std::clamp<CGFloat>(fraction, std::nextafter(CGFloat{0}, CGFloat{1}),
                                   std::nextafter(CGFloat{1}, CGFloat{0}));
    hit.fraction = fraction;
    return hit;
}

const std::vector<char32_t>& NSTextLayout::missingCharacters() const {
    return impl_->missing;
}

void NSTextLayout::draw(CGContext& context, CGPoint origin) const {
    cairo_t* cr = detail::cairoContext(context);
    const CGFloat alpha = context.alpha();
    if (alpha >= 1) {
        draw(cr, origin);
        return;
    }
    // The context's alpha applies to text as to fills and images: the glyphs, drawn in their own
    // colours, are laid on at that alpha.
    if (alpha <= 0) return;
    cairo_save(cr);
    // The group collects the whole text before the alpha is applied once. Drawing each part at
    // that alpha would let a background or underline show through the glyphs on top of it.
    cairo_push_group(cr);
    draw(cr, origin);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    // Also puts back the source colour, which cairo_pop_group_to_source replaced with the group.
    cairo_restore(cr);
}

// Draws each line on its own instead of the whole Pango layout, since lines can come from two
// layouts and their heights follow the paragraph styles.
void NSTextLayout::draw(cairo_t* cr, CGPoint origin) const {
    for (std::size_t i = 0; i < impl_->lines.size(); ++i) {
        const auto& line = impl_->lines[i];
        const auto& drawn = impl_->drawn[i];
        PangoLayoutLine* pangoLine = pango_layout_get_line_readonly(drawn.layout, drawn.lineIndex);
        if (!pangoLine) continue;
        // Saved and restored for each line, so the clip set for one does not cut the next.
        cairo_save(cr);
        if (drawn.clipped && impl_->clipWidth < NSTextLayoutOptions::unbounded) {
            // Starts at the box's left edge and not at the line's, so a shifted line is still cut
            // at the box's right edge.
            cairo_rectangle(cr, origin.x, origin.y + line.frame.minY(), impl_->clipWidth,
                            line.frame.height());
            cairo_clip(cr);
        }
        // Pango draws a line from the left end of its baseline, so the baseline from measureLine
        // is what turns line heights and spacing into positions.
        cairo_move_to(cr, origin.x + line.frame.minX(), origin.y + line.baseline);
        pango_cairo_show_layout_line(cr, pangoLine);
        cairo_restore(cr);
    }
}

CGRect NSAttributedString::boundingRect(CGSize with, NSStringDrawingOptions options) const {
    NSTextLayoutOptions layoutOptions;
    // With line fragments the text wraps at the given width and the rectangle starts at zero. The
    // height limits the lines only if the last visible one may be truncated; otherwise the result
    // can be taller than `with`.
    if (contains(options, NSStringDrawingOptions::usesLineFragmentOrigin)) {
        layoutOptions.size.width = with.width > 0 ? with.width : NSTextLayoutOptions::unbounded;
        if (contains(options, NSStringDrawingOptions::truncatesLastVisibleLine) && with.height > 0)
            layoutOptions.size.height = with.height;
        const NSTextLayout layout(*this, layoutOptions);
        return {CGPoint(), layout.usedSize()};
    }
    layoutOptions.wraps = false;
    const NSTextLayout layout(*this, layoutOptions);
    const CGFloat baseline = layout.lines().empty() ? 0 : layout.lines().front().baseline;
    return {CGPoint{0, -baseline}, layout.usedSize()};
}

// Lines that do not fit the rectangle's height are left out, except the first. No clip is set to
// the rectangle, so that first line can reach below it.
void NSAttributedString::draw(CGRect in, CGContext& context) const {
    NSTextLayoutOptions options;
    options.size = in.size;
    const NSTextLayout layout(*this, options);
    layout.draw(context, in.origin);
}

// Draws nothing when there is no current context.
void NSAttributedString::draw(CGRect in) const {
    if (const auto context = UIGraphicsGetCurrentContext()) draw(in, *context);
}

// `at` is the top left corner of the text and not its baseline. No size is passed on, so the text
// does not wrap.
void NSAttributedString::draw(CGPoint at) const {
    const auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    NSTextLayoutOptions options;
    options.wraps = false;
    const NSTextLayout layout(*this, options);
    layout.draw(*context, at);
}

namespace NSString {

// Counts UTF-16 units and not bytes: "é" takes two bytes and counts 1, an emoji of four bytes
// counts 2.
std::size_t length(std::string_view text) {
    return detail::utf16Length(text, text.size());
}

std::size_t utf16Offset(std::string_view text, std::size_t byteOffset) {
    return detail::utf16Length(text, byteOffset);
}

// Builds the offsets for the whole text on each call, so a loop over many positions is better
// served by one table. A position past the end gives the last entry.
std::size_t byteOffset(std::string_view text, std::size_t utf16Offset) {
    const auto offsets = detail::utf16ByteOffsets(text);
    return offsets[std::min(utf16Offset, offsets.size() - 1)];
}

// The attributes apply to the whole text, through a temporary attributed string that lives until
// the call is done.
CGRect boundingRect(std::string_view text, CGSize with, NSStringDrawingOptions options,
                    const NSAttributedString::Attributes& attributes) {
    return NSAttributedString::make(std::string(text), attributes)->boundingRect(with, options);
}

void draw(std::string_view text, CGRect in, const NSAttributedString::Attributes& attributes) {
    NSAttributedString::make(std::string(text), attributes)->draw(in);
}

} // namespace NSString
