#pragma once
// One suggested question: its text centred in an outline that hugs it with 10 points at each side
// and 4 above and below, dimmed to 0.35 while pressed. Made with make<ItemView>(text); main queue
// only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Popular.hpp"

#include "UIKit/UIButton.hpp"

namespace AICoachView {

class PopularView::ItemView : public AppSubView {
public:
    explicit ItemView(std::string text);

    [[nodiscard]] std::string className() const override {
        return "AICoachView.PopularView.ItemView";
    }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> borderView = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> button = Foundation::makeShared<UIButton>();
    const std::string text;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace AICoachView
