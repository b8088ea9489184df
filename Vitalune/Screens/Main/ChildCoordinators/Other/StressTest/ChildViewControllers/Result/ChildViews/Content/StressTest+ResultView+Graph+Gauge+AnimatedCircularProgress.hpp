#pragma once
// The gauge's half ring: a grey track and, above it, a red gradient (left to right) seen through
// a 15-pt round-capped arc that runs from the left end over the top to the right end. The arc is
// a mask: its stroke end, animated, sets how much of the gradient shows. The view stands on the
// ring's box (2r × r, the centre at its bottom middle). Made with make(); owned by the gauge;
// main queue only.

#include "UIKit/UIView.hpp"

#include <memory>

class CAGradientLayer;
class CAShapeLayer;

class StressTestResultGaugeAnimatedCircularProgressView : public UIView {
public:
    class CircularProgressView;
    class BackgroundCircularProgressView;

    struct Passkey {};
    explicit StressTestResultGaugeAnimatedCircularProgressView(Passkey);
    // Adds the track and the gradient, and starts empty.
    [[nodiscard]] static std::shared_ptr<StressTestResultGaugeAnimatedCircularProgressView> make();

    const std::shared_ptr<CircularProgressView> progressView;
    const std::shared_ptr<CAGradientLayer> progressGradientLayer;
    const std::shared_ptr<UIView> progressGradientMaskView;
    const std::shared_ptr<BackgroundCircularProgressView> backgroundCircularProgressView;

    // The shape layers whose strokes mask the red gradient and the grey track.
    [[nodiscard]] const std::shared_ptr<CAShapeLayer>& progressLayer() const;
    [[nodiscard]] const std::shared_ptr<CAShapeLayer>& trackLayer() const;
    [[nodiscard]] const std::shared_ptr<CAGradientLayer>& trackGradientLayer() const;

    // Grows the arc from empty to `progress` (0…1 of the scale) over `duration` seconds, and
    // keeps it there.
    void setProgress(double progress, double duration);
    void layoutSubviews() override;
};
