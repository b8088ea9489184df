#pragma once
// A continuous drag: begins once the finger has moved the pan threshold from where it touched
// down, changes with every move, ends when it lifts. Translation is measured from the touch-down
// point (or from where setTranslation last put it). Velocity, in points per second, is that of
// the finger's last move, from the last sample before that move's instant (so moves that come
// together, as a mouse's do when its events are taken at once, count over the time before them);
// a sample where the finger already stood (a lift, say) keeps it, and a finger that has stood
// still for more than `stillTime` seconds has none. Main queue only.

#include "UIKit/UIGestureRecognizer.hpp"

class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    // Points the finger moves before a pan begins.
    static constexpr CGFloat threshold = 10;
    static constexpr double stillTime = 0.04;

    [[nodiscard]] int minimumNumberOfTouches() const { return minimumTouches_; }
    void setMinimumNumberOfTouches(int count) { minimumTouches_ = count; }
    [[nodiscard]] int maximumNumberOfTouches() const { return maximumTouches_; }
    void setMaximumNumberOfTouches(int count) { maximumTouches_ = count; }

    // In `view`'s coordinate scale (views here are not scaled, so in points); nullptr: window.
    [[nodiscard]] CGPoint translation(const UIView* view) const;
    void setTranslation(CGPoint translation, const UIView* view);
    // Points per second.
    [[nodiscard]] CGPoint velocity(const UIView* view) const;

    void touchesBegan(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override;
    void touchesMoved(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override;
    void touchesEnded(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override;
    void touchesCancelled(const std::vector<std::shared_ptr<UITouch>>& touches,
                          const UIEvent& event) override;

protected:
    void reset() override;

private:
    void sample(CGPoint location, double time);
    // Where the finger was, and when.
    struct Sample {
        CGPoint location;
        double time = 0;
    };

    int minimumTouches_ = 1;
    int maximumTouches_ = 1 << 20;
    CGPoint origin_; // window point where translation is zero
    CGPoint last_;
    double lastTime_ = 0;
    // When the finger last changed place.
    double lastMoveTime_ = 0;
    // The last sample before the current instant.
    Sample before_;
    CGPoint velocity_;
};
