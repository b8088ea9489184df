/*
 * Takes the user's text from the input bar to the commentSubmitted stream and moves the bar with
 * the keyboard. Text changes reach textViewDidChange, which sets the send button's state; a tap on
 * it runs send, which emits the trimmed text, ends editing and clears the field. setupViews
 * creates the input bar, and setup then uses textInputBar_ directly, so setupViews has to come
 * first.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/WriteComment/CommunityView+PostExplorerView+WriteCommentView.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/KeyboardNotificationCenter.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

#include "Foundation/NSRegularExpression.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UITextInput.hpp"

namespace CommunityView::PostExplorerView {

WriteCommentView::WriteCommentView() {
    sendButton->setImage(UIImage::named("Community/Post/ico_send"));
    sendButton->setEnabled(false);
    sendButton->setAccessibilityIdentifier("post.send");
    borderView->layer()->setBorderWidth(1);
    borderView->layer()->setBorderColor(CommunityStyle::hex("#2B4855", 0.2).cgColor());
    borderView->layer()->setCornerRadius(20);
    // The outline is added last and lies over the input bar and the send button; with interaction
    // on it would swallow their touches.
    borderView->setUserInteractionEnabled(false);
    separatorImageView->setBackgroundColor(CommunityStyle::hex("#EBEDF0"));
}

const std::shared_ptr<ZTTextInputBar>& WriteCommentView::textInputBar() {
    if (textInputBar_) return textInputBar_;
    textInputBar_ = ZTTextInputBar::make();
    textInputBar_->setShowTextViewBorder(false);
    textInputBar_->textViewBorderView()->setHidden(true);
    textInputBar_->setBackgroundColor(UIColor::clearColor());
    textInputBar_->textView()->setAccessibilityIdentifier("post.comment");
    textInputBar_->keyboardObserver = keyboardObserver;
    // Held weakly, as this view owns the bar and the two would otherwise keep each other alive.
    textInputBar_->delegate = CommunityStyle::weakOf(this);
    return textInputBar_;
}

void WriteCommentView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    layer()->setShadowColor(UIColor::blackColor().cgColor());
    layer()->setShadowRadius(9);
    layer()->setShadowOpacity(0.1);
    addSubview(separatorImageView);
    addSubview(textInputBar());
    addSubview(sendButton);
    addSubview(borderView);
}

void WriteCommentView::setup() {
    AppSubView::setup();
    const bool notch = Device::hasNotch();
    separatorImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(2);
    });
    textInputBar_->makeConstraints([this, notch](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(notch ? 20 : 10);
        make.left().equalToSuperview().offset(20);
        make.right().equalTo(sendButton->leftAnchor()).offset(-5);
        make.height().equalTo(textInputBar_->defaultHeight);
    });
    // Pinned to the input bar's bottom, not its centre, so the button stays level with the lowest
    // part of the bar as it grows.
    sendButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{40, 40});
        make.bottom().equalTo(textInputBar_->bottomAnchor());
        make.right().equalToSuperview().offset(-30);
    });
    borderView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalTo(textInputBar_);
        make.right().equalToSuperview().offset(-10);
        make.height().equalTo(textInputBar_->heightAnchor());
    });
    // The view's bottom hangs from the input bar, so its height follows. For a bar of 40 points
    // that is 20 + 40 + 30 = 90 with a notch and 10 + 40 + 10 = 60 without.
    makeConstraints([this, notch](ConstraintMaker& make) {
        make.bottom().equalTo(textInputBar_->bottomAnchor()).offset(notch ? 30 : 10);
    });

    const auto weak = CommunityStyle::weakOf(this);
    tap(sendButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->send();
        })
        .disposed(disposeBag);
    // Uses the keyboard's own duration and options so that both move together. The shift is a
    // transform, which leaves the constraints alone and lets hiding simply restore the identity.
    // For a keyboard of 300 points the bar rises 285 with a notch and 300 without.
    const auto slide = [weak, notch](const KeyboardNotificationCenter::Event& event, bool shown) {
        const auto self = weak.lock();
        if (!self) return;
        const auto height = event.frame.size.height;
        UIView::animate(event.duration, 0, event.options, [self, shown, notch, height] {
            self->setTransform(shown ? CGAffineTransform::translation(0, (notch ? 15 : 0) - height)
                                     : CGAffineTransform::identity());
            self->layoutIfNeeded();
        });
    };
    auto& keyboard = KeyboardNotificationCenter::shared();
    keyboard.keyboardWillShow()
        .subscribe([slide](const KeyboardNotificationCenter::Event& event) { slide(event, true); })
        .disposed(disposeBag);
    keyboard.keyboardWillHide()
        .subscribe([slide](const KeyboardNotificationCenter::Event& event) { slide(event, false); })
        .disposed(disposeBag);
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::didEnterBackgroundNotification)
        .subscribe([weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) (void)endEditing(*self, true);
        })
        .disposed(disposeBag);
}

// Used to judge whether there is anything to send, not to build the sent text. A leading run
// shrinks to one space but stays: "  a \n b  " becomes " a b", while pure white space becomes
// empty.
std::string WriteCommentView::normalizedText(const std::string& text) {
    return trimmedText(Foundation::NSRegularExpression("[\\s\\n]+").replacingMatches(text, " "));
}

std::string WriteCommentView::trimmedText(const std::string& text) {
    return Foundation::NSRegularExpression("\\s+$").replacingMatches(text, "");
}

// Tells the text view's delegate by hand after setting the text, so that whatever follows the text
// is brought up to date with the empty field.
void WriteCommentView::clear() {
    const auto& textView = textInputBar()->textView();
    textView->setText("");
    if (const auto delegate = textView->delegate()) delegate->textViewDidChange(*textView);
}

void WriteCommentView::send() {
    const auto& typed = textInputBar()->textView()->text();
    if (typed.empty()) return;
    // A separate string, so clearing the field later does not touch what is emitted. "hi there \n"
    // is sent as "hi there".
    const auto text = trimmedText(typed);
    if (text.empty()) return;
    submitted_.onNext(text);
    (void)endEditing(*this, true);
    // Comes after editing has ended; textViewDidEndEditing clears only blank text, so the sent
    // text has to be removed here.
    clear();
}

void WriteCommentView::textViewDidChange(ZTTextView& textView) {
    sendButton->setEnabled(!normalizedText(textView.text()).empty());
}

// Drops leftover white space when the user leaves the field, so it goes back to being truly empty.
void WriteCommentView::textViewDidEndEditing(ZTTextView& textView) {
    if (normalizedText(textView.text()).empty()) clear();
}

} // namespace CommunityView::PostExplorerView
