#pragma once
// The bubbles of the coach chat, one per chat line: the shared base with its tap stream, the
// user's grey box flush right with its bottom-right corner square, the coach's answer beside its
// avatar, and the animated "Thinking..." line while an answer is awaited. Bubbles are made in code
// with make<...>() and rebuilt on every reload of the chat; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Services/AICoach/AICoachChatItem.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace AICoachView {

class ChatItem : public AppSubView {
public:
    ChatItem() : AppSubView(CGRect::zero()) {}

    // One value per tap on the bubble.
    Rx::PublishSubject<std::monostate> tapped;
    // Closes whatever menu the bubble shows; nothing here.
    virtual void hideMenu() {}

protected:
    // Sends a tap on `button` to `tapped`.
    void bindTaps(const std::shared_ptr<UIButton>& button);
    // Adds the coach's avatar, the label beside it and the tap button over everything (the
    // coach's lines): the avatar 32 x 32 at the top, 16 points from the left.
    void addCoachLine(const std::shared_ptr<UIImageView>& imageView,
                      const std::shared_ptr<UILabel>& label, const std::shared_ptr<UIButton>& button);
    // The avatar's and the button's constraints.
    static void placeCoachLine(UIImageView& imageView, UIButton& button);
};

class ChatUserItem : public ChatItem {
public:
    explicit ChatUserItem(const AICoachChatItem& item);

    [[nodiscard]] std::string className() const override { return "AICoachView.ChatUserItem"; }

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> borderView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> textLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> button = Foundation::makeShared<UIButton>();

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;
};

class ChatBotThinkingItem : public ChatItem {
public:
    ChatBotThinkingItem();

    [[nodiscard]] std::string className() const override {
        return "AICoachView.ChatBotThinkingItem";
    }

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> button = Foundation::makeShared<UIButton>();

    // The 120 thinking frames over 3 s, repeated without end, on `imageView`.
    static void makeThinkingAnimation(UIImageView& imageView);

    [[nodiscard]] CGSize intrinsicContentSize() const override { return {80, 32}; }
    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace AICoachView
