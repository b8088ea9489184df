#pragma once
// Loading placeholders: a block over which a soft light band sweeps from left to right, again and
// again, with a pause after each sweep. `PlaceholderShimmerView` is a translucent block with a
// faint white band; `PlaceholderSpawnView` a grey one with a white band and a faster rhythm. The
// sweep starts (again from the left) at every draw; the gradient keeps the size the view had at
// its first draw. Main queue only.

#include "QuartzCore/CAGradientLayer.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <vector>

// The sweeping gradient shared by both placeholders.
class PlaceholderSweepView : public UIView {
public:
    const std::vector<CGFloat> startLocations{-1.0, -0.5, 0.0};
    const std::vector<CGFloat> endLocations{1.0, 1.5, 2.0};

    [[nodiscard]] CGColor gradientBackgroundColor() const { return gradientBackgroundColor_; }
    [[nodiscard]] CGColor gradientMovingColor() const { return gradientMovingColor_; }
    [[nodiscard]] Foundation::TimeInterval movingAnimationDuration() const {
        return movingAnimationDuration_;
    }
    [[nodiscard]] Foundation::TimeInterval delayBetweenAnimationLoops() const {
        return delayBetweenAnimationLoops_;
    }
    // Made on first use with the view's bounds at that moment.
    [[nodiscard]] const std::shared_ptr<CAGradientLayer>& gradientLayer();

    ~PlaceholderSweepView() override { stopSweep(); }

    void draw(const CGRect& rect) override;
    // Removes the sweep from the view's layer and the gradient.
    void stopSweep();

protected:
    PlaceholderSweepView(CGColor background, CGColor moving, Foundation::TimeInterval sweep,
                         Foundation::TimeInterval pause);

private:
    CGColor gradientBackgroundColor_;
    CGColor gradientMovingColor_;
    Foundation::TimeInterval movingAnimationDuration_;
    Foundation::TimeInterval delayBetweenAnimationLoops_;
    std::shared_ptr<CAGradientLayer> gradientLayer_;
};

class PlaceholderShimmerView : public PlaceholderSweepView {
public:
    // A clear block with a white band at 30 % opacity, the view half transparent.
    PlaceholderShimmerView();
    PlaceholderShimmerView(const UIColor& gradientBackgroundColor, const UIColor& gradientMovingColor,
                           CGFloat alpha);

    [[nodiscard]] std::string className() const override { return "PlaceholderShimmerView"; }
};

class PlaceholderSpawnView : public PlaceholderSweepView {
public:
    PlaceholderSpawnView();

    [[nodiscard]] std::string className() const override { return "PlaceholderSpawnView"; }
};
