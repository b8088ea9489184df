#pragma once
// The root view of the one-screen HealthKit offer: a heading, an explanation, the looping
// connection animation, the how-to heading, three numbered steps and the connect button. A tap on
// the button deactivates it for good. Also home of the numbered step row both connect screens
// use. Owned by its controller; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "VectorAnimation/AnimationView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/HealthKitConnect.hpp"

#include <memory>
#include <string>

class TitleDescriptionView;

class HealthKitOneScreenView : public AppSubView {
public:
    // The words of a step text between angle brackets.
    static constexpr const char* emphasisPattern = "<[^<>]*>";

    HealthKitOneScreenView();
    explicit HealthKitOneScreenView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HealthKitOneScreenView"; }

    // The step's row: "n." beside the step's text, whose bracketed words are emphasised.
    [[nodiscard]] static std::shared_ptr<TitleDescriptionView>
    makeStepView(HealthKitConnectStep step, int number);
    // `raw` without its angle brackets in regular 15 "primary_gray", each match of `pattern`
    // (brackets dropped) in semibold 15 "primary_medium_black" wherever it occurs. A pattern that
    // does not compile is logged ("invalid regex: ...") and leaves the text without emphasis.
    [[nodiscard]] static std::shared_ptr<NSMutableAttributedString>
    stepDescription(const std::string& raw, const std::string& pattern = emphasisPattern);
    // The animation's height over its width: 0.69 on small screens, 0.91 on the others.
    [[nodiscard]] static CGFloat animationAspect();
    // The steps' spacing: 5 on small screens, 8 on the others.
    [[nodiscard]] static CGFloat stepsSpacing();
    // The looks of the heading ("health_kit_connect_health", bold 28), the explanation
    // ("health_kit_connect_to_personalize", regular 17 in grey, any number of lines), the how-to
    // heading (semibold 20, 16 on compact devices) and the steps' stack, shared by both connect
    // screens.
    static void styleTitleLabel(UILabel& label);
    static void styleDescriptionLabel(UILabel& label);
    static void styleHowConnectLabel(UILabel& label);
    static void styleStepsStack(UIStackView& stack);

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<VectorAnimation::AnimationView> tipAnimationView;
    const std::shared_ptr<UILabel> howConnectLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> stepsStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<BounceBottomButton> connectButton =
        Foundation::makeShared<BounceBottomButton>();

protected:
    void setup() override;

private:
    void style();
    void addSteps();
    void layoutParts();
};
