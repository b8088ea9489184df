#pragma once
// The coach's answer in the chat: the avatar (frame 70 of the thinking animation) and the answer
// beside it, without a bubble. A 0.75-s press selects the whole answer for copying. Made with
// make<ChatBotItem>(item); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+ChatItem.hpp"

#include "UIKit/UILongPressGestureRecognizer.hpp"

namespace AICoachView {

class ChatBotItem : public ChatItem {
public:
    // Seconds a press lasts before the answer is offered for copying.
    static constexpr double copyPressDuration = 0.75;

    explicit ChatBotItem(const AICoachChatItem& item);

    [[nodiscard]] std::string className() const override { return "AICoachView.ChatBotItem"; }

    const std::shared_ptr<UIImageView> imageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIButton> button = std::make_shared<UIButton>();
    const std::shared_ptr<UILongPressGestureRecognizer> longPress =
        std::make_shared<UILongPressGestureRecognizer>();
    // The answer offered for copying; none while nothing is offered.
    [[nodiscard]] const std::optional<std::string>& copyText() const { return copyText_; }

    // Offers the answer: tints it as selected and keeps it for copying.
    void offerCopy();
    // Puts the offered answer on the general pasteboard and ends the offer.
    void copy();
    void hideMenu() override;
    [[nodiscard]] bool isMenuVisible() const { return copyText_.has_value(); }

protected:
    void setupViews() override;
    void setup() override;

private:
    std::optional<std::string> copyText_;
};

} // namespace AICoachView
