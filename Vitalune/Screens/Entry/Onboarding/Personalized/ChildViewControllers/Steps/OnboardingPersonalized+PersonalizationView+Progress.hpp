#pragma once
// The personalisation's loading step: an icon and a marked title over "Onboarding_personalization",
// played once from the view's first draw (paused and restored over the background). When it has
// played to its end completedSubject fires once; an interrupted play sends nothing. Without a
// readable animation file it fires after the first draw, so the onboarding still ends. Made with
// make<>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <variant>

namespace VectorAnimation {
class AnimationView;
}

class OnboardingPersonalizedViewPersonalizationViewProgressView : public AppSubView {
public:
    OnboardingPersonalizedViewPersonalizationViewProgressView();

    [[nodiscard]] std::string className() const override { return "ProgressView"; }

    Rx::PublishSubject<std::monostate> completedSubject;
    const std::shared_ptr<UIImageView> iconImageView;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<VectorAnimation::AnimationView> loadingView;
    bool didOnce = false;

    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;
};
