#pragma once
// The personalisation's intro step: a looping video twice the screen's width behind a marked
// three-line title and a description, started by the view's first draw. The step host pauses
// `videoPlayer` on the first continue. A missing video leaves the texts alone. Made with make<>();
// main queue only, but for the end-of-video handler, which only seeks and plays this view's own
// player.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Foundation/ObservationToken.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>

class AVPlayer;
class AVPlayerLayer;

class OnboardingPersonalizedViewPersonalizationViewMainView : public AppSubView {
public:
    OnboardingPersonalizedViewPersonalizationViewMainView();

    [[nodiscard]] std::string className() const override { return "MainView"; }

    const std::shared_ptr<AVPlayer> videoPlayer;
    [[nodiscard]] const std::shared_ptr<AVPlayerLayer>& playerLayer();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    bool didOnce = false;

    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void startVideo();

    std::shared_ptr<AVPlayerLayer> playerLayer_;
    Foundation::ObservationToken endObservation_;
};
