#pragma once
// The birthday screen's view: a heading, a date wheel limited to 16 to 80 years before now, the
// user-agreement check box with its terms and privacy links, and the accept button, active
// exactly while the box is ticked. Emits the legal page asked for and, on accept, the wheel's
// date. Made with make<SetBirthdayView>(); main queue only.

#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/CheckBoxView.hpp"
#include "Vitalune/Reusable/ConsentURLType.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <memory>
#include <string>

class SetBirthdayView : public AppSubView {
public:
    SetBirthdayView();
    explicit SetBirthdayView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SetBirthdayView"; }

    Rx::PublishSubject<ConsentURLType> openURLSubject;
    Rx::PublishSubject<Foundation::Date> acceptSubject;
    const std::shared_ptr<TitleDescriptionView> topTitleView;
    const std::shared_ptr<UIDatePicker> datePicker = Foundation::makeShared<UIDatePicker>();
    const std::shared_ptr<CheckBoxView> termsAndConditionsView;
    const std::shared_ptr<BounceBottomButton> acceptButton =
        Foundation::makeShared<BounceBottomButton>();

protected:
    void setupViews() override;
    void setup() override;
};
