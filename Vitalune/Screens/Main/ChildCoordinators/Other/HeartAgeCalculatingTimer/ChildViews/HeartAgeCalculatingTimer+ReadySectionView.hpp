#pragma once
// The finished part of the heart-age countdown: the invitation to look at the score and a green
// checkmark that plays when asked (an empty view when its animation file is missing). Owned by
// the countdown's root view; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "VectorAnimation/AnimationView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class HeartAgeCalculatingTimerReadySectionView : public AppSubView {
public:
    HeartAgeCalculatingTimerReadySectionView();
    explicit HeartAgeCalculatingTimerReadySectionView(const CGRect& frame);

    [[nodiscard]] std::string className() const override {
        return "HeartAgeCalculatingTimerView.ReadySectionView";
    }

    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<VectorAnimation::AnimationView> checkmarkAnimation;

protected:
    void setup() override;
};
