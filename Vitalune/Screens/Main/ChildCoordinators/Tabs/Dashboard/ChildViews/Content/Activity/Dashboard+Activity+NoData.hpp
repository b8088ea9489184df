#pragma once
// The older activity panel's "No data for today" card: a picture over the text on a grey rounded
// card, as tall as both. Static; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity.hpp"

#include <memory>
#include <string>

class DashboardView::ActivityView::NoDataView : public AppSubView {
public:
    NoDataView();
    explicit NoDataView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "NoDataView"; }

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};
