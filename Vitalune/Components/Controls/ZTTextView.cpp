/*
 * Measures its text at the current width, limits the result to a number of lines and reports it to
 * its delegate, scrolling once the limit is reached. Changes of text do not start this here; the
 * owner calls refreshExpectedHeight. A placeholder label, created on first use, follows the view's
 * font and alignment and is placed in each layout pass.
 */
#include "Vitalune/Components/Controls/ZTTextView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/NSStringDrawing.hpp"

#include <cmath>
#include <limits>

ZTTextView::ZTTextView() : ZTTextView(CGRect{}) {}

// Scrolling stays off until refreshExpectedHeight finds that the text has reached its limit.
ZTTextView::ZTTextView(const CGRect& frame) : UITextView(frame) { setScrollEnabled(false); }

void ZTTextView::setTextViewDelegate(const std::shared_ptr<ZTTextViewDelegate>& delegate) {
    // The delegate is registered twice: here for height reports and in the base class for editing
    // callbacks. Calling setDelegate alone would change just the second.
    textViewDelegate_ = delegate;
    setDelegate(std::weak_ptr<UITextViewDelegate>(delegate));
}

void ZTTextView::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    placeholderLabel()->setText(placeholder_);
}

const std::shared_ptr<UILabel>& ZTTextView::placeholderLabel() {
    if (placeholderLabel_) return placeholderLabel_;
    placeholderLabel_ = Foundation::makeShared<UILabel>();
    placeholderLabel_->setClipsToBounds(false);
    placeholderLabel_->setNumberOfLines(1);
    placeholderLabel_->setFont(font());
    placeholderLabel_->setBackgroundColor(UIColor::clearColor());
    placeholderLabel_->setTextColor(tintColor());
    // Starts hidden; layoutSubviews decides whether it shows.
    placeholderLabel_->setHidden(true);
    addSubview(placeholderLabel_);
    return placeholderLabel_;
}

std::optional<UIColor> ZTTextView::placeholderColor() { return placeholderLabel()->textColor(); }

void ZTTextView::setPlaceholderColor(std::optional<UIColor> color) {
    placeholderLabel()->setTextColor(color.value_or(UIColor::blackColor()));
}

void ZTTextView::setFont(std::optional<UIFont> font) {
    UITextView::setFont(std::move(font));
    // Reads the font back from the view, because the argument has been moved from and may have
    // been nullopt.
    placeholderLabel()->setFont(this->font());
}

void ZTTextView::setTextAlignment(NSTextAlignment alignment) {
    UITextView::setTextAlignment(alignment);
    placeholderLabel()->setTextAlignment(alignment);
}

CGFloat ZTTextView::minimumHeight() const {
    const auto insets = textContainerInset();
    return std::ceil(font().lineHeight()) + insets.top + insets.bottom;
}

CGFloat ZTTextView::textContentHeight() const {
    const auto insets = textContainerInset();
    // The wrapping width comes from the current frame, so the frame must be set before measuring.
    const auto width = frame().size.width - insets.left - insets.right;
    const auto bounds = NSString::boundingRect(
        text(), {width, std::numeric_limits<CGFloat>::max()},
        NSStringDrawingOptions::usesLineFragmentOrigin, {{NSAttributedString::Key::font, font()}});
    auto height = std::ceil(bounds.size.height);
    // Text that measures less than a line still gets a full line height, here not rounded up: 16.7
    // + 12 = 28.7, against 29 for a measured line.
    if (height < font().lineHeight()) height = font().lineHeight();
    return height + insets.top + insets.bottom;
}

void ZTTextView::refreshExpectedHeight() {
    const auto insets = textContainerInset();
    // Zero or fewer lines means no limit. Six lines of 16.7 with insets of 12 in total give 17 * 6
    // + 12 = 114; content of 129 is then cut to 114 and scrolls, while content of 46 is kept.
    const auto limit = maxNumberOfLines > 0 ? std::ceil(font().lineHeight()) * maxNumberOfLines +
                                                  insets.top + insets.bottom
                                            : std::numeric_limits<CGFloat>::max();
    const auto content = textContentHeight();
    expectedHeight = limit <= content ? limit : content;
    setScrollEnabled(limit <= content);
    // Reported on every call, even when the height has not changed.
    if (const auto delegate = textViewDelegate_.lock())
        delegate->textViewHeightChanged(*this, expectedHeight);
}

void ZTTextView::layoutSubviews() {
    UITextView::layoutSubviews();
    const auto& label = placeholderLabel();
    label->setHidden(hidesPlaceholder());
    if (label->isHidden()) return;
    const auto insets = textContainerInset();
    const auto area = bounds();
    const auto p = lineFragmentPadding;
    // The bounds origin of a scrolling view is its scroll offset, so adding it keeps the label in
    // the visible area.
    label->setFrame({area.origin.x + insets.left + p, area.origin.y + insets.top,
                     area.size.width - (insets.left + insets.right) - 2 * p,
                     area.size.height - (insets.top + insets.bottom)});
    sendSubviewToBack(label);
}
