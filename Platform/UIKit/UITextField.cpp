/*
 * Edits and draws one line of text with an optional view at either side. becomeFirstResponder()
 * and resignFirstResponder() keep editing_, the keyboard and the delegate in step; insertText()
 * and deleteBackward() work only while editing_ is set, and both change the text through
 * replace(). displayedText() turns the text or the placeholder into an attributed string, and
 * place() works out where that string and the caret stand. draw() and caretRect() both rely on
 * place(), so the caret drawn and the caret reported agree.
 */
#include "UIKit/UITextField.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UITouch.hpp"
#include "UIKit/detail/KeyInput.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
UIColor placeholderGray() {
    return {0.24, 0.24, 0.26, 0.3};
}
} // namespace

using detail::lastCharacterStart;

UITextField::UITextField() : UITextField(CGRect::zero()) {}

UITextField::UITextField(const CGRect& frame) : UIControl(frame) {
    setContentVerticalAlignment(UIControlContentVerticalAlignment::center);
}

// Text set from code does not ask the delegate and sends no editingChanged or notification; those
// belong to replace().
void UITextField::setText(std::string text) {
    text_ = std::move(text);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::optional<std::string> UITextField::placeholder() const {
    if (!attributedPlaceholder_) return std::nullopt;
    return attributedPlaceholder_->string();
}

void UITextField::setPlaceholder(std::optional<std::string> placeholder) {
    if (!placeholder) {
        setAttributedPlaceholder(nullptr);
        return;
    }
    // The field's font of this moment goes into the string, so a later setFont() leaves an
    // existing placeholder as it is.
    setAttributedPlaceholder(NSAttributedString::make(
        std::move(*placeholder), {{NSAttributedString::Key::font, font()},
                                  {NSAttributedString::Key::foregroundColor, placeholderGray()}}));
}

void UITextField::setAttributedPlaceholder(std::shared_ptr<NSAttributedString> placeholder) {
    attributedPlaceholder_ = std::move(placeholder);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

UIFont UITextField::font() const {
    return font_ ? *font_ : UIFont::systemFont(UIFont::systemFontSize());
}

void UITextField::setFont(std::optional<UIFont> font) {
    font_ = std::move(font);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

UIColor UITextField::textColor() const {
    return textColor_ ? *textColor_ : UIColor(0, 0, 0, 1);
}

void UITextField::setTextColor(std::optional<UIColor> color) {
    textColor_ = color;
    setNeedsDisplay();
}

void UITextField::setTextAlignment(NSTextAlignment alignment) {
    alignment_ = alignment;
    setNeedsDisplay();
}

void UITextField::setDefaultTextAttributes(NSAttributedString::Attributes attributes) {
    defaultAttributes_ = std::move(attributes);
    setNeedsDisplay();
}

void UITextField::setSecureTextEntry(bool secure) {
    secure_ = secure;
    setNeedsDisplay();
}

// Being first responder already counts as success, without asking the delegate again. Otherwise
// each refusal returns before editing_ is set, so a failed attempt shows no keyboard and sends no
// event.
bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    const auto delegate = delegate_.lock();
    if (delegate && !delegate->textFieldShouldBeginEditing(*this)) return false;
    if (!detail::takeKeyboard([this] { return UIControl::becomeFirstResponder(); })) return false;
    // Set before the keyboard and the callbacks, so that a delegate or target that inserts text or
    // asks for caretRect() finds the field editing.
    editing_ = true;
    UIKeyboard::showAccessoryView(accessory_);
    UIKeyboard::show(keyboardType_);
    if (const auto d = delegate_.lock()) d->textFieldDidBeginEditing(*this);
    sendActions(Event::editingDidBegin);
    selectionDidChange();
    // Side views in the whileEditing and unlessEditing modes appear or vanish with editing_, and
    // the text area changes with them.
    setNeedsLayout();
    setNeedsDisplay();
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    const auto delegate = delegate_.lock();
    // A forced end skips the delegate's veto. The flag is read here only; the delegate still hears
    // that editing ended.
    if (!forcingEnd_ && delegate && !delegate->textFieldShouldEndEditing(*this)) return false;
    if (!UIControl::resignFirstResponder()) return false;
    editing_ = false;
    // Takes the accessory down only while it is this field's own, since another field may have put
    // up its view by now.
    if (accessory_ && UIKeyboard::accessoryView() == accessory_) UIKeyboard::showAccessoryView(nullptr);
    if (const auto d = delegate_.lock()) d->textFieldDidEndEditing(*this);
    sendActions(Event::editingDidEnd);
    detail::keyboardLeft(*this);
    setNeedsLayout();
    setNeedsDisplay();
    return true;
}

void UITextField::forceResignFirstResponder() {
    forcingEnd_ = true;
    resignFirstResponder();
    // Cleared at once, so that the next ordinary resignation asks the delegate again.
    forcingEnd_ = false;
}

void UITextField::didMoveToWindow() {
    UIControl::didMoveToWindow();
    // A field taken out of its window must not go on holding the keyboard, whatever the delegate
    // would answer.
    if (!window() && isFirstResponder()) forceResignFirstResponder();
}

// Describes one span twice: range counts UTF-16 units for the delegate, while byteStart and
// byteEnd index the bytes of text_. The caller has to keep the two in agreement. A refusal by the
// delegate leaves the text as it was and sends nothing.
void UITextField::replace(NSRange range, std::size_t byteStart, std::size_t byteEnd,
                          const std::string& replacement) {
    if (const auto delegate = delegate_.lock();
        delegate && !delegate->shouldChangeCharactersIn(*this, range, replacement))
        return;
    text_.replace(byteStart, byteEnd - byteStart, replacement);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
    // Sent after text_ has changed, so that targets, observers and the delegate all read the new
    // text.
    sendActions(Event::editingChanged);
    Foundation::NotificationCenter::defaultCenter()->post(textDidChangeNotification,
                                                          weak_from_this().lock());
    selectionDidChange();
}

void UITextField::selectionDidChange() {
    if (const auto delegate = delegate_.lock()) delegate->textFieldDidChangeSelection(*this);
}

void UITextField::setInputAccessoryView(std::shared_ptr<UIView> view) {
    // Has to run before accessory_ is overwritten, because the test compares the keyboard's view
    // with the old one. If neither has a view, both sides are null and the new view goes up at
    // once.
    if (editing_ && UIKeyboard::accessoryView() == accessory_) UIKeyboard::showAccessoryView(view);
    accessory_ = std::move(view);
}

void UITextField::replaceAccessory(std::shared_ptr<UIView>& slot, CGSize& size,
                                   std::shared_ptr<UIView> view) {
    // Setting the same view again must not read its size anew: by then layoutSubviews() may have
    // given it another frame.
    if (slot == view) return;
    // A view that has since been moved to another parent is left there.
    if (slot && slot->superview().get() == this) slot->removeFromSuperview();
    slot = std::move(view);
    if (slot) {
        // The size the view brings is kept apart from its frame, which layout overwrites;
        // accessorySize() starts from this value.
        size = slot->frame().size;
        addSubview(slot);
    }
    setNeedsLayout();
    setNeedsDisplay();
}

void UITextField::setLeftView(std::shared_ptr<UIView> view) {
    replaceAccessory(leftView_, leftViewSize_, std::move(view));
}

void UITextField::setRightView(std::shared_ptr<UIView> view) {
    replaceAccessory(rightView_, rightViewSize_, std::move(view));
}

void UITextField::setLeftViewMode(ViewMode mode) {
    leftViewMode_ = mode;
    setNeedsLayout();
    setNeedsDisplay();
}

void UITextField::setRightViewMode(ViewMode mode) {
    rightViewMode_ = mode;
    setNeedsLayout();
    setNeedsDisplay();
}

// Layout and textRect() decide through this same test, so a hidden side view takes no room from
// the text.
bool UITextField::shows(const std::shared_ptr<UIView>& view, ViewMode mode) const {
    if (!view) return false;
    switch (mode) {
    case ViewMode::never: return false;
    case ViewMode::whileEditing: return editing_;
    case ViewMode::unlessEditing: return !editing_;
    case ViewMode::always: return true;
    }
    return false;
}

bool UITextField::showsLeftView() const { return shows(leftView_, leftViewMode_); }

bool UITextField::showsRightView() const { return shows(rightView_, rightViewMode_); }

namespace {

// An accessory's own size: its frame's when it had one, else its intrinsic size.
CGSize accessorySize(const UIView& view, CGSize kept) {
    CGSize size = kept;
    // One missing side discards both: a kept size of 20 by 0 is replaced by the whole intrinsic
    // size, not just its height.
    if (size.width <= 0 || size.height <= 0) size = view.intrinsicContentSize();
    // A view without an intrinsic size may report negative sides, which would turn the rectangles
    // inside out.
    return {std::max<CGFloat>(size.width, 0), std::max<CGFloat>(size.height, 0)};
}

} // namespace

CGRect UITextField::leftViewRect(const CGRect& bounds) const {
    if (!leftView_) return CGRect::zero();
    const auto size = accessorySize(*leftView_, leftViewSize_);
    // Centred vertically: a view 20 high in bounds 44 high starts 12 below the top. A view taller
    // than the bounds sticks out equally above and below.
    return {bounds.origin.x, bounds.origin.y + (bounds.size.height - size.height) / 2, size.width,
            size.height};
}

CGRect UITextField::rightViewRect(const CGRect& bounds) const {
    if (!rightView_) return CGRect::zero();
    const auto size = accessorySize(*rightView_, rightViewSize_);
    return {bounds.origin.x + bounds.size.width - size.width,
            bounds.origin.y + (bounds.size.height - size.height) / 2, size.width, size.height};
}

// Gives the text what the visible side views leave. In bounds 200 wide, a left view of 30 and a
// right view of 20 leave a text area from 30 to 180; views that meet or overlap leave a width of
// 0, never a negative one.
CGRect UITextField::textRect(const CGRect& bounds) const {
    CGFloat left = bounds.origin.x;
    CGFloat right = bounds.origin.x + bounds.size.width;
    if (showsLeftView()) left = leftViewRect(bounds).maxX();
    if (showsRightView()) right = rightViewRect(bounds).origin.x;
    return {left, bounds.origin.y, std::max<CGFloat>(right - left, 0), bounds.size.height};
}

void UITextField::layoutSubviews() {
    UIControl::layoutSubviews();
    if (leftView_) {
        leftView_->setFrame(leftViewRect(bounds()));
        leftView_->setHidden(!showsLeftView());
    }
    if (rightView_) {
        rightView_->setFrame(rightViewRect(bounds()));
        rightView_->setHidden(!showsRightView());
    }
}

void UITextField::insertText(const std::string& text) {
    if (!editing_) return;
    // An empty range at the end of the text: typing appends.
    replace({utf16Length(text_), 0}, text_.size(), text_.size(), text);
}

void UITextField::deleteBackward() {
    if (!editing_ || text_.empty()) return;
    const auto start = lastCharacterStart(text_);
    const auto location = utf16Length(text_.substr(0, start));
    // Where the last character is an emoji of two UTF-16 units and four bytes after a single "a",
    // the range is {1, 2} and the bytes run from 1 to 5.
    replace({location, utf16Length(text_) - location}, start, text_.size(), "");
}

void UITextField::returnKeyPressed() {
    if (!editing_) return;
    const auto delegate = delegate_.lock();
    if (delegate && !delegate->textFieldShouldReturn(*this)) return;
    // This method does not resign first responder itself; ending the edit is left to the delegate
    // or to what the action triggers.
    sendActions(Event::editingDidEndOnExit);
}

// Null when the text is empty and no placeholder is set, so callers test the result before using
// it.
std::shared_ptr<NSAttributedString> UITextField::displayedText() const {
    if (text_.empty()) {
        // The placeholder stands where the text would, in the field's alignment, unless it brings
        // a paragraph style of its own.
        using Key = NSAttributedString::Key;
        if (!attributedPlaceholder_ || attributedPlaceholder_->length() == 0 ||
            attributedPlaceholder_->attribute(Key::paragraphStyle, 0))
            return attributedPlaceholder_;
        // Works on a copy, so the string that the caller handed in keeps its attributes.
        auto aligned = attributedPlaceholder_->mutableCopy();
        auto style = NSMutableParagraphStyle::make();
        style->setAlignment(alignment_);
        aligned->addAttribute(Key::paragraphStyle, std::static_pointer_cast<NSParagraphStyle>(style),
                              {0, aligned->length()});
        return aligned;
    }
    std::string shown = text_;
    if (secure_) {
        shown.clear();
        // One bullet for each UTF-16 unit, so a character made of two units shows two.
        for (std::size_t i = 0; i < utf16Length(text_); ++i)
            shown += "\u2022";
    }
    auto attributes = defaultAttributes_;
    // The field's own font and colour replace any given in the default attributes.
    attributes.insert_or_assign(NSAttributedString::Key::font, font());
    attributes.insert_or_assign(NSAttributedString::Key::foregroundColor, textColor());
    // The default attributes' paragraph style keeps its indents and line heights; the field's
    // alignment goes over it.
    std::shared_ptr<NSMutableParagraphStyle> style;
    const auto given = defaultAttributes_.find(NSAttributedString::Key::paragraphStyle);
    if (given != defaultAttributes_.end())
        if (const auto* kept = std::get_if<std::shared_ptr<NSParagraphStyle>>(&given->second);
            kept && *kept)
            style = (*kept)->mutableCopy();
    if (!style) style = NSMutableParagraphStyle::make();
    // Changes a copy or a new style, not the one held in defaultAttributes_.
    style->setAlignment(alignment_);
    attributes.insert_or_assign(NSAttributedString::Key::paragraphStyle,
                                std::static_pointer_cast<NSParagraphStyle>(style));
    return NSAttributedString::make(std::move(shown), std::move(attributes));
}

// Measures in a box so large that the text does not wrap. The height is one line of the font even
// when there is nothing to show, and side views add nothing to the width.
CGSize UITextField::intrinsicContentSize() const {
    const auto shown = displayedText();
    CGFloat width = 0;
    if (shown)
        width = std::ceil(
            shown->boundingRect({1e6, 1e6}, NSStringDrawingOptions::usesLineFragmentOrigin)
                .width());
    return {width, std::ceil(font().lineHeight())};
}

namespace {

// Where the caret of an empty field stands in its text line: where typing begins.
CGFloat firstCaretX(const CGRect& line, NSTextAlignment alignment) {
    switch (alignment) {
    case NSTextAlignment::center: return line.midX() - UITextField::caretWidth / 2;
    case NSTextAlignment::right: return line.maxX() - UITextField::caretWidth;
    // Every other alignment starts typing at the left edge.
    default: return line.minX();
    }
}

} // namespace

// What place() found, in one of two forms: with fits set, the text is drawn in the line moved by
// shift; otherwise oneLine is drawn from start. caretX holds in both.
struct UITextField::Placement {
    std::shared_ptr<NSAttributedString> shown;
    // The text's line: the text area's width, one line high, vertically centred.
    CGRect line;
    // Whether the text fits the line as laid out there (aligned, indented); when it does not,
    // it is drawn unwrapped from `start`, clipped to the line.
    bool fits = true;
    // Fitting, how far the text is drawn left of where the line lays it (to make room for the
    // caret after right-aligned text).
    CGFloat shift = 0;
    // Lies left of the line's own start when the end of a long text is kept in view.
    CGFloat start = 0;
    CGFloat caretX = 0;
    // Not fitting, the text laid out on one unwrapped line, as it is drawn.
    std::optional<NSTextLayout> oneLine;
};

// Tries three placements in turn: the text as the line lays it out, the same moved left to admit
// the caret, and last a single unwrapped line that is clipped.
UITextField::Placement UITextField::place() const {
    Placement placement;
    placement.shown = displayedText();
    const auto area = textRect(bounds());
    const auto height = std::ceil(font().lineHeight());
    placement.line = {area.origin.x, area.origin.y + (area.size.height - height) / 2,
                      area.size.width, height};
    const auto& line = placement.line;
    // The caret needs room only while editing, so gaining focus alone can move a text that filled
    // the line.
    const CGFloat caret = editing_ ? caretWidth : 0;
    // The placeholder is left to the defaults, which draw it in the line unshifted. Returning here
    // also keeps a null string from being dereferenced below.
    if (text_.empty()) {
        placement.caretX = firstCaretX(line, alignment_);
        return placement;
    }
    NSTextLayoutOptions inLine;
    inLine.size = line.size;
    const NSTextLayout laidOut(*placement.shown, inLine);
    // Text that wraps or is cut short in the line goes on to the unwrapped layout.
    if (laidOut.numberOfLines() == 1 && !laidOut.isTruncated()) {
        const auto& frame = laidOut.lines().front().frame;
        const auto end = line.minX() + frame.maxX();
        // The half point lets text that measures a trifle wider than the line still count as
        // fitting.
        if (end + caret <= line.maxX() + 0.5) {
            placement.caretX = end;
            return placement;
        }
        // Right-aligned (or centred on a full line), the text's end meets the line's: it moves
        // left by the caret's width so that the caret stands after it, in the line.
        if (frame.width() + caret <= line.width() + 0.5) {
            // Negative, a move to the left. In a line from 0 to 100 with a caret 2 wide,
            // right-aligned text ending at 100 gets a shift of -2, and the caret stands at 98.
            placement.shift = line.maxX() - caret - end;
            placement.caretX = end + placement.shift;
            return placement;
        }
    }
    NSTextLayoutOptions unwrapped;
    unwrapped.wraps = false;
    // Where the line ends, its indent included.
    const auto& oneLine = placement.oneLine.emplace(*placement.shown, unwrapped);
    const auto width = oneLine.lines().empty() ? 0 : oneLine.lines().front().frame.maxX();
    placement.fits = false;
    // Editing, the end stays in view with the caret after it; otherwise the start shows.
    if (editing_) placement.start = line.minX() - std::max<CGFloat>(0, width + caret - line.width());
    else placement.start = line.minX();
    // For text 150 wide in a line from 0 to 100 with a caret 2 wide, start is -52 while editing
    // and the caret stands at 98, just inside the line. Not editing, start is 0 and the tail is
    // clipped.
    placement.caretX = placement.start + width;
    return placement;
}

CGRect UITextField::caretRect() const {
    if (!editing_) return CGRect::zero();
    const auto placement = place();
    return {placement.caretX, placement.line.minY(), caretWidth, placement.line.height()};
}

void UITextField::draw(const CGRect&) {
    const auto placement = place();
    const auto context = UIGraphicsGetCurrentContext();
    if (placement.shown && placement.fits) {
        auto line = placement.line;
        line.origin.x += placement.shift;
        placement.shown->draw(line);
    }
    if (placement.oneLine && context) {
        context->saveGState();
        // Unwrapped text would otherwise run over the side views. The clip is undone before the
        // caret is filled.
        context->clip(placement.line);
        placement.oneLine->draw(*context, {placement.start, placement.line.minY()});
        context->restoreGState();
    }
    if (!editing_ || !context) return;
    context->setFillColor(tintColor().cgColor());
    context->fill({placement.caretX, placement.line.minY(), caretWidth, placement.line.height()});
}

void UITextField::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    // Worked out before the superclass handles the touch, since the actions it sends may disable
    // or move the field.
    const bool inside = !touches.empty() && isEnabled() && isInside(*touches.front());
    UIControl::touchesEnded(touches, event);
    // Focus comes with the lift, so a finger that slides off the field before lifting does not
    // start editing.
    if (inside) becomeFirstResponder();
}
