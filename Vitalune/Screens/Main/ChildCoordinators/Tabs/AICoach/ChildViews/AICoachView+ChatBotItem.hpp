#pragma once
// The coach's answer in the chat: the avatar (frame 70 of the thinking animation) and the answer
// beside it, without a bubble. A 0.75-s press makes the bubble first responder and shows the
// shared edit menu over the answer with Copy alone; Copy puts the whole answer on the general
// pasteboard. Taps are not passed on while the menu shows. Made with make<ChatBotItem>(item);
// main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+ChatItem.hpp"

#include "UIKit/UILongPressGestureRecognizer.hpp"

namespace AICoachView {

class ChatBotItem : public ChatItem {
public:
    // Seconds a press lasts before the answer is offered for copying.
    static constexpr double copyPressDuration = 0.75;

    explicit ChatBotItem(const AICoachChatItem& item);

    [[nodiscard]] std::string className() const override { return "AICoachView.ChatBotItem"; }

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> button = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UILongPressGestureRecognizer> longPress =
        Foundation::makeShared<UILongPressGestureRecognizer>();
    // The answer offered for copying; none while nothing is offered.
    [[nodiscard]] const std::optional<std::string>& copyText() const { return copyText_; }

    // Becomes first responder, keeps the answer for copying and shows the edit menu over it.
    void offerCopy();
    // Puts the kept answer on the general pasteboard (none: clears its string) and ends the
    // offer.
    void copy();
    void hideMenu() override;

    [[nodiscard]] bool canBecomeFirstResponder() const override { return true; }
    // Each call tints the answer as selected; only Copy is answered true.
    [[nodiscard]] bool canPerformAction(UIEditAction action) override;
    void performEditAction(UIEditAction action) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    std::optional<std::string> copyText_;
};

} // namespace AICoachView
