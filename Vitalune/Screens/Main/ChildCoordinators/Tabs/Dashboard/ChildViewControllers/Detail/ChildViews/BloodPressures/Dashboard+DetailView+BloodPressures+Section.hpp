#pragma once
// The month sections of the blood-pressure history and their header. A section holds one calendar
// month's readings, newest first; its identity (and its header's title) is the month as "MMMM
// yyyy" in the locale, upper-cased. Sections: pure functions, any thread; the header: main queue.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+HistoryList.hpp"

#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Date.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>
#include <vector>

namespace DashboardView::DetailView {

using BloodPressuresSection = MonthSection<BloodPressureMeasurement>;

// One section per month of `readings`, newest month first; readings newest first (equal dates
// keep their order).
[[nodiscard]] std::vector<BloodPressuresSection>
makeBloodPressureSections(const std::vector<BloodPressureMeasurement>& readings,
                          const Foundation::Calendar& calendar);

// A month header: its title in "primary_gray", semibold 14 over a 16-point line, centred
// vertically on the header's left edge.
class BloodPressuresHeader : public UICollectionReusableView {
public:
    BloodPressuresHeader();
    explicit BloodPressuresHeader(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "Header"; }

    // Made and added on first use.
    [[nodiscard]] const std::shared_ptr<UILabel>& titleLabel();
    void configure(const std::string& title);

private:
    std::shared_ptr<UILabel> titleLabel_;
};

} // namespace DashboardView::DetailView
