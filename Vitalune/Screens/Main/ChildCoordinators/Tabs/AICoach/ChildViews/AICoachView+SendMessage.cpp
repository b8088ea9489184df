/*
 * Runs the question field: it follows the typed text to switch the send button on and off, holds
 * the text to a length limit and hands a finished question to textSent_. Edits arrive through the
 * delegate methods below, and text set in code is reported to the text view's delegate by hand.
 * The input bar must exist before setup(), clear() or send() uses it, which setupViews() sees to.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+SendMessage.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachTexts.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Style.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/NSRegularExpression.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UITextInput.hpp"

namespace AICoachView {

SendMessageView::SendMessageView() {
    if (const auto image = UIImage::named("AICoach/ico_send"))
        sendButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    // The field starts empty, so the button starts in the state that setSendEnabled(false) gives.
    sendButton->setTintColor(color("secondary_light_gray"));
    sendButton->setUserInteractionEnabled(false);
    sendButton->setAccessibilityIdentifier("coach.send");
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setBorderWidth(1);
    contentView->layer()->setBorderColor(color("#D7E3E9").cgColor());
    contentView->layer()->setCornerRadius(12);
}

// The bar is made on first use and not in the constructor, because its delegate is a weak handle
// to this view, which needs a shared owner first; later calls return the same bar.
const std::shared_ptr<ZTTextInputBar>& SendMessageView::textInputBar() {
    if (textInputBar_) return textInputBar_;
    textInputBar_ = ZTTextInputBar::make(AICoachTexts::placeholder);
    const auto& textView = textInputBar_->textView();
    textView->setFont(font("SFProDisplay-Regular", 15));
    textView->setPlaceholderColor(color("primary_medium_gray"));
    textView->setTextColor(color("primary_black"));
    textView->setAccessibilityIdentifier("coach.input");
    textInputBar_->setShowTextViewBorder(false);
    textInputBar_->textViewBorderView()->setHidden(true);
    textInputBar_->setBackgroundColor(UIColor::clearColor());
    textInputBar_->keyboardObserver = keyboardObserver;
    textInputBar_->delegate = weakView(this);
    return textInputBar_;
}

void SendMessageView::setupViews() {
    setBackgroundColor(color("#F2F7F9"));
    addSubview(contentView);
    contentView->addSubview(textInputBar());
    contentView->addSubview(sendButton);
}

void SendMessageView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(8);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    textInputBar_->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().bottom().equalToSuperview();
        make.right().equalTo(sendButton->leftAnchor()).offset(-5);
        make.height().equalTo(textInputBar_->defaultHeight);
    });
    sendButton->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(44);
        make.right().equalToSuperview();
        make.centerY().equalToSuperview();
        // The box takes its height from the bar, and these two limits keep it from becoming lower
        // than the 44-point button.
        make.top().greaterThanOrEqualToSuperview();
        make.bottom().lessThanOrEqualToSuperview();
    });
    tap(sendButton)
        .subscribe([weak = weakView(this)](const std::monostate&) {
            if (const auto self = weak.lock()) self->send();
        })
        .disposed(disposeBag);
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::didEnterBackgroundNotification)
        .subscribe([weak = weakView(this)](const Foundation::Notification&) {
            if (const auto self = weak.lock()) (void)endEditing(*self, true);
        })
        .disposed(disposeBag);
}

// Each run of white space becomes one space and the end is cut, so blanks alone give an empty
// string. The delegate methods use the result only to test for emptiness; the text that is sent
// keeps its inner spacing and line breaks.
std::string SendMessageView::normalizedText(const std::string& text) {
    return trimmedText(Foundation::NSRegularExpression("[\\s\\n]+").replacingMatches(text, " "));
}

std::string SendMessageView::trimmedText(const std::string& text) {
    return Foundation::NSRegularExpression("\\s+$").replacingMatches(text, "");
}

void SendMessageView::setSendEnabled(bool enabled) {
    sendButton->setUserInteractionEnabled(enabled);
    sendButton->setTintColor(color(enabled ? "primary_medium_black" : "secondary_light_gray"));
}

void SendMessageView::clear() {
    const auto& textView = textInputBar_->textView();
    textView->setText("");
    // UIKit does not report text set in code as an edit, so the delegate is told by hand;
    // otherwise the send button could stay enabled over an empty field.
    if (const auto delegate = textView->delegate()) delegate->textViewDidChange(*textView);
}

// The text is read before clear() empties the field, and it goes out last, so a receiver finds the
// field already empty. A text of blanks alone trims to nothing and is not sent.
void SendMessageView::send() {
    const auto text = trimmedText(textInputBar_->textView()->text());
    if (text.empty()) return;
    (void)endEditing(*this, true);
    clear();
    textSent_.onNext(text);
}

void SendMessageView::textViewDidChange(ZTTextView& textView) {
    setSendEnabled(keyboardAvail && !normalizedText(textView.text()).empty());
}

void SendMessageView::textViewDidEndEditing(ZTTextView& textView) {
    // Blanks alone would leave a field that looks empty but is not, so they are removed.
    if (normalizedText(textView.text()).empty()) clear();
}

bool SendMessageView::textViewShouldChangeTextInRange(ZTTextView& textView, NSRange range,
                                                      const std::string& replacementText) {
    const auto& current = textView.text();
    // The range counts UTF-16 units while the string is cut by bytes: in the UTF-8 text "é1",
    // offset 1 stands for byte 2.
    const auto start = NSString::byteOffset(current, range.location);
    const auto end = NSString::byteOffset(current, range.location + range.length);
    const auto changed = current.substr(0, start) + replacementText + current.substr(end);
    if (Foundation::characterCount(changed) <= maximumLength) return true;
    // The cut falls at the end of the whole result, not of the inserted part: with a limit of 5,
    // putting XY after the first letter of abcd gives aXYbcd, which is kept as aXYbc.
    textView.setText(Foundation::prefixCharacters(changed, maximumLength));
    if (const auto delegate = textView.delegate()) delegate->textViewDidChange(textView);
    // The field already holds the result; answering true would let the edit be applied on top of
    // it.
    return false;
}

} // namespace AICoachView
