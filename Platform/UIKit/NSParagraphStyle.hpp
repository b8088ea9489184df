#pragma once
// How the lines of a paragraph are broken, spaced and aligned. Reference types, shared as
// std::shared_ptr: an attributed string holds the very object it was given, so a mutable style
// changed later changes every string that holds it. Used on one thread at a time.
//
// Line heights are in points; a minimum or maximum of 0 sets no bound. A line is as tall as its
// tallest font's line height, raised to the minimum and cut to the maximum; any extra height goes
// above the glyphs (the baseline sits the font's descent above the line's bottom).

#include "CoreGraphics/CGGeometry.hpp"

#include <iosfwd>
#include <memory>

// Raw values are the platform's.
enum class NSTextAlignment : int { left = 0, center = 1, right = 2, justified = 3, natural = 4 };

enum class NSLineBreakMode : int {
    byWordWrapping = 0,
    byCharWrapping = 1,
    byClipping = 2,
    byTruncatingHead = 3,
    byTruncatingTail = 4,
    byTruncatingMiddle = 5,
};

// Stored only; line breaking does not depend on it.
enum class NSLineBreakStrategy : unsigned {
    none = 0,
    pushOut = 1,
    hangulWordPriority = 2,
    standard = 0xFFFF,
};

class NSMutableParagraphStyle;

class NSParagraphStyle {
protected:
    struct Passkey {};

public:
    explicit NSParagraphStyle(Passkey) {}
    virtual ~NSParagraphStyle() = default;
    NSParagraphStyle(const NSParagraphStyle&) = delete;
    NSParagraphStyle& operator=(const NSParagraphStyle&) = delete;

    // `NSParagraphStyle.default`: natural alignment, word wrapping, no spacing or bounds. A fresh
    // object each call, so nobody can change another's default.
    [[nodiscard]] static std::shared_ptr<NSParagraphStyle> defaultStyle();

    [[nodiscard]] std::shared_ptr<NSMutableParagraphStyle> mutableCopy() const;

    [[nodiscard]] NSTextAlignment alignment() const { return alignment_; }
    [[nodiscard]] NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    [[nodiscard]] NSLineBreakStrategy lineBreakStrategy() const { return lineBreakStrategy_; }
    // Points added between one line and the next.
    [[nodiscard]] CGFloat lineSpacing() const { return lineSpacing_; }
    [[nodiscard]] CGFloat minimumLineHeight() const { return minimumLineHeight_; }
    [[nodiscard]] CGFloat maximumLineHeight() const { return maximumLineHeight_; }
    // The natural line height is multiplied by it (0: left as it is) before the minimum and
    // maximum bound it; the space it adds lies above the text.
    [[nodiscard]] CGFloat lineHeightMultiple() const { return lineHeightMultiple_; }
    // Indent of a paragraph's first line, in points.
    [[nodiscard]] CGFloat firstLineHeadIndent() const { return firstLineHeadIndent_; }

    // Same settings (not the same object).
    [[nodiscard]] bool isEqual(const NSParagraphStyle& other) const;

protected:
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byWordWrapping;
    NSLineBreakStrategy lineBreakStrategy_ = NSLineBreakStrategy::none;
    CGFloat lineSpacing_ = 0;
    CGFloat minimumLineHeight_ = 0;
    CGFloat maximumLineHeight_ = 0;
    CGFloat lineHeightMultiple_ = 0;
    CGFloat firstLineHeadIndent_ = 0;
};

class NSMutableParagraphStyle : public NSParagraphStyle {
public:
    explicit NSMutableParagraphStyle(Passkey key) : NSParagraphStyle(key) {}

    // A style with the default settings.
    [[nodiscard]] static std::shared_ptr<NSMutableParagraphStyle> make();

    void setAlignment(NSTextAlignment alignment) { alignment_ = alignment; }
    void setLineBreakMode(NSLineBreakMode mode) { lineBreakMode_ = mode; }
    void setLineBreakStrategy(NSLineBreakStrategy strategy) { lineBreakStrategy_ = strategy; }
    void setLineSpacing(CGFloat spacing) { lineSpacing_ = spacing; }
    void setMinimumLineHeight(CGFloat height) { minimumLineHeight_ = height; }
    void setMaximumLineHeight(CGFloat height) { maximumLineHeight_ = height; }
    void setLineHeightMultiple(CGFloat multiple) { lineHeightMultiple_ = multiple; }
    void setFirstLineHeadIndent(CGFloat indent) { firstLineHeadIndent_ = indent; }

private:
    friend class NSParagraphStyle;
};

std::ostream& operator<<(std::ostream& out, const NSParagraphStyle& style);
