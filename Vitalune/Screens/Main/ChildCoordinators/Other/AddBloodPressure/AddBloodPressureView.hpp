#pragma once
// The blood-pressure entry screen's root view: the header, the date row, the systolic and
// diastolic fields on the number pad, their labels and the save button, which is active only
// while both fields hold whole numbers within 40-270 and 20-180. A field takes at most three
// characters and no leading "0"; the third systolic digit moves the focus to the diastolic field
// (0.05 s later), and a backspace in an empty diastolic field moves it back. The date row opens
// the calendar. `saveObservable` gives (date, systolic, diastolic) for each tap on an active
// button. Made with make<AddBloodPressureView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"

#include "Foundation/Date.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITextField.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

// Marks the view a diastolic field hands the focus back to.
class CustomTextFieldDelegate {
public:
    virtual ~CustomTextFieldDelegate() = default;
    virtual void focusSystolic() = 0;
};

class AddBloodPressureView : public AppView,
                             public UITextFieldDelegate,
                             public CustomTextFieldDelegate {
public:
    class HeaderView;
    class DateSelectorView;
    class CalendarView;
    class CustomTextField;

    using Values = std::pair<std::int64_t, std::int64_t>;
    using Entry = std::tuple<Foundation::Date, std::int64_t, std::int64_t>;

    explicit AddBloodPressureView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "AddBloodPressureView"; }

    const std::shared_ptr<HeaderView> headerView;
    const std::shared_ptr<DateSelectorView> dateSelectorView;
    const std::shared_ptr<UITextField> systolicTextField;
    const std::shared_ptr<CustomTextField> diastolicTextField;
    const std::shared_ptr<UILabel> systolicLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> diastolicLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<BounceBottomButton> saveButton;
    std::weak_ptr<CalendarView> calendarView;
    Foundation::Date selectedDate = Foundation::Date::now();
    Rx::PublishSubject<std::optional<Values>> valueObserver;

    [[nodiscard]] Rx::Observable<Entry> saveObservable();

    // The input rule (see the file's comment); `range` in UTF-16 units of the field's text.
    bool shouldChangeCharactersIn(UITextField& field, NSRange range,
                                  const std::string& replacement) override;
    // Both texts as base-10 integers (a sign allowed) within the bounds; nothing otherwise.
    [[nodiscard]] static std::optional<Values> parseValues(const std::optional<std::string>& systolicText,
                                                          const std::optional<std::string>& diastolicText);
    void focusSystolic() override;
    void openCalendar();
    void calendarClosed(std::optional<Foundation::Date> date);
    void setSelectedDate(Foundation::Date date);

protected:
    void setupViews() override;
    void setup() override;

private:
    void bind();
};

// The diastolic field: a backspace in it while it is empty hands the focus back to the systolic
// field (the delegate's focusSystolic()), after the normal deletion.
class AddBloodPressureView::CustomTextField : public UITextField {
public:
    std::weak_ptr<CustomTextFieldDelegate> focusDelegate;

    void deleteBackward() override;
};
