/*
 * Holds a label's text as one attributed string and lays it out through a single function for both
 * measuring and drawing. Setters that can change the measured size go through textDidChange, which
 * drops the last measurement and asks for layout and drawing; those that affect only the look just
 * ask for drawing. Sizes are looked up first in the label's own last result, then, for plain text,
 * in a table shared by the labels, and only then measured by a real text layout.
 */
#include "UIKit/UILabel.hpp"

#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIGraphics.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <unordered_map>

namespace {

// Sizes of plain label texts measured before, shared by every label of the process: a screen
// made again (a push after a pop, the rows of a list) shows the same texts in the same fonts, and
// measuring through the text layout is the dearest part of its first layout pass. Labels live on
// the main thread.
class MeasuredTexts {
public:
    // Holds the inputs a plain text's size is looked up by, so entries need no invalidation: a
    // label with another font or width simply asks with another key. Colour is left out because it
    // does not change the size.
    struct Key {
        std::string text;
        std::string fontName;
        std::string family;
        UIFont::Weight weight;
        bool italic;
        CGFloat pointSize;
        std::size_t lines;
        NSLineBreakMode lineBreak;
        NSTextAlignment alignment;
        CGFloat width;

        bool operator==(const Key& other) const {
            return std::tie(text, fontName, family, weight, italic, pointSize, lines, lineBreak,
                            alignment, width) ==
                   std::tie(other.text, other.fontName, other.family, other.weight, other.italic,
                            other.pointSize, other.lines, other.lineBreak, other.alignment,
                            other.width);
        }
    };

    // The pointer is into the table, and an insert may clear it, so copy the size before anything
    // else is inserted.
    [[nodiscard]] const CGSize* find(const Key& key) const {
        const auto it = sizes_.find(key);
        return it == sizes_.end() ? nullptr : &it->second;
    }
    void insert(Key key, CGSize size) {
        // A bound, so that texts that keep changing (a running clock) cannot grow it for ever.
        if (sizes_.size() >= capacity) sizes_.clear();
        sizes_.emplace(std::move(key), size);
    }

private:
    static constexpr std::size_t capacity = 4096;
    struct Hash {
        // Family, italic, line break and alignment are not mixed in. Keys that differ only there
        // share a hash and are told apart by operator==, so the result stays correct. A field
        // added to Key must be added to operator==, but not necessarily here.
        std::size_t operator()(const Key& key) const noexcept {
            std::size_t h = std::hash<std::string>{}(key.text);
            const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
            mix(std::hash<std::string>{}(key.fontName));
            mix(std::hash<CGFloat>{}(key.pointSize));
            mix(static_cast<std::size_t>(key.weight));
            mix(key.lines);
            mix(std::hash<CGFloat>{}(key.width));
            return h;
        }
    };
    std::unordered_map<Key, CGSize, Hash> sizes_;
};

MeasuredTexts& measuredTexts() {
    static MeasuredTexts texts;
    return texts;
}

} // namespace

UILabel::UILabel() : UILabel(CGRect::zero()) {}

UILabel::UILabel(const CGRect& frame) : UIView(frame), font_(UIFont::systemFont(17)) {
    setUserInteractionEnabled(false);
    setOpaque(false);
    // The text's place and line breaks depend on the bounds, so a resize has to draw again rather
    // than stretch the old picture.
    setContentMode(UIViewContentMode::redraw);
}

UILabel::~UILabel() = default;

const std::string& UILabel::text() const {
    // The function returns a reference, so a label without a string needs a member to refer to.
    return attributed_ ? attributed_->string() : plainCache_;
}

void UILabel::setText(std::string text) {
    // Empty text is stored as null, which lets measure() give a zero size and draw() return
    // without any layout.
    attributed_ = text.empty() ? nullptr : NSAttributedString::make(std::move(text));
    plain_ = true;
    textDidChange();
}

// Fills in the label's font and colour on a copy only. The stored string stays without them, so a
// later setFont or setTextColor still reaches those characters. Null when the text was set empty.
std::shared_ptr<NSAttributedString> UILabel::attributedText() const {
    if (!attributed_) return nullptr;
    // Characters without their own font or colour show the label's.
    auto result = NSMutableAttributedString::make(*attributed_);
    const NSRange all{0, result->length()};
    result->enumerateAttributes(
        all, [&](const NSAttributedString::Attributes& attributes, NSRange range) {
            if (!attributes.count(NSAttributedString::Key::font))
                result->addAttribute(NSAttributedString::Key::font, font_, range);
            if (!attributes.count(NSAttributedString::Key::foregroundColor))
                result->addAttribute(NSAttributedString::Key::foregroundColor, textColor_, range);
        });
    return result;
}

void UILabel::setAttributedText(std::shared_ptr<NSAttributedString> text) {
    // Copied, so changes the caller makes to a mutable string afterwards do not reach the label
    // unmeasured.
    attributed_ = text ? text->copy() : nullptr;
    // Keeps this text out of the shared sizes, whose key knows only the label's font and not the
    // fonts of single runs.
    plain_ = false;
    textDidChange();
}

void UILabel::textDidChange() {
    // The last measurement is keyed by width alone, so it would go on returning the old text's or
    // font's size if it were not dropped here.
    lastMeasure_.reset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UILabel::setFont(UIFont font) {
    font_ = std::move(font);
    textDidChange();
}

void UILabel::setTextColor(UIColor color) {
    textColor_ = color;
    setNeedsDisplay();
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
    alignment_ = alignment;
    setNeedsDisplay();
}

void UILabel::setNumberOfLines(std::size_t lines) {
    // Setting the same value again must not invalidate the layout; the two setters below with such
    // a check do the same.
    if (lines == numberOfLines_) return;
    numberOfLines_ = lines;
    textDidChange();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
    if (mode == lineBreakMode_) return;
    lineBreakMode_ = mode;
    textDidChange();
}

void UILabel::setAdjustsFontSizeToFitWidth(bool adjusts) {
    // Drawing is enough: measure() lays out without shrinking, so neither this nor the minimum
    // scale changes the label's size.
    adjustsFontSize_ = adjusts;
    setNeedsDisplay();
}

void UILabel::setMinimumScaleFactor(CGFloat factor) {
    minimumScaleFactor_ = factor;
    setNeedsDisplay();
}

void UILabel::setPreferredMaxLayoutWidth(CGFloat width) {
    if (width == preferredMaxLayoutWidth_) return;
    preferredMaxLayoutWidth_ = width;
    textDidChange();
}

void UILabel::setEnabled(bool enabled) {
    enabled_ = enabled;
    setNeedsDisplay();
}

NSTextLayout UILabel::layoutFor(CGSize box, bool shrink) const {
    NSTextLayoutOptions options;
    options.size = box;
    options.numberOfLines = numberOfLines_;
    options.lineBreakMode = lineBreakMode_;
    options.font = font_;
    // A disabled label draws at half its colour's own alpha, so 0.8 becomes 0.4.
    options.textColor =
        enabled_ ? textColor_ : textColor_.withAlphaComponent(textColor_.alpha() * 0.5);
    options.alignment = alignment_;
    // Only drawing passes `shrink`; measuring reports the size at full font size. The factor is
    // held to 0.01 through 1, so 0 becomes 0.01 and 1.5 becomes 1.
    if (shrink && adjustsFontSize_)
        options.minimumScaleFactor = std::clamp<CGFloat>(minimumScaleFactor_, 0.01, 1);
    // Works out the name only when called, from the superview at that time. It captures `this`, so
    // it must not be called once the label is gone.
    options.owner = [this] {
        const auto parent = superview();
        return parent ? className() + " in " + parent->className() : className();
    };
    if (attributed_) return NSTextLayout(*attributed_, options);
    // Without text an empty string is laid out, so currentLayout() has a layout to return.
    return NSTextLayout(*NSAttributedString::make(""), options);
}

CGSize UILabel::measure(CGFloat width) const {
    // Every width of 0 or less means unbounded and shares the key -1, so such calls find one
    // another's result.
    const CGFloat key = width > 0 ? width : -1;
    if (lastMeasure_ && lastMeasure_->first == key) return lastMeasure_->second;
    CGSize size;
    if (attributed_ && attributed_->length() > 0) {
        std::optional<MeasuredTexts::Key> shared;
        if (plain_) {
            shared = MeasuredTexts::Key{attributed_->string(), font_.fontName(),
                                        font_.familyName(),    font_.weight(),
                                        font_.isItalic(),      font_.pointSize(),
                                        numberOfLines_,        lineBreakMode_,
                                        alignment_,            key};
            if (const CGSize* known = measuredTexts().find(*shared)) {
                lastMeasure_ = {key, *known};
                return *known;
            }
        }
        const CGFloat boxWidth = width > 0 ? width : NSTextLayoutOptions::unbounded;
        // The height is unbounded, so only the width and the number of lines limit the text.
        const CGSize used = layoutFor({boxWidth, NSTextLayoutOptions::unbounded}, false).usedSize();
        // Whole points, like the platform's label sizes.
        size = {std::ceil(used.width), std::ceil(used.height)};
        if (shared) measuredTexts().insert(std::move(*shared), size);
    }
    lastMeasure_ = {key, size};
    return size;
}

CGSize UILabel::intrinsicContentSize() const {
    // A single line ignores the preferred width and is measured unbounded, as are several lines
    // while that width is 0.
    return measure(numberOfLines_ != 1 ? preferredMaxLayoutWidth_ : 0);
}

CGSize UILabel::intrinsicContentSize(CGFloat layoutWidth) const {
    // With several lines allowed and no preferred width, a layout width of 200 is measured at 200.
    // With a preferred width of 120, the answer is for 120 whatever the layout offers.
    if (!intrinsicSizeDependsOnWidth()) return intrinsicContentSize();
    return measure(layoutWidth);
}

bool UILabel::intrinsicSizeDependsOnWidth() const {
    return numberOfLines_ != 1 && preferredMaxLayoutWidth_ <= 0;
}

CGSize UILabel::sizeThatFits(const CGSize& size) const {
    // The offered height is not used, so the result can be taller than `size`.
    return measure(numberOfLines_ != 1 && size.width > 0 ? size.width : 0);
}

NSTextLayout UILabel::currentLayout() const {
    return layoutFor(bounds().size, true);
}

void UILabel::draw(const CGRect& rect) {
    (void)rect;
    const auto context = UIGraphicsGetCurrentContext();
    if (!context || !attributed_) return;
    const NSTextLayout layout = currentLayout();
    // Text sits in the vertical middle of the bounds.
    const CGRect b = bounds();
    // Text 40 points high in bounds of 100 starts 30 points down.
    const CGFloat y = b.minY() + (b.height() - layout.usedSize().height) / 2;
    layout.draw(*context, {b.minX(), y});
}
