#pragma once
// One answer row of the gender step: a rounded translucent card with the answer's text and a
// radio mark whose dot shows while the row is selected. Passive: the step sets isSelected, every
// assignment redraws the look. Made with make<>(title); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

class OnboardingPersonalizedViewPersonalizationViewGenderViewItemView : public AppSubView {
public:
    explicit OnboardingPersonalizedViewPersonalizationViewGenderViewItemView(std::string title);

    [[nodiscard]] std::string className() const override { return "ItemView"; }

    [[nodiscard]] bool isSelected() const { return isSelected_; }
    void setSelected(bool selected);

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> selectContentImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> selectorImageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;

private:
    bool isSelected_ = false;
    std::string title_;
};
