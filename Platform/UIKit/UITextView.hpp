#pragma once
// A scrollable multi-line text view: its text, font and colour, editing through the key input (the
// return key types a line break), and the delegate's say over each change. Becoming first
// responder begins editing and shows the keyboard; resigning ends it. Text set in code tells the
// delegate nothing. Main queue only.

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UITextInput.hpp"

#include <memory>
#include <optional>
#include <string>

class UITextView;

class UITextViewDelegate {
public:
    virtual ~UITextViewDelegate() = default;
    virtual bool textViewShouldBeginEditing(UITextView&) { return true; }
    virtual void textViewDidBeginEditing(UITextView&) {}
    virtual bool textViewShouldEndEditing(UITextView&) { return true; }
    virtual void textViewDidEndEditing(UITextView&) {}
    // `range` in UTF-16 code units; `replacement` empty for a deletion.
    virtual bool shouldChangeTextIn(UITextView&, NSRange range, const std::string& replacement) {
        (void)range;
        (void)replacement;
        return true;
    }
    virtual void textViewDidChange(UITextView&) {}
};

class UITextView : public UIScrollView, public UIKeyInput {
public:
    static inline const std::string textDidChangeNotification =
        "UITextViewTextDidChangeNotification";

    UITextView();
    explicit UITextView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UITextView"; }

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    // The system font of 12 points unless set.
    [[nodiscard]] UIFont font() const;
    void setFont(std::optional<UIFont> font);
    [[nodiscard]] UIColor textColor() const;
    void setTextColor(std::optional<UIColor> color);
    [[nodiscard]] NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    // Points around the text: 8 at the top and bottom by default.
    [[nodiscard]] UIEdgeInsets textContainerInset() const { return containerInset_; }
    void setTextContainerInset(const UIEdgeInsets& insets);
    [[nodiscard]] bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    [[nodiscard]] UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
    [[nodiscard]] UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }

    [[nodiscard]] std::shared_ptr<UITextViewDelegate> delegate() const {
        return textDelegate_.lock();
    }
    // Held weakly. (The scroll view's own delegate is set apart.)
    void setDelegate(std::weak_ptr<UITextViewDelegate> delegate) {
        textDelegate_ = std::move(delegate);
    }

    [[nodiscard]] bool isEditing() const { return editing_; }

    [[nodiscard]] bool canBecomeFirstResponder() const override { return editable_; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void forceResignFirstResponder() override;

    [[nodiscard]] bool hasText() const override { return !text_.empty(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    // Types a line break.
    void returnKeyPressed() override { insertText("\n"); }

    // Without scrolling the view is as tall as its text at its current width.
    [[nodiscard]] CGSize intrinsicContentSize() const override;
    void draw(const CGRect& rect) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

private:
    void replace(NSRange range, std::size_t byteStart, std::size_t byteEnd,
                 const std::string& replacement);
    [[nodiscard]] std::shared_ptr<NSAttributedString> attributedText() const;

    std::string text_;
    std::optional<UIFont> font_;
    std::optional<UIColor> textColor_;
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    UIEdgeInsets containerInset_{8, 0, 8, 0};
    std::weak_ptr<UITextViewDelegate> textDelegate_;
    UIKeyboardType keyboardType_ = UIKeyboardType::default_;
    UIReturnKeyType returnKeyType_ = UIReturnKeyType::default_;
    bool editable_ = true;
    bool editing_ = false;
    bool forcingEnd_ = false;
};
