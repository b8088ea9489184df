#pragma once
// The older activity panel's two item cards, the last sleep above the last workout, in a vertical
// stack with 10 pt between them. Its owner fills the cards. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity.hpp"

#include <memory>
#include <string>

class DashboardView::ActivityView::InfoView : public AppSubView {
public:
    class ItemView;

    InfoView();
    explicit InfoView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "InfoView"; }

    const std::shared_ptr<ItemView> sleepView;
    const std::shared_ptr<ItemView> workoutView;
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

protected:
    void setupViews() override;
    void setup() override;
};
