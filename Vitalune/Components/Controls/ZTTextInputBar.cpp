/*
 * Lays out a growing text entry bar and passes its height on to whoever has to follow it. A change
 * of text, typed or set, arrives in textViewDidChange, which asks the text view to measure itself;
 * the text view answers through textViewHeightChanged, where the bar resizes itself, the keyboard
 * observer and the text view. layoutSubviews places the parts and starts the same measuring when
 * the text width changes. The observing view separately posts its superview's visible frame as a
 * notification.
 */
#include "Vitalune/Components/Controls/ZTTextInputBar.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UIScreen.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Sets `constant` on the height constraints of `view` whose first item is the view itself.
void setOwnHeight(UIView& view, CGFloat constant) {
    // The first-item test skips height constraints that this view holds for its subviews. A view
    // without a height constraint of its own is left unchanged.
    for (const auto& constraint : view.constraints())
        if (constraint->firstAttribute() == NSLayoutAttribute::height &&
            constraint->firstItemPointer() == &view)
            constraint->setConstant(constant);
}

} // namespace

CGSize ZTKeyboardObservingView::intrinsicContentSize() const {
    return {UIViewNoIntrinsicMetric, defaultHeight};
}

void ZTKeyboardObservingView::updateHeight(CGFloat height) {
    setOwnHeight(*this, std::max(height, defaultHeight));
}

void ZTKeyboardObservingView::willMoveToSuperview(UIView* newSuperview) {
    // Cleared first, so removal from a superview (null) leaves nothing observed. The link is weak
    // because the superview already owns this view.
    observedView_.reset();
    if (newSuperview)
        observedView_ = std::static_pointer_cast<UIView>(newSuperview->weak_from_this().lock());
    UIView::willMoveToSuperview(newSuperview);
}

void ZTKeyboardObservingView::observedViewDidMove() {
    const auto observed = observedView_.lock();
    // The superview is recorded before the move happens, so a report that comes while the view is
    // not actually inside it is dropped.
    if (!observed || observed.get() != superview().get()) return;
    const auto frame = observed->frame();
    const auto visible = frame.intersection(UIScreen::mainScreen()->bounds());
    // Origin and width are posted uncut and the height alone is reduced. On a screen 568 high, a
    // frame at y 400 with height 260 is posted with height 168.
    const auto height = visible.isEmpty() ? 0 : visible.size.height;
    Foundation::NotificationCenter::defaultCenter()->post(
        ZTKeyboardFrameDidChangeNotification, nullptr,
        {{UIKeyboard::frameEndUserInfoKey,
          UIKeyboard::encode({frame.origin.x, frame.origin.y, frame.size.width, height})}});
}

std::shared_ptr<ZTTextInputBar> ZTTextInputBar::make() { return make("Write a comment..."); }

std::shared_ptr<ZTTextInputBar> ZTTextInputBar::make(std::string placeholder) {
    auto bar = Foundation::makeShared<ZTTextInputBar>(Passkey{}, std::move(placeholder));
    // Kept out of the constructor because it calls shared_from_this, which works only once a
    // shared_ptr owns the bar.
    bar->commonInit();
    return bar;
}

ZTTextInputBar::ZTTextInputBar(Passkey, std::string placeholder)
    : placeholder_(std::move(placeholder)) {}

CGFloat ZTTextInputBar::defaultMaxNumberOfLines() {
    const auto idiom = UIDevice::current()->userInterfaceIdiom();
    if (idiom == UIUserInterfaceIdiom::pad) return 8;
    if (idiom != UIUserInterfaceIdiom::phone) return 6;
    // The comparison is strict: a screen 480 high gives 4 lines, one of exactly 568 gives 6.
    return UIScreen::mainScreen()->bounds().size.height < 568 ? 4 : 6;
}

void ZTTextInputBar::commonInit() {
    textViewBorderView_ = Foundation::makeShared<UIView>();
    textViewBorderView_->setBackgroundColor(UIColor::clearColor());
    // Added before the text view so that it lies behind it.
    addSubview(textViewBorderView_);
    textView_ = Foundation::makeShared<ZTTextView>();
    textView_->setTextContainerInset({6, 8, 6, 8});
    textView_->lineFragmentPadding = 0;
    textView_->maxNumberOfLines = defaultMaxNumberOfLines();
    textView_->setPlaceholder(placeholder_);
    // Set after setPlaceholder, which creates the label in the tint colour; this replaces that
    // colour.
    textView_->setPlaceholderColor(UIColor::make("#5B636B", 1));
    textView_->setFont(UIFont::systemFont(14));
    textView_->setTextColor(UIColor::make("#252F2F", 1));
    textView_->setBackgroundColor(UIColor::clearColor());
    textView_->setTintColor(UIColor::make("#252F2F", 1));
    addSubview(textView_);
    textViewBorderView_->setHidden(!showTextViewBorder_);
    textView_->setTextViewDelegate(std::static_pointer_cast<ZTTextInputBar>(shared_from_this()));
    setBackgroundColor(UIColor::clearColor());
}

// Empty text reads back as nullopt, whether it was set as "" or as nullopt.
std::optional<std::string> ZTTextInputBar::text() const {
    if (textView_->text().empty()) return std::nullopt;
    return textView_->text();
}

void ZTTextInputBar::setText(std::optional<std::string> text) {
    textView_->setText(text.value_or(""));
    // Sent through the text view's delegate, normally this bar, so that placeholder, height and
    // right view follow text set from code.
    if (const auto d = textView_->delegate()) d->textViewDidChange(*textView_);
}

void ZTTextInputBar::setShowTextViewBorder(bool show) {
    showTextViewBorder_ = show;
    textViewBorderView_->setHidden(!show);
}

void ZTTextInputBar::setTextViewCornerRadius(CGFloat radius) {
    textViewBorderView_->layer()->setCornerRadius(radius);
}

void ZTTextInputBar::setTextViewBorderWidth(CGFloat width) {
    textViewBorderView_->layer()->setBorderWidth(width);
}

void ZTTextInputBar::setTextViewBorderColor(UIColor color) {
    textViewBorderView_->layer()->setBorderColor(color.cgColor());
}

void ZTTextInputBar::setTextViewBackgroundColor(UIColor color) {
    // The text view's own background stays clear and lets this colour show through. While the
    // border view is hidden, the colour is not visible.
    textViewBorderView_->setBackgroundColor(color);
}

void ZTTextInputBar::setLeftView(std::shared_ptr<UIView> view) {
    // The old view leaves the hierarchy before its pointer is replaced; passing null just removes
    // it. layoutSubviews takes the size from the new view's bounds, so the caller has to size it.
    if (leftView_) leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    if (leftView_) addSubview(leftView_);
}

void ZTTextInputBar::setRightView(std::shared_ptr<UIView> view) {
    if (rightView_) rightView_->removeFromSuperview();
    rightView_ = std::move(view);
    if (rightView_) addSubview(rightView_);
}

CGSize ZTTextInputBar::intrinsicContentSize() const {
    return {UIViewNoIntrinsicMetric, defaultHeight};
}

CGFloat ZTTextInputBar::oneLineTextHeight() const {
    const auto insets = textView_->textContainerInset();
    // The height of a one-line text view: with a line height of 16.7 and insets of 6 and 6 this is
    // 17 + 12 = 29.
    return std::ceil(textView_->font().lineHeight()) + insets.top + insets.bottom;
}

void ZTTextInputBar::layoutSubviews() {
    UIView::layoutSubviews();
    const auto width = frame().size.width;
    const auto height = std::floor(frame().size.height);
    const auto d = defaultHeight;
    const auto p = horizontalPadding;
    const auto s = horizontalSpacing;
    CGFloat leftWidth = 0;
    if (leftView_) {
        const auto size = leftView_->bounds().size;
        leftWidth = size.width;
        // The left view jumps to its place even inside the animation of updateViews, while the
        // right view, placed outside this block, can slide.
        UIView::performWithoutAnimation([&] {
            // Centres the view in the bottom defaultHeight points. In a bar 61 high with a default
            // of 44, a view 30 high gets y = 61 - (30 + 7) = 24, leaving 7 points below it.
            leftView_->setFrame({p, height - (size.height + (d - size.height) * 0.5), size.width,
                                 size.height});
        });
    }
    CGFloat rightWidth = 0;
    if (rightView_) {
        const auto size = rightView_->bounds().size;
        rightWidth = size.width;
        // A right view that is not shown waits just beyond the right edge, so showing it slides it
        // in. With width 320, a 40-point view and padding 10, x goes from 320 to 270.
        const auto x = rightButtonShown() ? width - (size.width + p) : width;
        rightView_->setFrame(
            {x, height - (size.height + (d - size.height) * 0.5), size.width, size.height});
    }
    // With width 320, padding 10, spacing 5, a left view of 30, a shown right view of 40 and no
    // border, the text starts at 45 and is 300 - 35 - 45 = 220 wide. It ends at 265, 5 points
    // before the right view.
    CGFloat x = p;
    CGFloat textWidth = width - 2 * p;
    if (leftWidth > 0) {
        x += leftWidth + s;
        textWidth -= leftWidth + s;
    }
    if (showTextViewBorder_) {
        x += textViewBorderPadding.left;
        textWidth -= textViewBorderPadding.left + textViewBorderPadding.right;
    }
    if (rightButtonShown() && rightWidth > 0) textWidth -= rightWidth + s;
    // Centres a single line in the default height. The top then stays put and extra lines extend
    // the text view downwards: (44 - 29) * 0.5 = 7.5.
    const auto y = (d - oneLineTextHeight()) * 0.5;
    textView_->setFrame({x, y, textWidth, textView_->expectedHeight});
    // A new width re-measures the text, as the laid-out text's new content size would.
    if (textWidth != measuredWidth_) {
        // Stored before measuring, because the measurement resizes the bar through
        // textViewHeightChanged; a layout pass caused by that finds the width unchanged and does
        // not measure again. The text view's frame must already have the new width, since
        // measuring reads it.
        measuredWidth_ = textWidth;
        textView_->refreshExpectedHeight();
    }
    const auto& pad = textViewBorderPadding;
    // Read after the measuring above, which may have changed the text view's height.
    const auto text = textView_->frame();
    textViewBorderView_->setFrame({text.origin.x - pad.left, text.origin.y - pad.top,
                                   text.size.width + pad.left + pad.right,
                                   text.size.height + pad.top + pad.bottom});
}

void ZTTextInputBar::updateViews(bool animated) {
    // The weak capture keeps a stored block from extending the bar's life. The layout is forced
    // inside the block so that the frame changes belong to the animation.
    const auto apply = [weak = std::weak_ptr<UIView>(std::static_pointer_cast<UIView>(
                            shared_from_this()))] {
        if (const auto self = weak.lock()) {
            self->setNeedsLayout();
            self->layoutIfNeeded();
        }
    };
    if (animated) {
        UIView::animate(0.2, apply);
    } else {
        apply();
    }
}

void ZTTextInputBar::textViewHeightChanged(ZTTextView& textView, CGFloat newHeight) {
    // Keeps the space around a single line constant. With a default of 44 and one line of 29, a
    // text view of 46 gives 44 - 29 + 46 = 61. Empty text can measure 28.7, giving 43.7: the
    // constraints are held at 44, but the frame and the delegate get 43.7.
    const auto h = defaultHeight - oneLineTextHeight() + newHeight;
    setOwnHeight(*this, std::max(h, defaultHeight));
    auto bar = frame();
    bar.size.height = h;
    setFrame(bar);
    // The observer is limited by its own defaultHeight, which may differ from the bar's.
    if (const auto observer = keyboardObserver.lock())
        setOwnHeight(*observer, std::max(h, observer->defaultHeight));
    if (const auto d = delegate.lock()) d->inputBarDidChangeHeight(h);
    auto own = textView.frame();
    own.size.height = newHeight;
    textView.setFrame(own);
}

// Without a delegate the answer is yes. The callbacks pass on textView_ because the delegate
// expects a ZTTextView, not the UITextView received here.
bool ZTTextInputBar::textViewShouldBeginEditing(UITextView&) {
    const auto d = delegate.lock();
    return !d || d->textViewShouldBeginEditing(*textView_);
}

bool ZTTextInputBar::textViewShouldEndEditing(UITextView&) {
    const auto d = delegate.lock();
    return !d || d->textViewShouldEndEditing(*textView_);
}

void ZTTextInputBar::textViewDidBeginEditing(UITextView&) {
    if (const auto d = delegate.lock()) d->textViewDidBeginEditing(*textView_);
}

void ZTTextInputBar::textViewDidEndEditing(UITextView&) {
    if (const auto d = delegate.lock()) d->textViewDidEndEditing(*textView_);
}

bool ZTTextInputBar::shouldChangeTextIn(UITextView&, NSRange range, const std::string& replacement) {
    const auto d = delegate.lock();
    return !d || d->textViewShouldChangeTextInRange(*textView_, range, replacement);
}

void ZTTextInputBar::textViewDidChange(UITextView&) {
    textView_->placeholderLabel()->setHidden(textView_->placeholder().empty() ||
                                             !textView_->text().empty());
    textView_->refreshExpectedHeight();
    const bool hasText = !textView_->text().empty();
    // The animated layout runs when the text turns from empty to non-empty or back, not on every
    // keystroke. While alwaysShowRightButton is set, showRightButton_ keeps its last value.
    if (showRightButton_ != hasText && !alwaysShowRightButton) {
        showRightButton_ = hasText;
        updateViews(true);
    }
    // Told last, so the delegate finds the height and the right view's state already updated.
    if (const auto d = delegate.lock()) d->textViewDidChange(*textView_);
}
