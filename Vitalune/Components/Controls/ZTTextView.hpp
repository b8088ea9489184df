#pragma once
// A multi-line text view that works out how tall its text needs it to be, up to a number of lines
// after which it scrolls, reports every new height to its textViewDelegate, and shows a
// placeholder label while it is empty. It never resizes itself: its owner sets its frame from the
// reported height. Main queue only.

#include "UIKit/UILabel.hpp"
#include "UIKit/UITextView.hpp"

#include <memory>
#include <optional>
#include <string>

class ZTTextView;

class ZTTextViewDelegate : public UITextViewDelegate {
public:
    // `newHeight` in points.
    virtual void textViewHeightChanged(ZTTextView& textView, CGFloat newHeight) = 0;
};

class ZTTextView : public UITextView {
public:
    ZTTextView();
    explicit ZTTextView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ZTTextView"; }

    [[nodiscard]] std::shared_ptr<ZTTextViewDelegate> textViewDelegate() const {
        return textViewDelegate_.lock();
    }
    // Held weakly; also becomes the text view's own delegate.
    void setTextViewDelegate(const std::shared_ptr<ZTTextViewDelegate>& delegate);

    [[nodiscard]] const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder);
    // Made on first use, hidden while the view holds text or the placeholder is empty.
    [[nodiscard]] const std::shared_ptr<UILabel>& placeholderLabel();
    [[nodiscard]] std::optional<UIColor> placeholderColor();
    void setPlaceholderColor(std::optional<UIColor> color);

    // Lines after which the view stops growing and scrolls; 0 or less: no limit.
    CGFloat maxNumberOfLines = 0;
    // The last height worked out for the content (points).
    CGFloat expectedHeight = 0;
    // The text container's padding at each end of a line (points).
    CGFloat lineFragmentPadding = 5;

    // One line: ceil(line height) + the vertical insets.
    [[nodiscard]] CGFloat minimumHeight() const;

    // Also give the placeholder label the font or the alignment.
    void setFont(std::optional<UIFont> font);
    void setTextAlignment(NSTextAlignment alignment);

    // Re-measures the text, stores expectedHeight, switches scrolling on exactly when the text
    // fills the line limit, and tells the delegate (every time, also when nothing changed).
    void refreshExpectedHeight();

    void layoutSubviews() override;

private:
    [[nodiscard]] CGFloat textContentHeight() const;
    [[nodiscard]] bool hidesPlaceholder() const {
        return placeholder_.empty() || !text().empty();
    }

    std::weak_ptr<ZTTextViewDelegate> textViewDelegate_;
    std::string placeholder_;
    std::shared_ptr<UILabel> placeholderLabel_;
};
