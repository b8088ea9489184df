#pragma once
// One day of a calendar week: the day of the month over the weekday, a white mark behind them
// while it is the picked day, and a button over the whole item that takes its taps. A day after
// today is dimmed and takes no touches (decided when configured). Made with make<ItemView>();
// main queue only.

#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Calendar/Dashboard+Calendar+Cell.hpp"

#include <optional>

namespace DashboardView {

class CalendarView::Cell::ItemView : public AppSubView {
public:
    ItemView();
    explicit ItemView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ItemView"; }

    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> indexLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> selectorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIButton> button = Foundation::makeShared<UIButton>();
    // The day shown; none until configured.
    std::optional<Foundation::Date> date;

    void configure(int day, const std::string& weekday, Foundation::Date date,
                   Foundation::Date selectedDate);
    // Shows the mark exactly when the item's day is `selectedDate`'s day.
    void updateSelection(Foundation::Date selectedDate);
    // Back to the state of a new item: no texts, no date, no mark, full and tappable.
    void clear();

    // Same start of day in the current calendar; two absent dates are the same day.
    [[nodiscard]] static bool isSameDay(const std::optional<Foundation::Date>& a,
                                        const std::optional<Foundation::Date>& b);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
