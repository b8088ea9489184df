#pragma once
// One large figure of the workout screens (the duration, the kilocalories): the same icon, value
// and title column as the sleep screens' time figures. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+TimeItem.hpp"

namespace ActivityWorkoutView::MainView {

class StatisticItem : public ActivitySleepView::MainView::TimeItem {
public:
    StatisticItem(std::shared_ptr<UIImage> icon, const std::string& value, const std::string& title)
        : TimeItem(std::move(icon), value, title) {}

    [[nodiscard]] std::string className() const override { return "StatisticItem"; }
};

} // namespace ActivityWorkoutView::MainView
