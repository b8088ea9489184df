#pragma once
// The duration column of an older activity card: a caption over the duration, reserving the width
// of "Walking". Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityColumn.hpp"

#include <string>

class DashboardView::ActivityView::InfoView::ItemView::DurationView : public ActivityColumnView {
public:
    using ActivityColumnView::ActivityColumnView;

    [[nodiscard]] std::string className() const override { return "DurationView"; }

    void configure(const std::string& title, const std::string& value);
};
