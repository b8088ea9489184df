#pragma once
// The coach chat's message bar: a growing text field and a send button that turn a typed question
// into one text on textSent (without its trailing white space, never empty), within 300
// characters. The button takes touches only while sending is allowed (keyboardAvail, set by the
// screen's controller) and the text holds more than white space. Made with
// make<SendMessageView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/ZTTextInputBar.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"

#include <memory>
#include <string>

namespace AICoachView {

class SendMessageView : public AppSubView, public ZTTextInputBarDelegate {
public:
    // Characters (as the user sees them) the field holds at most.
    static constexpr std::size_t maximumLength = 300;

    SendMessageView();

    [[nodiscard]] std::string className() const override { return "AICoachView.SendMessageView"; }

    // Made on first use, during set-up.
    [[nodiscard]] const std::shared_ptr<ZTTextInputBar>& textInputBar();
    const std::shared_ptr<UIButton> sendButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<ZTKeyboardObservingView> keyboardObserver =
        Foundation::makeShared<ZTKeyboardObservingView>();
    // Whether sending is allowed now.
    bool keyboardAvail = true;

    // The texts to send, one per accepted tap on the send button.
    [[nodiscard]] Rx::Observable<std::string> textSent() const { return textSent_.asObservable(); }

    // Runs of white space and line breaks made one blank, trailing white space removed.
    [[nodiscard]] static std::string normalizedText(const std::string& text);
    // The text without its trailing white space.
    [[nodiscard]] static std::string trimmedText(const std::string& text);

    void textViewDidChange(ZTTextView& textView) override;
    void textViewDidEndEditing(ZTTextView& textView) override;
    bool textViewShouldChangeTextInRange(ZTTextView& textView, NSRange range,
                                         const std::string& replacementText) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void send();
    void setSendEnabled(bool enabled);
    void clear();

    std::shared_ptr<ZTTextInputBar> textInputBar_;
    Rx::PublishSubject<std::string> textSent_;
};

} // namespace AICoachView
