#pragma once
// A check box beside a text that may carry links. Each tap of the box flips its selected state
// and tints the box dark when selected, grey when not; owners subscribe to the same taps after
// construction and read `checkboxButton->isSelected()`, which already holds the new state. Made
// with make<CheckBoxView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class CheckBoxView : public AppSubView {
public:
    CheckBoxView();
    explicit CheckBoxView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "CheckBoxView"; }

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIButton> checkboxButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    const std::shared_ptr<KXHyperLabel> titleLabel;

protected:
    void setupViews() override;
    void setup() override;
};
