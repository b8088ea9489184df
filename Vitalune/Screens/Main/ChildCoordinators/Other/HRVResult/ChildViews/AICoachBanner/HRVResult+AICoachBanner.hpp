#pragma once
// The AI-coach panel: a white, 166-pt panel with rounded top corners and a soft shadow that lies
// over the bottom of the result screen and invites the user to ask the coach ("Ask our", the
// coach's logo, "AI Coach for", "life-changing heart-healthy lifestyle tips", "Ask a Question").
// The owner places it, observes `askButton` and slides it out and in with setVisible. Made with
// make<AICoarchBannerView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"

#include <memory>

namespace HRVResult {

class AICoarchBannerView : public AppSubView {
public:
    static constexpr CGFloat height = 166;

    AICoarchBannerView();

    [[nodiscard]] std::string className() const override { return "AICoarchBannerView"; }

    // Shown: identity and alpha 1; hidden: 170 pt down and alpha 0. Animates there in 0.5 s
    // (ease in and out) from wherever a running animation has got to.
    void setVisible(bool visible);

    void layoutSubviews() override;

    const std::shared_ptr<UILabel> line1Part1Label = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> logoImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> line1Part2Label = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> line1ContentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> line2Label = Foundation::makeShared<UILabel>();
    const std::shared_ptr<BounceBottomButton> askButton =
        Foundation::makeShared<BounceBottomButton>();
    std::shared_ptr<UIViewPropertyAnimator> hideAnimator;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
