#pragma once
// A button that gives way under the finger: while it is held (highlighted) it shrinks to `scale`
// and when it is let go it springs back to its own size with a bounce set by `springBounciness`.
// Its control events are those of any button; the animations run beside them and never delay or
// swallow a tap. Main queue only.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "UIKit/UIButton.hpp"

class BouncingButton : public UIButton {
public:
    // Seconds of the shrink and of the spring back.
    static constexpr double pressDuration = 0.1;
    static constexpr double releaseDuration = 0.4;

    BouncingButton();
    explicit BouncingButton(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "BouncingButton"; }

    // The scale while held, both ways; 0.9 unless set.
    [[nodiscard]] CGFloat scale() const { return scale_; }
    void setScale(CGFloat scale) { scale_ = scale; }
    // 0 (no overshoot) ... 20 (very springy); 4 unless set.
    [[nodiscard]] CGFloat springBounciness() const { return bounciness_; }
    void setSpringBounciness(CGFloat bounciness) { bounciness_ = bounciness; }
    // The spring's damping ratio for the bounciness: 1 at 0, falling to 0.2 at 20.
    [[nodiscard]] CGFloat dampingRatio() const;

    void setHighlighted(bool highlighted) override;

private:
    CGFloat scale_ = 0.9;
    CGFloat bounciness_ = 4;
    CGAffineTransform restingTransform_ = CGAffineTransform::identity();
};
