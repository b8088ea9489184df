#pragma once
// The view context that does most of a transition's visible work: it turns one view's target
// state into layer key paths with start and end values and animates the view's snapshot between
// them with Core Animation (basic, spring and arc animations under "zeph." keys, filling both ways
// and kept after their end), and can freeze, resume, hold and re-target them. Made by the default
// animator for one view; main queue only.

#include "Vitalune/Components/Transitions/ZephAnimator.hpp"
#include "CoreGraphics/CGGeometry.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"
#include "QuartzCore/CAValue.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

class CAAnimation;
class CALayer;

class ZephCoreAnimationViewContext : public ZephAnimatorViewContext {
public:
    using Value = std::optional<CAValue>;
    using Values = std::map<std::string, Value>;

    ZephCoreAnimationViewContext(std::weak_ptr<ZephAnimator> animator,
                                 std::shared_ptr<UIView> snapshot, ZephTargetState targetState,
                                 bool appearing);

    [[nodiscard]] static bool canAnimate(const UIView& view, const ZephTargetState& state,
                                         bool appearing);

    double beginAnimations() override;
    void seekTo(double timePassed) override;
    double resume(double timePassed, bool reverse) override;
    void apply(const ZephTargetState& state) override;
    void changeTarget(const ZephTargetState& state, bool isDestination) override;
    void clean() override;

    [[nodiscard]] Values layerValues(const ZephTargetState& state) const;
    [[nodiscard]] Value presentedValue(const std::string& key) const;
    [[nodiscard]] std::shared_ptr<CAAnimation> makeAnimation(const std::string& key,
                                                             double beginTime, double duration,
                                                             const Value& from,
                                                             const Value& to) const;
    // Seconds from `beginTime` to the animation's end.
    double addKeyAnimation(const std::string& key, double beginTime, double duration,
                           const Value& from, const Value& to);
    void install(const std::shared_ptr<CAAnimation>& animation, const std::string& key,
                 const std::shared_ptr<CALayer>& layer);
    // Seconds until the end, delay included.
    double runAnimations(double delay, double duration);
    // Resizes `view` to `size`, its subviews (and theirs) in proportion; a live view (no
    // snapshot) is resized and laid out instead.
    void resizeSubviews(const std::shared_ptr<UIView>& view, CGSize size) const;
    // Runs `changes` in a view animation of `duration` after `delay` and takes the layer
    // animations it makes under this context's control (under "zeph." keys).
    void captureViewAnimations(double duration, double delay, const std::function<void()>& changes);
    [[nodiscard]] std::shared_ptr<CALayer> ensureOverlayLayer();
    [[nodiscard]] std::shared_ptr<CALayer> matchingSublayer() const;

    // What the context animates and has installed, for inspection.
    [[nodiscard]] const std::map<std::string, std::pair<Value, Value>>& state() const {
        return state_;
    }
    struct Installed {
        std::shared_ptr<CALayer> layer;
        std::string key;
        std::shared_ptr<CAAnimation> animation;
    };
    [[nodiscard]] const std::vector<Installed>& animations() const { return animations_; }
    [[nodiscard]] const std::shared_ptr<CALayer>& overlayLayer() const { return overlayLayer_; }

private:
    [[nodiscard]] double layerTime() const;

    std::map<std::string, std::pair<Value, Value>> state_;
    CAMediaTimingFunction timingFunction_;
    std::vector<Installed> animations_;
    std::shared_ptr<CALayer> overlayLayer_;
};
