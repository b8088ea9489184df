#pragma once
// A video card of the regular onboarding: the page's video looping in a layer twice the card's
// width under a centred title whose marked phrases are highlighted. The pager plays and pauses
// `videoPlayer` as the card appears and leaves. A page whose video is missing shows its title
// over no video. The subviews go in when the cell first moves into a superview. Main queue only,
// but for the end-of-video handler, which only seeks and plays this cell's own player.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingView+Page.hpp"

#include "Foundation/ObservationToken.hpp"
#include "Foundation/URL.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <optional>
#include <string>

class AVPlayer;
class AVPlayerLayer;

class OnboardingViewNewCell : public UICollectionViewCell {
public:
    OnboardingViewNewCell();
    explicit OnboardingViewNewCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "NewCell"; }

    const std::shared_ptr<AVPlayer> videoPlayer;
    [[nodiscard]] const std::shared_ptr<AVPlayerLayer>& playerLayer();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

    void configure(OnboardingViewPage page);
    // Plays `video` (looping; none: no video) in a layer twice the card's width, shifted a tenth
    // further left and full height for the pulse card, under the marked `title`.
    void configure(const std::optional<Foundation::URL>& video, bool isPulseCard,
                   const std::string& title);

    void willMoveToSuperview(UIView* newSuperview) override;

protected:
    // The title's bottom against the card's (points, negative).
    [[nodiscard]] virtual CGFloat titleBottomOffset() const { return -185; }

private:
    void build();

    std::shared_ptr<AVPlayerLayer> playerLayer_;
    Foundation::ObservationToken endObservation_;
    bool built_ = false;
};
