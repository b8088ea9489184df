/*
 * Lays out the chat's bubbles and joins their taps to the shared stream. Subviews are added in
 * setupViews() and constrained in setup(), which needs them already in the hierarchy. A
 * transparent button is added last and covers the bubble, so a touch anywhere on it counts as a
 * tap. The user's line takes its height from its text, the thinking line from a fixed intrinsic
 * size; the latter's animation is started on layout and again when the app becomes active.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+ChatItem.hpp"

#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachTexts.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Style.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UIControl+Rx.hpp"

#include <limits>

namespace AICoachView {

void ChatItem::bindTaps(const std::shared_ptr<UIButton>& button) {
    // The subscription sits in the view's own bag; the weak handle keeps the two from holding each
    // other alive.
    tap(button)
        .subscribe([weak = weakView(this)](const std::monostate&) {
            if (const auto self = weak.lock()) self->tapped.onNext({});
        })
        .disposed(disposeBag);
}

void ChatItem::addCoachLine(const std::shared_ptr<UIImageView>& imageView,
                            const std::shared_ptr<UILabel>& label,
                            const std::shared_ptr<UIButton>& button) {
    addSubview(imageView);
    addSubview(label);
    addSubview(button);
}

void ChatItem::placeCoachLine(UIImageView& imageView, UIButton& button) {
    imageView.makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(16);
        make.size().equalTo(32);
    });
    button.makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

ChatUserItem::ChatUserItem(const AICoachChatItem& item) {
    contentView->setClipsToBounds(true);
    borderView->setBackgroundColor(color("secondary_light_gray"));
    textLabel->setNumberOfLines(0);
    textLabel->setTextAlignment(NSTextAlignment::left);
    textLabel->setTextColor(color("primary_medium_black"));
    setBubbleText(*textLabel, item.message);
    button->setBackgroundColor(UIColor::clearColor());
}

void ChatUserItem::setupViews() {
    addSubview(contentView);
    contentView->addSubview(borderView);
    contentView->addSubview(textLabel);
    addSubview(button);
}

void ChatUserItem::setup() {
    AppSubView::setup();
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(40);
        make.right().equalToSuperview().offset(-16);
        // The height follows the text: a label 20 points high gives 12 + 20 + 12 = 44, which the
        // view's own bottom then takes over.
        make.bottom().equalTo(textLabel->bottomAnchor()).offset(12);
    });
    makeConstraints(
        [this](ConstraintMaker& make) { make.bottom().equalTo(contentView->bottomAnchor()); });
    borderView->makeConstraints([this](ConstraintMaker& make) {
        make.top().right().bottom().equalToSuperview();
        // The box hugs the text instead of filling the row: with 16 points on each side, a text
        // 100 points wide gets a box of 132, its right edge fixed.
        make.left().equalTo(textLabel->leftAnchor()).offset(-16);
        make.width().greaterThanOrEqualTo(40).priority(500);
        make.width().lessThanOrEqualTo(contentView->widthAnchor()).priority(750);
    });
    textLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(12);
        make.right().equalToSuperview().offset(-16);
        // Longer questions wrap: in a row 375 points wide the content has 375 - 40 - 16 = 319, so
        // the text gets just under 297.
        make.width().lessThanOrEqualTo(contentView->widthAnchor()).multipliedBy(0.93);
    });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    bindTaps(button);
}

void ChatUserItem::layoutSubviews() {
    ChatItem::layoutSubviews();
    // The box needs its final size before its corners are rounded, so its pending layout is done
    // first; each layout pass repeats this because the size may have changed.
    borderView->layoutIfNeeded();
    roundCorners(*borderView,
                 UIRectCorner::topLeft | UIRectCorner::topRight | UIRectCorner::bottomLeft, 12);
}

void ChatBotThinkingItem::makeThinkingAnimation(UIImageView& imageView) {
    const auto frames = frameSequence("AICoach/Thinking/");
    imageView.setAnimationImages(frames);
    // Without frames there is no still picture either; otherwise the first frame shows whenever
    // the animation is not running.
    if (!frames.empty()) imageView.setImage(frames.front());
    imageView.setAnimationDuration(3.0);
    imageView.setAnimationRepeatCount(std::numeric_limits<std::int64_t>::max());
    imageView.setContentMode(UIViewContentMode::scaleAspectFit);
}

ChatBotThinkingItem::ChatBotThinkingItem() {
    makeThinkingAnimation(*imageView);
    titleLabel->setTextColor(color("primary_medium_gray"));
    setBubbleText(*titleLabel, AICoachTexts::thinking);
    button->setBackgroundColor(UIColor::clearColor());
}

void ChatBotThinkingItem::setupViews() { addCoachLine(imageView, titleLabel, button); }

void ChatBotThinkingItem::setup() {
    AppSubView::setup();
    placeCoachLine(*imageView, *button);
    // Nothing here ties the view's bottom to its content; the height of 32 comes from
    // intrinsicContentSize() and matches the avatar.
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerY().equalTo(imageView);
        make.left().equalTo(imageView->rightAnchor()).offset(8);
    });
    bindTaps(button);
    // Running animations are dropped when the app goes to the background, and coming back need not
    // cause a layout pass, so the return to active starts them again.
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::didBecomeActiveNotification)
        .subscribe([weak = weakView(this)](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->imageView->startAnimating();
        })
        .disposed(disposeBag);
}

void ChatBotThinkingItem::layoutSubviews() {
    ChatItem::layoutSubviews();
    imageView->startAnimating();
}

} // namespace AICoachView
