#pragma once
// The symptom screen's root view: a close button, the title, and in a scroll view the list's
// heading and the nine symptom rows, above a continue button that takes touches only while
// something is ticked. It keeps the ticked raw values in tick order and applies the rule that
// "none" excludes the others. Owned by its controller; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/SymptomView+ItemView.hpp"

#include <memory>
#include <string>
#include <vector>

class BounceBottomButton;
class OneTouchScrollView;
class UIButton;
class UILabel;
class UIStackView;

class SymptomView : public AppView {
public:
    using ItemView = SymptomViewItemView;

    // The gaps, in points, below the close button and below the title, and the continue
    // button's distance above the view's bottom.
    struct Spacing {
        CGFloat titleTop;
        CGFloat listTop;
        CGFloat buttonBottom;
    };
    // 15 and 20 on small phones and tablets, 25 and 30 elsewhere; 72 above the bottom on a notched
    // phone whose screen is over 1125 by 2436 pixels, 52 on other notched phones, 15 without one.
    [[nodiscard]] static Spacing spacing();

    SymptomView();
    explicit SymptomView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SymptomView"; }

    const std::shared_ptr<UIButton> closeButton;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<OneTouchScrollView> scrollView;
    const std::shared_ptr<UIStackView> stackView;
    const std::shared_ptr<UILabel> symptomTitleLabel;
    const std::shared_ptr<BounceBottomButton> addAnySymptomsButton;
    // The ticked raw values, in the order they were ticked.
    std::vector<std::string> list;
    // The nine rows in display order, afib first, none last.
    [[nodiscard]] const std::vector<std::shared_ptr<SymptomCheckItemView>>& itemViews() const {
        return items_;
    }
    [[nodiscard]] std::shared_ptr<SymptomCheckItemView> itemView(SymptomElement element) const;

    void layoutSubviews() override;

protected:
    void setup() override;

private:
    void makeConstraints();
    void choose(bool selected, SymptomElement element);

    std::vector<std::shared_ptr<SymptomCheckItemView>> items_;
};
