#pragma once
// UILabel: a view that shows read-only text, plain (text, font, colour, alignment) or attributed,
// on one or several lines with truncation and optional shrinking to fit its width. Its intrinsic
// size is the text's measured size; with several lines and no preferred width, the layout
// measures it again at the width it is given. Text is measured and drawn through NSTextLayout.
// Main queue only.

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>

class NSTextLayout;

class UILabel : public UIView {
public:
    UILabel();
    explicit UILabel(const CGRect& frame);
    ~UILabel() override;

    // The plain text (the attributed text's characters when that was set). Setting it replaces
    // any attributed text with plain text in the label's font and colour.
    [[nodiscard]] const std::string& text() const;
    void setText(std::string text);
    // Null when no text was set. Setting null clears the text.
    [[nodiscard]] std::shared_ptr<NSAttributedString> attributedText() const;
    void setAttributedText(std::shared_ptr<NSAttributedString> text);

    // The system font at 17 points by default.
    [[nodiscard]] const UIFont& font() const { return font_; }
    void setFont(UIFont font);
    // Black by default.
    [[nodiscard]] const UIColor& textColor() const { return textColor_; }
    void setTextColor(UIColor color);
    [[nodiscard]] NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    // 1 by default; 0 for as many lines as needed.
    [[nodiscard]] std::size_t numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(std::size_t lines);
    [[nodiscard]] NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode);
    // Shrinks the fonts (down to minimumScaleFactor) when the text would be truncated.
    [[nodiscard]] bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    [[nodiscard]] CGFloat minimumScaleFactor() const { return minimumScaleFactor_; }
    void setMinimumScaleFactor(CGFloat factor);
    // The width multi-line text wraps at for the intrinsic size; 0 lets the layout decide.
    [[nodiscard]] CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(CGFloat width);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    [[nodiscard]] CGSize intrinsicContentSize() const override;
    [[nodiscard]] CGSize sizeThatFits(const CGSize& size) const override;
    void draw(const CGRect& rect) override;

    // The text as laid out in the current bounds (what draw() shows): lines, truncation, the
    // shrink factor.
    [[nodiscard]] NSTextLayout currentLayout() const;

protected:
    [[nodiscard]] CGSize intrinsicContentSize(CGFloat layoutWidth) const override;
    [[nodiscard]] bool intrinsicSizeDependsOnWidth() const override;

private:
    [[nodiscard]] NSTextLayout layoutFor(CGSize box, bool shrink) const;
    [[nodiscard]] CGSize measure(CGFloat width) const;
    void textDidChange();

    std::shared_ptr<NSAttributedString> attributed_;
    std::string plainCache_;
    UIFont font_;
    UIColor textColor_{0, 0, 0, 1};
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    std::size_t numberOfLines_ = 1;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
    bool adjustsFontSize_ = false;
    CGFloat minimumScaleFactor_ = 0;
    CGFloat preferredMaxLayoutWidth_ = 0;
    bool enabled_ = true;
    // Whether the text came from setText(): one run in the label's font, which the measurements
    // shared by all labels can key by its characters alone.
    bool plain_ = false;
    // Measurements by width (a negative key for unbounded); cleared when the text changes.
    mutable std::optional<std::pair<CGFloat, CGSize>> lastMeasure_;
};
