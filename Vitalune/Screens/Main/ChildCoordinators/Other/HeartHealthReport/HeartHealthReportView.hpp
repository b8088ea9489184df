#pragma once
// The root view of the heart-health report screen: a picture of a report, its title and
// description, the period as two date blocks, the blood-pressure row with its switch and the
// export button in a scroll view; while a date block is edited a wheel date picker with its
// toolbar takes 340 pt at the bottom. The view edits the dates itself: a tap on a block selects
// it (the other at half alpha) and opens the picker on its date; Cancel closes the picker and
// keeps the texts; Done writes the picked date into the selected block and closes it. Owned by
// its controller; main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/ChildViews/HeartHealthReportView+Parts.hpp"
#include "Vitalune/Models/HeartHealthReport/HeartHealthReportView+Settings.hpp"

#include <memory>
#include <variant>

class HeartHealthReportView : public AppView {
public:
    using Settings = HeartHealthReportSettings;
    using ReportRangeView = HeartHealthReportRangeView;
    using DatePickerView = HeartHealthReportDatePickerView;
    using BloodPresureView = HeartHealthReportBloodPresureView;
    using Switcher = HeartHealthReportSwitcher;

    HeartHealthReportView();
    explicit HeartHealthReportView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HeartHealthReportView"; }

    // The two date texts as shown (empty when a label has none) and the switch.
    [[nodiscard]] Settings currentSettings() const;
    // Sets the end block to today.
    void configure();

    const std::shared_ptr<GradientView> gradientView;
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIView> scrollContentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIButton> closeButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    const std::shared_ptr<DatePickerView> datePickerView;
    const std::shared_ptr<UIImageView> reportImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ReportRangeView> reportRangeView;
    const std::shared_ptr<BloodPresureView> bloodPresureView;
    const std::shared_ptr<BounceBottomButton> exportButton =
        Foundation::makeShared<BounceBottomButton>();

    // Each recognised tap on the start block (the view opens the picker first).
    Rx::PublishSubject<std::monostate> startDateTapped;
    Rx::PublishSubject<std::monostate> endDateTapped;

    void layoutSubviews() override;

protected:
    void setup() override;

private:
    void layoutParts();
    void bindEditing();
    void open(const std::shared_ptr<TitleDescriptionView>& block);
    void close(bool keepsPickedDate);
    void setPickerShown(bool shown);
    void scrollRangeIntoSight();
};
