#pragma once
// A time-of-day picker laid over a whole view: a dimmed backdrop (a tap on it closes), a toolbar
// with cancel, the title "Set a reminder" and done, and time wheels below. show(in:) slides it up
// from the bottom; cancel, done and the backdrop slide it back down and take it out of its
// superview. Only done reports, once per tap, the wheels' date. Made once by its user with
// make<TimePickerView>() and shown again each time; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Foundation/Date.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <variant>

class UIButton;
class UIDatePicker;
class UILabel;

class TimePickerView : public AppSubView {
public:
    TimePickerView();
    explicit TimePickerView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TimePickerView"; }

    Rx::PublishSubject<Foundation::Date> selectedTimeDateSubject;
    // Each recognised tap on the dimmed backdrop, once the picker has begun to hide.
    Rx::PublishSubject<std::monostate> tapViewTappedSubject;
    // The last date done reported; the moment of creation until then.
    Foundation::Date selectedTimeDate = Foundation::Date::now();
    std::shared_ptr<UIView> tapView;
    std::shared_ptr<UIView> toolbarView;
    std::shared_ptr<UIButton> cancelButton;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIButton> doneButton;
    std::shared_ptr<UIDatePicker> pickerView;

    // Covers `superview` and slides up over 0.3 s; set the picker's date afterwards.
    void show(const std::shared_ptr<UIView>& superview);
    // Slides down over 0.2 s (at once when not animated), then leaves its superview.
    void hide(bool animated);

protected:
    void setupViews() override;
    void setup() override;

private:
    void done();
    [[nodiscard]] CGAffineTransform loweredTransform() const;
};
