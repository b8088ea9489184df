#pragma once
// The stage rows of the sleep part, top to bottom in a stack: awake, REM, light and deep for a
// night with watch stages, otherwise awake (left out when it is 0 % and "0:00") and asleep. Every
// configure call rebuilds the rows. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep.hpp"

#include <cstdint>
#include <memory>
#include <string>

class DashboardView::ActivityBlackView::SleepView::StagesView : public AppSubView {
public:
    class ItemView;

    StagesView();
    explicit StagesView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "StagesView"; }

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

    // Replaces every row by the rows of `sleep`. The watch shares are each rounded, and light
    // takes what is left of 100, so a share of 0.5 % in each other stage leaves light 97 and a
    // night of no stage time shows light 100; a share the rounding pushes below 0 shows as 0.
    void configure(const HKSleepHeartRate& sleep);

protected:
    void setupViews() override;
    void setup() override;
};
