#pragma once
// The figures row of the workout part: the workout's duration and its kilocalories side by side,
// as large as its stack; rebuilt on every configure call. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout.hpp"

#include <memory>
#include <string>

class DashboardView::ActivityBlackView::WorkoutView::ReportView : public AppSubView {
public:
    ReportView();
    explicit ReportView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ReportView"; }

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

    // The workout's duration and its energy rounded to whole kilocalories (not-a-number gives 0).
    void configure(const HKWorkoutItem& workout);

protected:
    void setup() override;
};
