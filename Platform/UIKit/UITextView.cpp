/*
 * Runs a multi-line text view's editing session, its typed changes, and the measuring and drawing
 * of its text. A tap leads to becomeFirstResponder, which sets the editing flag that insertText
 * and deleteBackward require. Both work at the end of the text and go through replace, where the
 * delegate may refuse. Measuring and drawing share one attributed string, built afresh from the
 * current text, font, colour and alignment.
 */
#include "UIKit/UITextView.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/detail/KeyInput.hpp"

#include <cmath>

using detail::lastCharacterStart;

UITextView::UITextView() : UITextView(CGRect::zero()) {}
UITextView::UITextView(const CGRect& frame) : UIScrollView(frame) {}

void UITextView::setText(std::string text) {
    text_ = std::move(text);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

UIFont UITextView::font() const {
    return font_ ? *font_ : UIFont::systemFont(12);
}

void UITextView::setFont(std::optional<UIFont> font) {
    font_ = std::move(font);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

UIColor UITextView::textColor() const {
    return textColor_ ? *textColor_ : UIColor(0, 0, 0, 1);
}

void UITextView::setTextColor(std::optional<UIColor> color) {
    textColor_ = color;
    setNeedsDisplay();
}

void UITextView::setTextAlignment(NSTextAlignment alignment) {
    alignment_ = alignment;
    setNeedsDisplay();
}

void UITextView::setTextContainerInset(const UIEdgeInsets& insets) {
    containerInset_ = insets;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

bool UITextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (const auto d = textDelegate_.lock(); d && !d->textViewShouldBeginEditing(*this))
        return false;
    // Asked only after the delegate agrees; on failure editing_ stays false and no keyboard is
    // shown.
    if (!detail::takeKeyboard([this] { return UIScrollView::becomeFirstResponder(); })) return false;
    editing_ = true;
    UIKeyboard::show(keyboardType_);
    if (const auto d = textDelegate_.lock()) d->textViewDidBeginEditing(*this);
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    // A forced end skips this question, so the delegate cannot keep the view editing, though it
    // still hears that editing ended.
    if (const auto d = textDelegate_.lock();
        !forcingEnd_ && d && !d->textViewShouldEndEditing(*this))
        return false;
    if (!UIScrollView::resignFirstResponder()) return false;
    // Cleared before the delegate is told, so isEditing() is already false in its callback and
    // keys sent from there do nothing.
    editing_ = false;
    if (const auto d = textDelegate_.lock()) d->textViewDidEndEditing(*this);
    detail::keyboardLeft(*this);
    return true;
}

void UITextView::forceResignFirstResponder() {
    forcingEnd_ = true;
    resignFirstResponder();
    forcingEnd_ = false;
}

// Takes the same span twice: `range` in UTF-16 units for the delegate, the byte offsets for the
// UTF-8 string. A refusal returns before anything changes or is posted.
void UITextView::replace(NSRange range, std::size_t byteStart, std::size_t byteEnd,
                         const std::string& replacement) {
    if (const auto d = textDelegate_.lock(); d && !d->shouldChangeTextIn(*this, range, replacement))
        return;
    text_.replace(byteStart, byteEnd - byteStart, replacement);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
    if (const auto d = textDelegate_.lock()) d->textViewDidChange(*this);
    Foundation::NotificationCenter::defaultCenter()->post(textDidChangeNotification,
                                                          weak_from_this().lock());
}

void UITextView::insertText(const std::string& text) {
    if (!editing_) return;
    replace({utf16Length(text_), 0}, text_.size(), text_.size(), text);
}

void UITextView::deleteBackward() {
    if (!editing_ || text_.empty()) return;
    const auto start = lastCharacterStart(text_);
    const auto location = utf16Length(text_.substr(0, start));
    // With "a" and a four-byte emoji, start is 1, the range is {1, 2} and bytes 1 to 5 go.
    replace({location, utf16Length(text_) - location}, start, text_.size(), "");
}

std::shared_ptr<NSAttributedString> UITextView::attributedText() const {
    auto style = NSMutableParagraphStyle::make();
    style->setAlignment(alignment_);
    return NSAttributedString::make(text_, {{NSAttributedString::Key::font, font()},
                                            {NSAttributedString::Key::foregroundColor, textColor()},
                                            {NSAttributedString::Key::paragraphStyle,
                                             std::static_pointer_cast<NSParagraphStyle>(style)}});
}

CGSize UITextView::intrinsicContentSize() const {
    if (isScrollEnabled()) return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    // Negative when the insets exceed the bounds, hence the floor of 0. A width of 0, as before
    // layout, is measured as 1e6 below, so only line breaks in the text start new lines.
    const auto width = std::max<CGFloat>(0, bounds().size.width - containerInset_.horizontal());
    const auto measured =
        text_.empty()
            ? CGRect{0, 0, 0, font().lineHeight()}
            : attributedText()->boundingRect({width > 0 ? width : 1e6, 1e6},
                                             NSStringDrawingOptions::usesLineFragmentOrigin);
    // Rounded up so a fraction of a point is not cut: 28.3 with the default insets gives 29 + 16 =
    // 45.
    return {UIViewNoIntrinsicMetric, std::ceil(measured.height()) + containerInset_.vertical()};
}

void UITextView::draw(const CGRect&) {
    if (text_.empty()) return;
    const auto rect = UIEdgeInsetsInsetRect(CGRect{CGPoint{}, bounds().size}, containerInset_);
    attributedText()->draw(rect);
}

void UITextView::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    (void)touches;
    (void)event;
    becomeFirstResponder();
}
