/*
 * Builds the answer bubble and runs its copy offer. A tap on the button that covers the bubble
 * goes out on tapped unless an edit menu is visible, while a long press starts offerCopy(), after
 * which the menu comes back through canPerformAction() and performEditAction(). The kept text and
 * the tint belong to one offer, and both copy() and hideMenu() end it by clearing the two.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+ChatBotItem.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Style.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIMenuController.hpp"
#include "UIKit/UIPasteboard.hpp"

namespace AICoachView {

ChatBotItem::ChatBotItem(const AICoachChatItem& item) {
    imageView->setImage(UIImage::named(frameName("AICoach/Thinking/", 70)));
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextColor(color("primary_medium_black"));
    setBubbleText(*titleLabel, item.message);
    titleLabel->setBackgroundColor(UIColor::clearColor());
    button->setBackgroundColor(UIColor::clearColor());
    longPress->setMinimumPressDuration(copyPressDuration);
    // The press leaves the button's touch alive, so lifting the finger can still count as a tap;
    // setup() filters that tap out while the menu is visible.
    longPress->setCancelsTouchesInView(false);
}

void ChatBotItem::setupViews() {
    addCoachLine(imageView, titleLabel, button);
    addGestureRecognizer(longPress);
}

void ChatBotItem::setup() {
    AppSubView::setup();
    placeCoachLine(*imageView, *button);
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalTo(imageView->rightAnchor()).offset(8);
        make.right().equalToSuperview().offset(-16);
    });
    makeConstraints(
        [this](ConstraintMaker& make) { make.bottom().equalTo(titleLabel->bottomAnchor()); });
    // Both subscriptions live in this view's own bag, so they hold the view weakly; a strong
    // capture would keep the bubble alive.
    const auto weak = weakView(this);
    tap(button)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (self && !UIMenuController::shared()->isMenuVisible()) self->tapped.onNext({});
        })
        .disposed(disposeBag);
    gestureEvents(longPress)
        .subscribe([weak](const std::shared_ptr<UILongPressGestureRecognizer>& press) {
            const auto self = weak.lock();
            // A long press also reports later states, such as its end; acting on began alone makes
            // one offer per press.
            if (self && press->state() == UIGestureRecognizer::State::began) self->offerCopy();
        })
        .disposed(disposeBag);
}

// The menu asks the first responder which actions it takes, so that role comes first, and the text
// is kept before Copy can be chosen.
void ChatBotItem::offerCopy() {
    (void)becomeFirstResponder();
    copyText_ = titleLabel->text();
    UIMenuController::shared()->showMenu(std::static_pointer_cast<UIView>(shared_from_this()),
                                         titleLabel->frame());
}

bool ChatBotItem::canPerformAction(UIEditAction action) {
    titleLabel->setBackgroundColor(color("#007AFF").withAlphaComponent(0.2));
    return action == UIEditAction::copy;
}

void ChatBotItem::performEditAction(UIEditAction action) {
    if (action == UIEditAction::copy) copy();
}

void ChatBotItem::copy() {
    UIPasteboard::general()->setString(copyText_);
    titleLabel->setBackgroundColor(UIColor::clearColor());
    copyText_.reset();
}

void ChatBotItem::hideMenu() {
    UIMenuController::shared()->hideMenu();
    titleLabel->setBackgroundColor(UIColor::clearColor());
    copyText_.reset();
}

} // namespace AICoachView
