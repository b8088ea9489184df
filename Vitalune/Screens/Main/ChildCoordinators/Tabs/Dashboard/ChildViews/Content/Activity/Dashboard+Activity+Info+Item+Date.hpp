#pragma once
// The date column of an older activity card: the day ("Dec 14") over the upper-cased short time,
// right-aligned in grey, 65 pt wide. Main queue only.

#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"

#include <memory>
#include <string>

class DashboardView::ActivityView::InfoView::ItemView::DateView : public AppSubView {
public:
    DateView();
    explicit DateView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "DateView"; }

    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> timeLabel = Foundation::makeShared<UILabel>();

    // The day capitalised without dots, and the short time upper-cased, both medium 13/16.
    void configure(Foundation::Date date);

protected:
    void setupViews() override;
    void setup() override;
};
