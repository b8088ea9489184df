#pragma once
// The coach tab's root view: from back to front a scrolling column (the welcome block, the
// suggested questions, then one bubble per chat line), the header shown once the chat has lines
// or the column is scrolled up, and the message bar, kept above the keyboard. It hands the screen
// one stream of questions, typed or picked. Its name is AICoachView::RootView because
// AICoachView also names the namespace of its parts. Made by the coach screen; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Popular.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+SendMessage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Welcome.hpp"
#include "Vitalune/Services/AICoach/AICoachChatItem.hpp"

#include "Rx/Observable.hpp"
#include "UIKit/UIStackView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AICoachView {

class RootView : public AppView {
public:
    // Points of the column's top inset, under the header.
    static constexpr CGFloat topInset = 110;

    RootView();
    explicit RootView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "AICoachView"; }

    const std::shared_ptr<HeaderView> headerView;
    const std::shared_ptr<SendMessageView> sendMessageView;
    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<WelcomeView> welcomeView;
    const std::shared_ptr<PopularView> popularView;
    [[nodiscard]] const std::shared_ptr<UIStackView>& stackView();
    [[nodiscard]] const std::vector<AICoachChatItem>& currentItems() const { return currentItems_; }

    // The offset from before the keyboard came up; shared by every chat view.
    static std::optional<CGPoint>& savedContentOffset();

    // Rebuilds every bubble from `items` (oldest first) and scrolls to the last one, or to the
    // top of the column for none.
    void reload(const std::vector<AICoachChatItem>& items);
    // The questions to send, typed or picked, each tracked as "Chat_question_sent".
    [[nodiscard]] Rx::Observable<std::string> bindInputs();
    void hideItemMenus();

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void bindScrolling();
    void bindKeyboard();
    [[nodiscard]] CGFloat barBottomInset() const;

    std::shared_ptr<UIStackView> stackView_;
    std::vector<AICoachChatItem> currentItems_;
    Rx::DisposeBag reloadBag_;
};

} // namespace AICoachView
