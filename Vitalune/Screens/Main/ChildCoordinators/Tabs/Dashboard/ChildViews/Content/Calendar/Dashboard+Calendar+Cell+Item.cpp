/*
 * Draws one day and derives its look from dates compared by their start of day. configure() stores
 * the day and sets texts, mark, dimming and touch handling together; updateSelection() later
 * changes the mark alone, from the stored day; clear() undoes all of it for an item that has no
 * day. The week cell reads the stored date when the button is tapped.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Calendar/Dashboard+Calendar+Cell+Item.hpp"

#include "Foundation/Calendar.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <string>

namespace DashboardView {

using Foundation::Calendar;
using Foundation::Date;

namespace {

// A font that cannot be made leaves the label with the font it had. Text too wide for the label
// shrinks to no less than half size: 15 down to 7.5 points, 12 down to 6.
void styleCalendarDayLabel(UILabel& label, const char* fontName, CGFloat size) {
    label.setTextAlignment(NSTextAlignment::center);
    label.setTextColor(PanelText::namedColor("primary_medium_black"));
    if (const auto font = UIFont::make(fontName, size)) label.setFont(*font);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
}

} // namespace

CalendarView::Cell::ItemView::ItemView() : ItemView(CGRect::zero()) {}

CalendarView::Cell::ItemView::ItemView(const CGRect& frame) : AppSubView(frame) {}

bool CalendarView::Cell::ItemView::isSameDay(const std::optional<Date>& a,
                                             const std::optional<Date>& b) {
    // A missing date and a present one are different days. Past this line both can be
    // dereferenced.
    if (!a || !b) return !a && !b;
    const auto calendar = Calendar::current();
    return calendar.startOfDay(*a) == calendar.startOfDay(*b);
}

void CalendarView::Cell::ItemView::setupViews() {
    selectorView->setBackgroundColor(UIColor::whiteColor());
    selectorView->layer()->setCornerRadius(10);
    styleCalendarDayLabel(*indexLabel, "SFProDisplay-Semibold", 15);
    styleCalendarDayLabel(*titleLabel, "SFProDisplay-Regular", 12);
    // Later subviews lie on top: the mark has to stay behind the texts, and the button in front of
    // them to receive the taps.
    addSubview(selectorView);
    addSubview(containerView);
    addSubview(button);
    containerView->addSubview(indexLabel);
    containerView->addSubview(titleLabel);
}

void CalendarView::Cell::ItemView::setup() {
    AppSubView::setup();
    selectorView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        // The negative inset extends the mark 5 points beyond each end, so a 40-point item gets a
        // 50-point mark.
        make.top().bottom().equalToSuperview().inset(-5);
    });
    containerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    indexLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(2);
        make.left().right().equalToSuperview();
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-2);
    });
}

void CalendarView::Cell::ItemView::configure(int day, const std::string& weekday, Date dayDate,
                                             Date selectedDate) {
    indexLabel->setText(std::to_string(day));
    titleLabel->setText(weekday);
    date = dayDate;
    selectorView->setHidden(!isSameDay(date, selectedDate));
    const auto calendar = Calendar::current();
    // Compared by day, not by moment: at 09:41 on 4 December a date at 18:00 that day is not in
    // the future, while 5 December is, and gets alpha 0.5 and no touches.
    const bool isFuture = calendar.startOfDay(Date::now()) < calendar.startOfDay(dayDate);
    setAlpha(isFuture ? 0.5 : 1.0);
    setUserInteractionEnabled(!isFuture);
}

void CalendarView::Cell::ItemView::updateSelection(Date selectedDate) {
    selectorView->setHidden(!date || !isSameDay(date, selectedDate));
}

void CalendarView::Cell::ItemView::clear() {
    indexLabel->setText("");
    titleLabel->setText("");
    date.reset();
    selectorView->setHidden(true);
    // The item may last have shown a future day, so dimming and blocked touches have to be lifted
    // here.
    setAlpha(1.0);
    setUserInteractionEnabled(true);
}

} // namespace DashboardView
