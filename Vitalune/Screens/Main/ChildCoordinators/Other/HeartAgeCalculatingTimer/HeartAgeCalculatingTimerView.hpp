#pragma once
// The root view of the heart-age countdown: a beating heart over the heart-score picture, the
// title, the countdown section (later the ready section in its place) and the continue button.
// When the countdown section reports its end the view switches to the ready state, before anyone
// else hears of it. The heart's animation starts again whenever the app returns to the
// foreground. Owned by its controller; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/ChildViews/HeartAgeCalculatingTimer+ReadySectionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/ChildViews/HeartAgeCalculatingTimer+TimerSectionView.hpp"

#include <memory>

class HeartAgeCalculatingTimerView : public AppView {
public:
    using TimerSectionView = HeartAgeCalculatingTimerTimerSectionView;
    using ReadySectionView = HeartAgeCalculatingTimerReadySectionView;

    // The heart's frames: "<prefix>0" to "<prefix>22", one second per beat.
    static constexpr const char* heartFramePrefix = "Dashboard/HeartHealth/HeartAnimation/img_heart_";
    static constexpr int heartFrameCount = 23;

    HeartAgeCalculatingTimerView();
    explicit HeartAgeCalculatingTimerView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HeartAgeCalculatingTimerView"; }

    // Hides the countdown, shows the ready section and retitles the screen.
    void showReadyState();

    // The parts the heart-age screens share. The heart-score picture and the beating heart (23
    // frames a second, started at once and again on every return to the foreground, in `bag`).
    static void setupHeart(UIImageView& background, const std::shared_ptr<UIImageView>& heart,
                           Rx::DisposeBag& bag);
    // The picture along the top of `root` and the column the screen's parts stand in.
    static void layoutBackgroundAndContent(UIView& root, UIImageView& background, UIView& content);

    const std::shared_ptr<UIImageView> backgroundImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> heartAnimationImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<TimerSectionView> timerSectionView;
    const std::shared_ptr<ReadySectionView> readySectionView;
    const std::shared_ptr<BounceBottomButton> continueButton;

protected:
    void setup() override;

private:
    void layoutParts();
};
