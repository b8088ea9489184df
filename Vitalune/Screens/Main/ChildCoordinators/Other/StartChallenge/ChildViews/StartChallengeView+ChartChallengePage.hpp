#pragma once
// The second page of the challenge's start screen: the title, the chart animation, five benefit
// rows that fade in one after another and the slide-to-start control, which fades in last.
// Owned by the start screen's root view; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "VectorAnimation/AnimationView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/SliderButtonView.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ChartChallengePageView : public AppSubView {
public:
    enum class ChallengeBenefitType { dietImprove, lifehacks, sleepTips, healthFacts, stressReduce };
    static constexpr ChallengeBenefitType allBenefitTypes[] = {
        ChallengeBenefitType::dietImprove, ChallengeBenefitType::lifehacks, ChallengeBenefitType::sleepTips,
        ChallengeBenefitType::healthFacts, ChallengeBenefitType::stressReduce};
    [[nodiscard]] static std::string text(ChallengeBenefitType type);

    ChartChallengePageView();

    [[nodiscard]] std::string className() const override { return "ChartChallengePageView"; }
    [[nodiscard]] static std::shared_ptr<ImageLabelView> makeBenefitView(ChallengeBenefitType type);

    // Plays the chart once and fades in the rows (0.6 s each, one after another), then the slider.
    void startAnimation();
    // Fades in the row at `index` and goes on with the next one; past the last row, `completion`.
    void revealBenefit(std::size_t index, std::function<void()> completion);
    void showSliderButton();

    const bool isDeviceSmall;
    const std::vector<ChallengeBenefitType> benefitTypes;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<VectorAnimation::AnimationView> chartAnimation;
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<SliderButtonView> sliderButtonView = make<SliderButtonView>();

protected:
    void setup() override;

private:
    void layoutParts();
};
