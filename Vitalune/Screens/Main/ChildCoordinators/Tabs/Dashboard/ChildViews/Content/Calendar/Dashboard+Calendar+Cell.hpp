#pragma once
// One week of the calendar strip: seven day items side by side in a stack that sits on the cell
// itself. A tap on a day records "Calendar_tap", marks that day and emits its date on
// `selectedDateChanged`. The taps of one configuration live in `disposeBag`, which reuse replaces.
// Made by the strip's collection view; main queue only.

#include "Foundation/Date.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Calendar/Dashboard+Calendar.hpp"

#include <array>
#include <memory>

namespace DashboardView {

class CalendarView::Cell : public UICollectionViewCell {
public:
    class ItemView;

    Cell();
    explicit Cell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "Cell"; }

    Rx::PublishSubject<Foundation::Date> selectedDateChanged;
    // Made on first use and added to the cell (not to its content view).
    [[nodiscard]] const std::shared_ptr<UIStackView>& stackView();
    const std::shared_ptr<ItemView> item1View, item2View, item3View, item4View, item5View,
        item6View, item7View;

    // Gives item n the n-th day of week `weekIndex` (CalendarView::days) and binds the items'
    // taps.
    void configure(int weekIndex, Foundation::Date selectedDate);
    // The same with the week's days given. Items without a day (a week the calendar could not
    // build has none) are left without a date and emit nothing.
    void configure(const std::vector<DayEntry>& week, Foundation::Date selectedDate);
    // Marks the item whose day is `date`'s day.
    void selectDate(Foundation::Date date);
    // Hides every item's mark.
    void deselectAll();

    void prepareForReuse() override;

    Rx::DisposeBag disposeBag;

private:
    [[nodiscard]] std::array<std::shared_ptr<ItemView>, 7> items() const;
    void didTap(Foundation::Date date);

    std::shared_ptr<UIStackView> stackView_;
};

} // namespace DashboardView
