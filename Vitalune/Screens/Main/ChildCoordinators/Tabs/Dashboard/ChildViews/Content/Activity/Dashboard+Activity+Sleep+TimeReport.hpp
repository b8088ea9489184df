#pragma once
// The two time figures of the sleep part side by side: time in bed and hours of sleep for a night
// without watch stages, hours of sleep and restorative sleep otherwise. As large as its stack;
// rebuilt on every configure call. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep.hpp"

#include <memory>
#include <string>

class UIImage;

class DashboardView::ActivityBlackView::SleepView::TimeReportView : public AppSubView {
public:
    TimeReportView();
    explicit TimeReportView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TimeReportView"; }

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

    void configure(const HKSleepHeartRate& sleep);

    // The row's stack: horizontal, equal centring, 60 pt apart, covering the view exactly. Also
    // the workout part's report row.
    static void layoutReportStack(AppSubView& owner, const std::shared_ptr<UIStackView>& stack);
    // Replaces the stack's items by a figure for each (icon, value, title key), left to right,
    // each made by `makeItem` from the icon image, the value and the title text.
    struct Figure {
        const char* icon;
        std::string value;
        const char* titleKey;
    };
    using MakeItem = std::shared_ptr<UIView> (*)(std::shared_ptr<UIImage> icon,
                                                 const std::string& value,
                                                 const std::string& title);
    static void showFigures(UIStackView& stack, const Figure& left, const Figure& right,
                            MakeItem makeItem);

protected:
    void setup() override;
};
