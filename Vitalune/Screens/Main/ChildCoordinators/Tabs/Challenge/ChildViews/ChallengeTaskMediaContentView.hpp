#pragma once
// The media tile of a challenge task: a picture filling the tile with a blurred caption band
// along its bottom edge; it shrinks while pressed. The task cell owns it and sets the picture and
// the caption. Made with make<ChallengeTaskMediaContentView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIVisualEffectView.hpp"

#include <memory>
#include <string>

class ChallengeTaskMediaContentView : public DashboardView::ZoomInOutView {
public:
    ChallengeTaskMediaContentView();
    explicit ChallengeTaskMediaContentView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ChallengeTaskMediaContentView"; }

    const std::shared_ptr<UIImageView> backgroundImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIVisualEffectView> subtitleVisualEffectView;
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};
