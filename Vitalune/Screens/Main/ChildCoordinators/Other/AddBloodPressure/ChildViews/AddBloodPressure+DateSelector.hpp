#pragma once
// The entry screen's date row: the date and time in grey capitals with a pencil, the whole row a
// transparent button that opens the calendar. Made with make<DateSelectorView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureView.hpp"

#include "Foundation/DateFormatter.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

class AddBloodPressureView::DateSelectorView : public AppSubView {
public:
    DateSelectorView();

    [[nodiscard]] std::string className() const override { return "DateSelectorView"; }

    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIButton> button =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    // Medium date and short time, the current locale.
    Foundation::DateFormatter dateFormatter;

    void setDate(Foundation::Date date);

protected:
    void setupViews() override;
    void setup() override;
};
