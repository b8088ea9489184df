#pragma once
// The exercise step's countdown ring: a grey track and an arc growing clockwise from the top.
// animate(to:duration:) moves the arc from where it is shown to a target; while an animation of
// positive duration runs, a display link at one frame per second reports the whole seconds
// elapsed (round(shown stroke end × duration)), and 0 once it has finished. pause() freezes the
// ring's layer time and resume() continues it, so paused time does not count. The display link
// ends when the ring leaves its window. Main queue only.

#include "QuartzCore/CAAnimation.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIView.hpp"

#include <cstdint>
#include <memory>

class CADisplayLink;
class CAShapeLayer;

class StressTestCircularProgressView : public UIView, public CAAnimationDelegate {
public:
    StressTestCircularProgressView(UIColor trackColor, UIColor progressColor, CGFloat lineWidth);
    ~StressTestCircularProgressView() override;

    const std::shared_ptr<CAShapeLayer> progressLayer;
    const std::shared_ptr<CAShapeLayer> bgLayer;
    double duration = 0; // seconds of the last animation with a positive duration
    Rx::PublishSubject<std::int64_t> _progressSubject;

    void animate(double to, double duration);
    void pause();
    void resume();
    // The display link's callback: reports the elapsed whole seconds.
    void didUpdateAnimation();

    void layoutSubviews() override;
    void didMoveToWindow() override;
    void animationDidStop(CAAnimation& animation, bool finished) override;
    [[nodiscard]] bool hasDisplayLink() const { return displayLink_ != nullptr; }

private:
    [[nodiscard]] double shownStrokeEnd() const;
    void startTimer();
    void stopTimer();
    [[nodiscard]] std::weak_ptr<StressTestCircularProgressView> weakRing();

    std::shared_ptr<CADisplayLink> displayLink_;
};
