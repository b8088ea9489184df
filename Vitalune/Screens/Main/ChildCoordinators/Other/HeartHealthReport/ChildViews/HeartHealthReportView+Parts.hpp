#pragma once
// The parts of the heart-health report screen: the period's two date blocks with the arrow
// between them, the wheel date picker with its toolbar (cancel, title, done), the blood-pressure
// row and the app's own on/off switch in it. Owned by the report view; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/NSLayoutConstraint.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <memory>
#include <optional>

// A rounded track with a round white knob that slides to the right when on (0.4 s). A tap
// anywhere flips it, plays a medium haptic and animates the knob and the track's colour.
class HeartHealthReportSwitcher : public UIView {
public:
    HeartHealthReportSwitcher(const CGRect& frame, bool isOn);

    [[nodiscard]] std::string className() const override {
        return "HeartHealthReportView.Switcher";
    }

    // Made by the initialiser's set-up; call once after construction (views are shared).
    void setUp();
    void switcherButtonTouch();
    void animateState();
    void layoutSubviews() override;

    bool isOn = false;
    const UIColor selectedColor;
    const UIColor originalColor;
    std::shared_ptr<UIButton> bgButton;
    std::shared_ptr<UIButton> button;
    std::shared_ptr<NSLayoutConstraint> buttonLeftConstraint;
    std::optional<CGFloat> offCenterPosition;
    std::optional<CGFloat> onCenterPosition;
};

class HeartHealthReportRangeView : public AppView {
public:
    HeartHealthReportRangeView();
    explicit HeartHealthReportRangeView(const CGRect& frame);

    [[nodiscard]] std::string className() const override {
        return "HeartHealthReportView.ReportRangeView";
    }

    // Selected 1.0 and the other 0.5; both 1.0 without a selection.
    void updateSelection();

    // The block being edited while the picker is open.
    std::shared_ptr<TitleDescriptionView> selectedDateView;
    const std::shared_ptr<TitleDescriptionView> startDateView;
    const std::shared_ptr<UILabel> arrowLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<TitleDescriptionView> endDateView;

protected:
    void setup() override;
};

class HeartHealthReportDatePickerView : public AppSubView {
public:
    HeartHealthReportDatePickerView();
    explicit HeartHealthReportDatePickerView(const CGRect& frame);

    [[nodiscard]] std::string className() const override {
        return "HeartHealthReportView.DatePickerView";
    }

    const std::shared_ptr<UIView> toolbarView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIButton> cancelButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> doneButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    const std::shared_ptr<UIDatePicker> datePicker = Foundation::makeShared<UIDatePicker>();

protected:
    void setup() override;
};

class HeartHealthReportBloodPresureView : public AppView {
public:
    HeartHealthReportBloodPresureView();
    explicit HeartHealthReportBloodPresureView(const CGRect& frame);

    [[nodiscard]] std::string className() const override {
        return "HeartHealthReportView.BloodPresureView";
    }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<HeartHealthReportSwitcher> bloodPressureSwitch;

protected:
    void setup() override;
};

// A date label's text in the date typography (semibold 20, line height 24).
void setDateText(TitleDescriptionView& block, const std::string& text);
