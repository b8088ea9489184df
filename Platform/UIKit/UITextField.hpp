#pragma once
// A one-line text field: its text, placeholder, font and colour, the keyboard's kind and traits,
// secure entry, and editing through the key input. Becoming first responder (by a tap, or in
// code) begins editing and shows the keyboard; resigning ends it and hides the keyboard. Each
// typed change is first offered to the delegate and, when accepted, sends editingChanged and tells
// the delegate the selection changed (so does the caret placed when editing begins). Text set in
// code sends nothing. While editing, the input accessory view sits on the keyboard. A left view
// (an icon) and a right view (an accessory such as a button) sit at their edges, vertically
// centred, each shown as its mode says; the text is drawn between them. Typed text takes the
// default text attributes (a paragraph style among them keeps its indents) with the field's font,
// colour and alignment over them.
//
// The text stays on one line. While editing, a caret in the tint colour stands after its last
// character, where typing goes; text too long for the field then scrolls so that the caret stays
// in view at the field's right end, and back as characters are deleted. A field that is not
// editing shows its text from the start, cut at its end. Main queue only.

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UITextInput.hpp"

#include <memory>
#include <optional>
#include <string>

class UITextField;

class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(UITextField&) { return true; }
    virtual void textFieldDidBeginEditing(UITextField&) {}
    virtual bool textFieldShouldEndEditing(UITextField&) { return true; }
    virtual void textFieldDidEndEditing(UITextField&) {}
    // `range` in UTF-16 code units of the current text; `replacement` empty for a deletion.
    virtual bool shouldChangeCharactersIn(UITextField&, NSRange range,
                                          const std::string& replacement) {
        (void)range;
        (void)replacement;
        return true;
    }
    virtual bool textFieldShouldReturn(UITextField&) { return true; }
    // The caret or selection moved: after each accepted typed change and when editing begins;
    // never for a text set in code.
    virtual void textFieldDidChangeSelection(UITextField&) {}
};

class UITextField : public UIControl, public UIKeyInput {
public:
    // Posted with the field as object after each accepted typed change.
    static inline const std::string textDidChangeNotification =
        "UITextFieldTextDidChangeNotification";

    // When an accessory view shows.
    enum class ViewMode { never, whileEditing, unlessEditing, always };

    UITextField();
    explicit UITextField(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UITextField"; }

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] std::optional<std::string> placeholder() const;
    void setPlaceholder(std::optional<std::string> placeholder);
    [[nodiscard]] const std::shared_ptr<NSAttributedString>& attributedPlaceholder() const {
        return attributedPlaceholder_;
    }
    void setAttributedPlaceholder(std::shared_ptr<NSAttributedString> placeholder);
    // The system font of 17 points unless set.
    [[nodiscard]] UIFont font() const;
    void setFont(std::optional<UIFont> font);
    // Black unless set.
    [[nodiscard]] UIColor textColor() const;
    void setTextColor(std::optional<UIColor> color);
    [[nodiscard]] NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    [[nodiscard]] const NSAttributedString::Attributes& defaultTextAttributes() const {
        return defaultAttributes_;
    }
    void setDefaultTextAttributes(NSAttributedString::Attributes attributes);
    [[nodiscard]] const std::optional<NSAttributedString::Attributes>& typingAttributes() const {
        return typingAttributes_;
    }
    void setTypingAttributes(std::optional<NSAttributedString::Attributes> attributes) {
        typingAttributes_ = std::move(attributes);
    }
    [[nodiscard]] bool allowsEditingTextAttributes() const { return allowsEditingAttributes_; }
    void setAllowsEditingTextAttributes(bool allows) { allowsEditingAttributes_ = allows; }

    [[nodiscard]] UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
    [[nodiscard]] bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure);
    [[nodiscard]] const std::optional<std::string>& textContentType() const { return contentType_; }
    void setTextContentType(std::optional<std::string> type) { contentType_ = std::move(type); }
    [[nodiscard]] UITextAutocorrectionType autocorrectionType() const { return autocorrection_; }
    void setAutocorrectionType(UITextAutocorrectionType type) { autocorrection_ = type; }
    [[nodiscard]] UITextAutocapitalizationType autocapitalizationType() const {
        return autocapitalization_;
    }
    void setAutocapitalizationType(UITextAutocapitalizationType type) {
        autocapitalization_ = type;
    }
    [[nodiscard]] UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }

    [[nodiscard]] std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(std::weak_ptr<UITextFieldDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    [[nodiscard]] bool isEditing() const { return editing_; }

    // Shown on top of the keyboard while the field is editing (see UIKeyboard).
    [[nodiscard]] const std::shared_ptr<UIView>& inputAccessoryView() const { return accessory_; }
    void setInputAccessoryView(std::shared_ptr<UIView> view);

    // ---- Left view: a subview of the field while set; its own size (its frame's, or its
    // intrinsic size when the frame is empty), at the left edge, vertically centred.
    [[nodiscard]] const std::shared_ptr<UIView>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<UIView> view);
    [[nodiscard]] ViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(ViewMode mode);
    // Where the left view goes in `bounds` (empty without one).
    [[nodiscard]] CGRect leftViewRect(const CGRect& bounds) const;

    // ---- Right view: as the left view, at the right edge.
    [[nodiscard]] const std::shared_ptr<UIView>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<UIView> view);
    [[nodiscard]] ViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(ViewMode mode);
    // Where the right view goes in `bounds` (empty without one).
    [[nodiscard]] CGRect rightViewRect(const CGRect& bounds) const;
    // Where the text goes in `bounds`: right of a shown left view, left of a shown right view.
    [[nodiscard]] CGRect textRect(const CGRect& bounds) const;
    void layoutSubviews() override;

    // ---- Responder: editing begins and ends here.
    [[nodiscard]] bool canBecomeFirstResponder() const override { return isEnabled(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void forceResignFirstResponder() override;
    // A field that leaves its window while editing ends editing (whatever its delegate says), so
    // its keyboard and accessory bar go with it.
    void didMoveToWindow() override;

    // ---- Key input.
    [[nodiscard]] bool hasText() const override { return !text_.empty(); }
    void insertText(const std::string& text) override;
    // Removes the last character (a whole UTF-8 sequence); nothing on an empty field.
    void deleteBackward() override;
    void returnKeyPressed() override;

    // Points the caret is wide.
    static constexpr CGFloat caretWidth = 2;
    // Where the caret stands in the field's bounds while it is editing; empty otherwise.
    [[nodiscard]] CGRect caretRect() const;

    [[nodiscard]] CGSize intrinsicContentSize() const override;
    void draw(const CGRect& rect) override;

    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

private:
    // Offers the change to the delegate, applies it and reports it.
    void replace(NSRange range, std::size_t byteStart, std::size_t byteEnd,
                 const std::string& replacement);
    [[nodiscard]] std::shared_ptr<NSAttributedString> displayedText() const;
    // Where the shown text and the caret go in the bounds.
    struct Placement;
    [[nodiscard]] Placement place() const;
    [[nodiscard]] bool showsRightView() const;
    [[nodiscard]] bool showsLeftView() const;
    [[nodiscard]] bool shows(const std::shared_ptr<UIView>& view, ViewMode mode) const;
    // Puts `view` in place of `slot` as a subview; `size` keeps its own size.
    void replaceAccessory(std::shared_ptr<UIView>& slot, CGSize& size, std::shared_ptr<UIView> view);
    void selectionDidChange();

    std::string text_;
    std::shared_ptr<NSAttributedString> attributedPlaceholder_;
    std::optional<UIFont> font_;
    std::optional<UIColor> textColor_;
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    NSAttributedString::Attributes defaultAttributes_;
    std::optional<NSAttributedString::Attributes> typingAttributes_;
    std::optional<std::string> contentType_;
    std::weak_ptr<UITextFieldDelegate> delegate_;
    std::shared_ptr<UIView> leftView_;
    CGSize leftViewSize_;
    ViewMode leftViewMode_ = ViewMode::never;
    std::shared_ptr<UIView> rightView_;
    std::shared_ptr<UIView> accessory_;
    CGSize rightViewSize_;
    ViewMode rightViewMode_ = ViewMode::never;
    UIKeyboardType keyboardType_ = UIKeyboardType::default_;
    UITextAutocorrectionType autocorrection_ = UITextAutocorrectionType::default_;
    UITextAutocapitalizationType autocapitalization_ = UITextAutocapitalizationType::sentences;
    UIReturnKeyType returnKeyType_ = UIReturnKeyType::default_;
    bool secure_ = false;
    bool allowsEditingAttributes_ = false;
    bool editing_ = false;
    bool forcingEnd_ = false;
};
