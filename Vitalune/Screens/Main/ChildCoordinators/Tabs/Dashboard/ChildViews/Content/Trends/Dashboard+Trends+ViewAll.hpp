#pragma once
// A white view-all tile for the trends page: "view all trends" in blue with an arrow. No screen
// places it at present. Made with make<TrendsView::ViewAll>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"

#include <memory>

class DashboardView::TrendsView::ViewAll : public AppSubView {
public:
    ViewAll();
    explicit ViewAll(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ViewAll"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;
};
