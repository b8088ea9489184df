/*
 * Stacks two labels in a column of fixed width and fills them from a single date. The height is
 * not fixed: it follows from the labels, and the card that holds this column gives its middle row
 * the same height.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Date.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using DateColumn = ActivityView::InfoView::ItemView::DateView;

DateColumn::DateView() : DateView(CGRect::zero()) {}

DateColumn::DateView(const CGRect& frame) : AppSubView(frame) {}

// Adds the labels to the column, which setup() relies on, since its constraints refer to their
// superview.
void DateColumn::setupViews() {
    for (const auto& label : {dateLabel, timeLabel}) {
        label->setTextColor(*UIColor::make("#9BAAB8"));
        label->setTextAlignment(NSTextAlignment::right);
        addSubview(label);
    }
}

void DateColumn::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.width().equalTo(65); });
    dateLabel->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    // Pinned to the date above and the column's bottom below, this label closes the vertical
    // chain; without the bottom constraint the column would have no height of its own.
    timeLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(dateLabel->bottomAnchor()).offset(4);
        make.left().right().equalTo(dateLabel);
        make.bottom().equalToSuperview();
    });
}

void DateColumn::configure(Foundation::Date date) {
    PanelText::setStyledText(*dateLabel, PanelText::activityDayText(date), TextStyle::medium13);
    PanelText::setStyledText(*timeLabel, PanelText::uppercased(PanelText::shortTimeText(date)),
                             TextStyle::medium13);
}

} // namespace DashboardView
