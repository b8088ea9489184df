#pragma once
// The growing message-entry bar of the chat screens: a ZTTextView with a placeholder, an optional
// view at each end (the right one shown only while there is text, unless told to stay), and an
// optional bordered view behind the text view. As the text grows the bar changes its own height
// constraint (never below its default height) and frame height (which may be a fraction less),
// tells the keyboard observer and its delegate, and keeps the end views centred in its bottom
// default height. It is its text view's delegate and forwards the editing callbacks. Made with
// make(); main queue only.
//
// ZTKeyboardObservingView is the companion for the keyboard's accessory slot: it keeps the
// superview it is attached to and, when told that superview moved, posts
// "ZTKeyboardFrameDidChangeNotification" with the part of the superview's frame that is on screen.

#include "Vitalune/Components/Controls/ZTTextView.hpp"

#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>

// Every operation is optional: the defaults do what an absent operation means (true for the
// "should" questions, nothing otherwise).
class ZTTextInputBarDelegate {
public:
    virtual ~ZTTextInputBarDelegate() = default;
    virtual bool textViewShouldBeginEditing(ZTTextView&) { return true; }
    virtual bool textViewShouldEndEditing(ZTTextView&) { return true; }
    virtual void textViewDidBeginEditing(ZTTextView&) {}
    virtual void textViewDidEndEditing(ZTTextView&) {}
    virtual void textViewDidChange(ZTTextView&) {}
    virtual void textViewDidChangeSelection(ZTTextView&) {}
    // `range` in UTF-16 code units.
    virtual bool textViewShouldChangeTextInRange(ZTTextView&, NSRange range,
                                                 const std::string& replacementText) {
        (void)range;
        (void)replacementText;
        return true;
    }
    // The bar's new height (points), on every height report of its text view.
    virtual void inputBarDidChangeHeight(CGFloat height) { (void)height; }
};

inline constexpr const char* ZTKeyboardFrameDidChangeNotification =
    "ZTKeyboardFrameDidChangeNotification";

class ZTKeyboardObservingView : public UIView {
public:
    using UIView::UIView;

    [[nodiscard]] std::string className() const override { return "ZTKeyboardObservingView"; }

    CGFloat defaultHeight = 44;
    [[nodiscard]] CGSize intrinsicContentSize() const override;

    // Sets max(height, defaultHeight) on the view's own height constraints.
    void updateHeight(CGFloat height);

    void willMoveToSuperview(UIView* newSuperview) override;
    // Posts the notification with the observed superview's frame cut to the main screen (height
    // 0 when none of it is on screen); nothing when there is no superview.
    void observedViewDidMove();

    [[nodiscard]] std::shared_ptr<UIView> observedView() const { return observedView_.lock(); }

private:
    std::weak_ptr<UIView> observedView_;
};

class ZTTextInputBar : public UIView, public ZTTextViewDelegate {
    struct Passkey {};

public:
    // A bar whose placeholder is "Write a comment...".
    [[nodiscard]] static std::shared_ptr<ZTTextInputBar> make();
    [[nodiscard]] static std::shared_ptr<ZTTextInputBar> make(std::string placeholder);

    ZTTextInputBar(Passkey, std::string placeholder);

    [[nodiscard]] std::string className() const override { return "ZTTextInputBar"; }

    // Held weakly.
    std::weak_ptr<ZTTextInputBarDelegate> delegate;
    std::weak_ptr<ZTKeyboardObservingView> keyboardObserver;

    [[nodiscard]] const std::shared_ptr<ZTTextView>& textView() const { return textView_; }
    [[nodiscard]] const std::shared_ptr<UIView>& textViewBorderView() const {
        return textViewBorderView_;
    }
    [[nodiscard]] const std::string& placeholder() const { return placeholder_; }

    // The text view's text; writing it runs textViewDidChange as typing does.
    [[nodiscard]] std::optional<std::string> text() const;
    void setText(std::optional<std::string> text);

    [[nodiscard]] bool showTextViewBorder() const { return showTextViewBorder_; }
    void setShowTextViewBorder(bool show);
    void setTextViewCornerRadius(CGFloat radius);
    void setTextViewBorderWidth(CGFloat width);
    void setTextViewBorderColor(UIColor color);
    void setTextViewBackgroundColor(UIColor color);
    void setLeftView(std::shared_ptr<UIView> view);
    void setRightView(std::shared_ptr<UIView> view);
    [[nodiscard]] const std::shared_ptr<UIView>& leftView() const { return leftView_; }
    [[nodiscard]] const std::shared_ptr<UIView>& rightView() const { return rightView_; }
    [[nodiscard]] bool showRightButton() const { return showRightButton_; }

    // Take effect at the next layout or height change.
    UIEdgeInsets textViewBorderPadding{0, 0, 0, 0};
    CGFloat defaultHeight = 44;
    bool alwaysShowRightButton = false;
    CGFloat horizontalPadding = 10;
    CGFloat horizontalSpacing = 5;

    // Lines the text view grows to before it scrolls: 8 on a tablet, 6 on any idiom other than
    // the phone, on a phone 4 when the screen is under 568 points high, else 6.
    [[nodiscard]] static CGFloat defaultMaxNumberOfLines();

    [[nodiscard]] CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;
    // Lays out at once, inside a 0.2-s animation when `animated`.
    void updateViews(bool animated);

    void textViewHeightChanged(ZTTextView& textView, CGFloat newHeight) override;
    bool textViewShouldBeginEditing(UITextView&) override;
    bool textViewShouldEndEditing(UITextView&) override;
    void textViewDidBeginEditing(UITextView&) override;
    void textViewDidEndEditing(UITextView&) override;
    bool shouldChangeTextIn(UITextView&, NSRange range, const std::string& replacement) override;
    void textViewDidChange(UITextView& textView) override;

private:
    void commonInit();
    [[nodiscard]] CGFloat oneLineTextHeight() const;
    [[nodiscard]] bool rightButtonShown() const { return showRightButton_ || alwaysShowRightButton; }

    std::string placeholder_;
    std::shared_ptr<ZTTextView> textView_;
    std::shared_ptr<UIView> textViewBorderView_;
    std::shared_ptr<UIView> leftView_;
    std::shared_ptr<UIView> rightView_;
    bool showTextViewBorder_ = false;
    bool showRightButton_ = false;
    CGFloat measuredWidth_ = -1; // the text view's width at its last measuring
};
