#pragma once
// Text with attributes over ranges of it: fonts, colours, paragraph styles, baseline offsets,
// underlines, strike-throughs, links and kerning. Reference types, shared as std::shared_ptr;
// used on one thread at a time (the main thread for anything shown).
//
// The text is UTF-8; every position and range is counted in UTF-16 code units, so `length()` of
// "é€😀" is 4. A range is clipped to the string; a position inside a surrogate pair counts as the
// pair's first unit.
//
// Attribute values: font UIFont; foregroundColor, backgroundColor, underlineColor,
// strikethroughColor UIColor; paragraphStyle std::shared_ptr<NSParagraphStyle> (held, not
// copied); baselineOffset (points, up) and kern (points added after each character) CGFloat;
// underlineStyle and strikethroughStyle int (NSUnderlineStyle raw values, 0 none); link
// std::string (the address, kept for whoever handles taps; it is drawn like the text around it).
// Other keys may hold any of these kinds and are kept as given.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/NSRange.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CGContext;
class NSMutableAttributedString;

// How text is measured (see NSAttributedString::boundingRect).
enum class NSStringDrawingOptions : unsigned {
    none = 0,
    usesLineFragmentOrigin = 1 << 0,
    usesFontLeading = 1 << 1,
    usesDeviceMetrics = 1 << 3,
    truncatesLastVisibleLine = 1 << 5,
};

[[nodiscard]] constexpr NSStringDrawingOptions operator|(NSStringDrawingOptions a,
                                                         NSStringDrawingOptions b) {
    return static_cast<NSStringDrawingOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
[[nodiscard]] constexpr bool contains(NSStringDrawingOptions set, NSStringDrawingOptions option) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) ==
           static_cast<unsigned>(option);
}

// Raw values of the underline and strike-through styles.
struct NSUnderlineStyle {
    static constexpr int none = 0;
    static constexpr int single = 1;
    static constexpr int thick = 2;
    static constexpr int double_ = 9;
};

class NSAttributedString {
protected:
    struct Passkey {};

public:
    struct Key {
        std::string rawValue;

        static const Key font;
        static const Key foregroundColor;
        static const Key backgroundColor;
        static const Key paragraphStyle;
        static const Key baselineOffset;
        static const Key kern;
        static const Key underlineStyle;
        static const Key underlineColor;
        static const Key strikethroughStyle;
        static const Key strikethroughColor;
        static const Key link;

        auto operator<=>(const Key&) const = default;
    };
    using Value =
        std::variant<UIFont, UIColor, std::shared_ptr<NSParagraphStyle>, CGFloat, int, std::string>;
    using Attributes = std::map<Key, Value>;

    NSAttributedString(Passkey, std::string string, Attributes attributes);
    virtual ~NSAttributedString() = default;
    NSAttributedString(const NSAttributedString&) = delete;
    NSAttributedString& operator=(const NSAttributedString&) = delete;

    // The whole text with the same attributes throughout.
    [[nodiscard]] static std::shared_ptr<NSAttributedString> make(std::string string,
                                                                  Attributes attributes = {});

    [[nodiscard]] const std::string& string() const { return string_; }
    // In UTF-16 code units.
    [[nodiscard]] std::size_t length() const { return utf16ToByte_.size() - 1; }

    // The attributes at a position and, through `effectiveRange`, the longest range around it that
    // has the same ones. Empty (and an empty range) at or past the end.
    [[nodiscard]] Attributes attributes(std::size_t at, NSRange* effectiveRange = nullptr) const;
    [[nodiscard]] std::optional<Value> attribute(const Key& key, std::size_t at,
                                                 NSRange* effectiveRange = nullptr) const;
    // The value of `key` at a position if it is a T.
    template <class T>
    [[nodiscard]] std::optional<T> attribute(const Key& key, std::size_t at) const {
        const auto value = attribute(key, at);
        if (!value) return std::nullopt;
        if (const T* typed = std::get_if<T>(&*value)) return *typed;
        return std::nullopt;
    }
    // Calls `body` with each stretch of equal attributes that meets `range`, in order, clipped to
    // it. The stretches are those at the call: the body may change the string's attributes.
    void enumerateAttributes(NSRange in,
                             const std::function<void(const Attributes&, NSRange)>& body) const;

    [[nodiscard]] std::shared_ptr<NSAttributedString> attributedSubstring(NSRange from) const;
    [[nodiscard]] std::shared_ptr<NSAttributedString> copy() const;
    [[nodiscard]] std::shared_ptr<NSMutableAttributedString> mutableCopy() const;
    // Same text and equal attributes over the same ranges (paragraph styles by their settings).
    [[nodiscard]] bool isEqual(const NSAttributedString& other) const;

    // Positions between UTF-16 units and UTF-8 bytes of `string()`. Past the end is the end.
    [[nodiscard]] std::size_t byteOffset(std::size_t utf16Offset) const;
    [[nodiscard]] std::size_t utf16Offset(std::size_t byteOffset) const;

    // Measures the text as drawing lays it out: with `usesLineFragmentOrigin`, wrapped to the
    // width (lines below the height are dropped only with `truncatesLastVisibleLine`) and with the
    // origin at the top-left; without it, each paragraph on one line and the origin on the first
    // baseline. Characters without a font use the system font at 12 points.
    [[nodiscard]] CGRect boundingRect(CGSize with, NSStringDrawingOptions options) const;
    // Draws into the current context (nothing without one) or into `context`: wrapped to the
    // rectangle's width, top-aligned, lines that do not fit its height left out.
    void draw(CGRect in) const;
    void draw(CGRect in, CGContext& context) const;
    // One line per paragraph, its top-left at the point.
    void draw(CGPoint at) const;

    struct Run {
        std::size_t length = 0; // UTF-16 units
        Attributes attributes;
    };
    // The stretches of equal attributes from the start; their lengths add up to `length()`.
    [[nodiscard]] const std::vector<Run>& runs() const { return runs_; }

protected:
    // Splits the runs so that a stretch starts at `position`; returns the index of that run.
    std::size_t splitRuns(std::size_t position);
    void mergeRuns();
    void reindex();
    [[nodiscard]] NSRange clipped(NSRange range) const;

    std::string string_;
    std::vector<Run> runs_;
    // Byte offset of every UTF-16 position, the end included (a pair's second unit maps to the
    // pair's first byte).
    std::vector<std::size_t> utf16ToByte_;
};

class NSMutableAttributedString : public NSAttributedString {
public:
    NSMutableAttributedString(Passkey key, std::string string, Attributes attributes)
        : NSAttributedString(key, std::move(string), std::move(attributes)) {}

    [[nodiscard]] static std::shared_ptr<NSMutableAttributedString>
    make(std::string string = {}, Attributes attributes = {});
    [[nodiscard]] static std::shared_ptr<NSMutableAttributedString>
    make(const NSAttributedString& attributedString);

    void addAttribute(const Key& key, Value value, NSRange range);
    void addAttributes(const Attributes& attributes, NSRange range);
    // Replaces every attribute over the range.
    void setAttributes(const Attributes& attributes, NSRange range);
    void removeAttribute(const Key& key, NSRange range);
    void append(const NSAttributedString& attributedString);
    // The new text takes the attributes of the first replaced character (or of the character
    // before, when the range is empty).
    void replaceCharacters(NSRange in, std::string_view with);
    void setString(std::string_view string) { replaceCharacters({0, length()}, string); }
};

std::ostream& operator<<(std::ostream& out, const NSAttributedString::Key& key);
std::ostream& operator<<(std::ostream& out, const NSAttributedString& string);
