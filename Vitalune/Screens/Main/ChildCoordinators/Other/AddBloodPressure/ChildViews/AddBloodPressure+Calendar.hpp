#pragma once
// The entry screen's calendar: a dimmed backdrop with a sheet that slides up holding an inline
// date-and-time picker from 1 January of the current year to now, a close button and a save
// button. Save emits the picked date on `didCloseSubject`; the close button or a tap on the
// backdrop emits none. Either way the sheet slides away and the view stays, inert, until the next
// opening removes it. Made with make<CalendarView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureView.hpp"

#include "Foundation/Date.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"

#include <optional>

class AddBloodPressureView::CalendarView : public AppSubView {
public:
    CalendarView();

    [[nodiscard]] std::string className() const override { return "CalendarView"; }

    Rx::PublishSubject<std::optional<Foundation::Date>> didCloseSubject;
    const std::shared_ptr<UIView> backgroundView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> menuView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> menuBottomView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIButton> closeButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UIDatePicker> datePicker = Foundation::makeShared<UIDatePicker>();
    const std::shared_ptr<BouncingButton> saveButton = Foundation::makeShared<BouncingButton>();

    // The picker shows `date`, offers 1 January of this year (00:00 here) to now, and the sheet
    // slides in.
    void configure(Foundation::Date date);
    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void show();
    void hide();
    void close(std::optional<Foundation::Date> date);

    bool closed_ = false;
};
