#pragma once
// The frame every profile step of the personalised onboarding shares: an icon, "Why is this
// important?", the step's explanation, its question and the area below that holds the step's
// picker, laid out by screen class. The first time the step is removed from its superview it
// sends its leave event; it stores nothing. Subclasses give the picker area's content. Made with
// make<>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Services/Analytics/AnalyticsAppEvents.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

class OnboardingPersonalizedViewPersonalizationViewStepView : public AppSubView {
public:
    using StepView = OnboardingPersonalizedViewPersonalizationViewStepView;

    [[nodiscard]] std::string className() const override { return "StepView"; }

    const std::shared_ptr<UIImageView> iconImageView;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> pickerLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> pickerContent = Foundation::makeShared<UIView>();
    bool didSendEvent = false;

    void removeFromSuperview() override;

protected:
    OnboardingPersonalizedViewPersonalizationViewStepView(const std::string& icon,
                                                          const std::string& description,
                                                          const std::string& question,
                                                          AnalyticsOnboardingEvent leaveEvent);

    void setupViews() override;
    void setup() override;
    // Fills the picker area's content; runs first in setup().
    virtual void fillPicker() {}
    // Adds the picker area's content and constrains it.
    virtual void layoutPicker() = 0;
    // Puts `wheel` in the picker area: 240 wide, 160 / 180 / 200 high by screen class, centred,
    // 10 above the centre on large screens.
    void layoutWheel(const std::shared_ptr<UIView>& wheel);

private:
    AnalyticsOnboardingEvent leaveEvent_;
};
