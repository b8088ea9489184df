#pragma once
// The welcome card of the regular onboarding: a video that plays once under the app icon, a
// title (the page text's first line, highlighted) and a subtitle (its last line), the achievement
// badge and the sign-in button. Once the video has stopped, resumeVideo() keeps it on its last
// frame. A missing video leaves the card without one. The subviews go in when the cell first
// moves into a superview. Main queue only.

#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+WelcomeCell+Achivement.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingView+Page.hpp"

#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>

class AVPlayer;
class AVPlayerLayer;
class BouncingButton;

class OnboardingViewWelcomeCell : public UICollectionViewCell {
public:
    using AchivementView = OnboardingViewWelcomeCellAchivementView;

    OnboardingViewWelcomeCell();
    explicit OnboardingViewWelcomeCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "WelcomeCell"; }

    const std::shared_ptr<AVPlayer> videoPlayer;
    [[nodiscard]] const std::shared_ptr<AVPlayerLayer>& playerLayer();
    const std::shared_ptr<UIImageView> imageView;
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = std::make_shared<UILabel>();
    std::shared_ptr<AchivementView> achivementView;
    const std::shared_ptr<BouncingButton> loginButton;

    void configure(OnboardingViewPage page);
    // Plays on while playing; otherwise stays on the end of the video's first track.
    void resumeVideo();

    void willMoveToSuperview(UIView* newSuperview) override;

private:
    void build();
    // Widens the video layer by `factor` about its centre (raised 50 points on compact devices).
    void scaleVideoLayer(CGFloat factor);

    std::shared_ptr<AVPlayerLayer> playerLayer_;
    bool built_ = false;
};
