#pragma once
// The thanks screen of the device-interest flow: a rounded picture of watches over the thanks and
// its explanation, centred a little above the middle, and a "got it" button at the bottom. Fixed
// content. The root view of FakedoorThanksViewController; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <memory>

class FakedoorThanksView : public AppView {
public:
    FakedoorThanksView();
    explicit FakedoorThanksView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "FakedoorThanksView"; }

    const std::shared_ptr<UIStackView> contentStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<ImageLabelView> watchesView;
    const std::shared_ptr<TitleDescriptionView> titleLabel;
    const std::shared_ptr<BounceBottomButton> gotItButton;

protected:
    void setup() override;
};
