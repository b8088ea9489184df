#pragma once
// The welcome card of the regular onboarding: a video that plays once under the app icon, a
// title (the page text's first line, highlighted) and a subtitle (its last line), the achievement
// badge and the sign-in button. Once the video has stopped, resumeVideo() keeps it on its last
// frame. A missing video leaves the card without one. The subviews go in when the cell first
// moves into a superview. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+WelcomeCell+Achivement.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingView+Page.hpp"

#include "CoreMedia/CMTime.hpp"
#include "Foundation/URL.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <optional>
#include <string>

struct AVAssetTrack;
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
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<AchivementView> achivementView;
    const std::shared_ptr<BouncingButton> loginButton;

    void configure(OnboardingViewPage page);
    // Plays `video` once (none: no video) behind the first line of the marked `text` as the
    // title and its last line as the subtitle.
    void configure(const std::optional<Foundation::URL>& video, const std::string& text);
    // Plays on while playing; otherwise rests on restingTime() of the video's first track.
    void resumeVideo();

    void willMoveToSuperview(UIView* newSuperview) override;

protected:
    [[nodiscard]] virtual std::shared_ptr<AchivementView> makeAchivementView() const;
    // Where a stopped video rests: the end of its first track here.
    [[nodiscard]] virtual CMTime restingTime(const AVAssetTrack& track) const;

private:
    void build();
    // Widens the video layer by `factor` about its centre (raised 50 points on compact devices).
    void scaleVideoLayer(CGFloat factor);

    std::shared_ptr<AVPlayerLayer> playerLayer_;
    bool built_ = false;
};
