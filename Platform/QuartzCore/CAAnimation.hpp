#pragma once
// Layer animations: the CAAnimation base with its timing, property animations by key path
// (basic, spring, keyframe), the fade transition and groups. Animations are reference types made
// with makeShared; CALayer::add stores a copy, so one animation can be added to several
// layers and later changes to it do not reach the running copies. Main queue only.
//
// Timing: an animation's local time is (parent time − beginTime) × speed + timeOffset, where the
// parent time is its layer's time (or its group's). It is active for duration × repeat count
// (twice that when it autoreverses); outside that span the fill mode decides what shows.

#include "CoreGraphics/CGGeometry.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"
#include "QuartzCore/CAValue.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CAAnimation;
class CALayer;
class CGImage;

class CAAnimationDelegate {
public:
    virtual ~CAAnimationDelegate() = default;
    virtual void animationDidStart(CAAnimation& /*animation*/) {}
    // `finished` is false when the animation was removed or replaced before its end.
    virtual void animationDidStop(CAAnimation& /*animation*/, bool /*finished*/) {}
};

class CAAnimation {
public:
    // Used when `duration` is zero or negative.
    static constexpr CFTimeInterval defaultDuration = 0.25;

    CAAnimation() = default;
    virtual ~CAAnimation() = default;
    CAAnimation& operator=(const CAAnimation&) = delete;

    // A copy of the animation with the same dynamic type, delegate and completion; every kind
    // of animation, including those of other kits, overrides it.
    [[nodiscard]] virtual std::shared_ptr<CAAnimation> copy() const;

    [[nodiscard]] CFTimeInterval duration() const { return duration_; }
    void setDuration(CFTimeInterval duration) { duration_ = duration; }
    // The duration in use: `duration`, or defaultDuration when that is not positive.
    [[nodiscard]] CFTimeInterval effectiveDuration() const;
    // Unset means linear.
    [[nodiscard]] const std::optional<CAMediaTimingFunction>& timingFunction() const {
        return timingFunction_;
    }
    void setTimingFunction(std::optional<CAMediaTimingFunction> function) {
        timingFunction_ = function;
    }
    [[nodiscard]] CAMediaTimingFillMode fillMode() const { return fillMode_; }
    void setFillMode(CAMediaTimingFillMode mode) { fillMode_ = mode; }
    [[nodiscard]] bool isRemovedOnCompletion() const { return removedOnCompletion_; }
    void setRemovedOnCompletion(bool removed) { removedOnCompletion_ = removed; }
    // In the parent's time; 0 when added means "now" (fixed when the animation is committed).
    [[nodiscard]] CFTimeInterval beginTime() const { return beginTime_; }
    void setBeginTime(CFTimeInterval time) { beginTime_ = time; }
    [[nodiscard]] CGFloat speed() const { return speed_; }
    void setSpeed(CGFloat speed) { speed_ = speed; }
    [[nodiscard]] CFTimeInterval timeOffset() const { return timeOffset_; }
    void setTimeOffset(CFTimeInterval offset) { timeOffset_ = offset; }
    // 0 plays once; fractions play part of a cycle; infinity repeats for ever.
    [[nodiscard]] CGFloat repeatCount() const { return repeatCount_; }
    void setRepeatCount(CGFloat count) { repeatCount_ = count; }
    [[nodiscard]] bool autoreverses() const { return autoreverses_; }
    void setAutoreverses(bool autoreverses) { autoreverses_ = autoreverses; }

    // Held weakly.
    [[nodiscard]] std::shared_ptr<CAAnimationDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<CAAnimationDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    // Called once with the finished flag when the animation stops, on the main queue, after the
    // delegate's animationDidStop.
    using Completion = std::function<void(bool finished)>;
    [[nodiscard]] const Completion& completion() const { return completion_; }
    void setCompletion(Completion completion) { completion_ = std::move(completion); }

    // The whole active span in local time: infinite for endless repeats.
    [[nodiscard]] CFTimeInterval activeDuration() const;
    // The time within one cycle (0..effectiveDuration) at parent time `parentTime`, or nothing
    // when the animation shows nothing then (outside its active span without a fill).
    [[nodiscard]] std::optional<CFTimeInterval> cycleTime(CFTimeInterval parentTime) const;
    // Writes what the animation shows at parent time `parentTime` into `layer` (a presentation
    // copy), over the values already there.
    void apply(CALayer& layer, CFTimeInterval parentTime) const;

protected:
    CAAnimation(const CAAnimation&) = default;
    // The fraction through the timing curve at cycle time `time`.
    [[nodiscard]] CGFloat curvedFraction(CFTimeInterval time) const;
    // Writes the animation's values at cycle time `time` (0..effectiveDuration).
    virtual void applyAt(CALayer& layer, CFTimeInterval time) const;
    // Raw key-path writes and reads on a presentation copy, without actions.
    static void write(CALayer& layer, const std::string& keyPath, const CAValue& value);
    [[nodiscard]] static std::optional<CAValue> read(const CALayer& layer,
                                                     const std::string& keyPath);

private:
    CFTimeInterval duration_ = 0;
    std::optional<CAMediaTimingFunction> timingFunction_;
    CAMediaTimingFillMode fillMode_ = CAMediaTimingFillMode::removed;
    bool removedOnCompletion_ = true;
    CFTimeInterval beginTime_ = 0;
    CGFloat speed_ = 1;
    CFTimeInterval timeOffset_ = 0;
    CGFloat repeatCount_ = 0;
    bool autoreverses_ = false;
    std::weak_ptr<CAAnimationDelegate> delegate_;
    Completion completion_;
};

// An animation of one property, named by key path ("position", "bounds.size", "transform.scale",
// "opacity", "strokeEnd", ...; see CALayer::value).
class CAPropertyAnimation : public CAAnimation {
public:
    CAPropertyAnimation() = default;
    explicit CAPropertyAnimation(std::string keyPath) : keyPath_(std::move(keyPath)) {}
    [[nodiscard]] std::shared_ptr<CAAnimation> copy() const override;

    [[nodiscard]] const std::string& keyPath() const { return keyPath_; }
    void setKeyPath(std::string keyPath) { keyPath_ = std::move(keyPath); }
    // An additive animation's values are added to the layer's value underneath (a keyframe
    // "transform.scale" of 0, 0.05, 0 over a scale of 1 shows 1.05 at its peak); false by default.
    [[nodiscard]] bool isAdditive() const { return additive_; }
    void setAdditive(bool additive) { additive_ = additive; }

protected:
    CAPropertyAnimation(const CAPropertyAnimation&) = default;

private:
    std::string keyPath_;
    bool additive_ = false;
};

// From one value to another. With both fromValue and toValue it runs between them; with byValue
// it runs from fromValue (or toValue − byValue) by byValue. A missing start value (without
// byValue) is filled, when the animation is added to a layer, with what the layer shows then; a
// missing end is the layer's value underneath the animation.
class CABasicAnimation : public CAPropertyAnimation {
public:
    CABasicAnimation() = default;
    explicit CABasicAnimation(std::string keyPath) : CAPropertyAnimation(std::move(keyPath)) {}
    [[nodiscard]] std::shared_ptr<CAAnimation> copy() const override;

    [[nodiscard]] const std::optional<CAValue>& fromValue() const { return fromValue_; }
    void setFromValue(std::optional<CAValue> value) { fromValue_ = std::move(value); }
    [[nodiscard]] const std::optional<CAValue>& toValue() const { return toValue_; }
    void setToValue(std::optional<CAValue> value) { toValue_ = std::move(value); }
    [[nodiscard]] const std::optional<CAValue>& byValue() const { return byValue_; }
    void setByValue(std::optional<CAValue> value) { byValue_ = std::move(value); }

    // The two ends given the value underneath the animation.
    [[nodiscard]] std::pair<CAValue, CAValue> ends(const CAValue& underlying) const;

protected:
    CABasicAnimation(const CABasicAnimation&) = default;
    void applyAt(CALayer& layer, CFTimeInterval time) const override;
    // The progress (0 at the start, 1 at the end, possibly beyond) at cycle time `time`.
    [[nodiscard]] virtual CGFloat progress(CFTimeInterval time) const;

private:
    std::optional<CAValue> fromValue_;
    std::optional<CAValue> toValue_;
    std::optional<CAValue> byValue_;
};

// A basic animation whose progress follows a damped spring from rest at the start value towards
// the end value: x'' = −(stiffness / mass)(x − 1) − (damping / mass) x', in closed form. The
// initial velocity is in "whole distances per second", positive towards the end value.
class CASpringAnimation : public CABasicAnimation {
public:
    CASpringAnimation() = default;
    explicit CASpringAnimation(std::string keyPath) : CABasicAnimation(std::move(keyPath)) {}
    [[nodiscard]] std::shared_ptr<CAAnimation> copy() const override;

    [[nodiscard]] CGFloat mass() const { return mass_; }
    void setMass(CGFloat mass) { mass_ = mass; }
    [[nodiscard]] CGFloat stiffness() const { return stiffness_; }
    void setStiffness(CGFloat stiffness) { stiffness_ = stiffness; }
    [[nodiscard]] CGFloat damping() const { return damping_; }
    void setDamping(CGFloat damping) { damping_ = damping; }
    [[nodiscard]] CGFloat initialVelocity() const { return initialVelocity_; }
    void setInitialVelocity(CGFloat velocity) { initialVelocity_ = velocity; }

    // The spring's progress at `time` seconds after its start.
    [[nodiscard]] CGFloat springProgress(CFTimeInterval time) const;
    // How long the spring takes until it stays within 0.1 % of the distance from its end value;
    // +infinity for one that never settles (no mass, stiffness or damping, or not within
    // 600 s), never NaN.
    [[nodiscard]] CFTimeInterval settlingDuration() const;

protected:
    CASpringAnimation(const CASpringAnimation&) = default;
    [[nodiscard]] CGFloat progress(CFTimeInterval time) const override;

private:
    CGFloat mass_ = 1;
    CGFloat stiffness_ = 100;
    CGFloat damping_ = 10;
    CGFloat initialVelocity_ = 0;
};

enum class CAAnimationCalculationMode { linear, discrete, paced, cubic };

// Through a list of values at key times (fractions of the duration, evenly spaced when not given).
// Linear mode interpolates each segment through its timing function; discrete holds each value
// until the next key time; paced spaces the values by their distance; cubic runs a Catmull-Rom
// spline through the values, exact at the key times.
class CAKeyframeAnimation : public CAPropertyAnimation {
public:
    CAKeyframeAnimation() = default;
    explicit CAKeyframeAnimation(std::string keyPath) : CAPropertyAnimation(std::move(keyPath)) {}
    [[nodiscard]] std::shared_ptr<CAAnimation> copy() const override;

    [[nodiscard]] const std::vector<CAValue>& values() const { return values_; }
    void setValues(std::vector<CAValue> values) { values_ = std::move(values); }
    // One per value (discrete mode also takes one more, closing the last value's span). Lists
    // of the wrong length are ignored in favour of even spacing.
    [[nodiscard]] const std::vector<CGFloat>& keyTimes() const { return keyTimes_; }
    void setKeyTimes(std::vector<CGFloat> keyTimes) { keyTimes_ = std::move(keyTimes); }
    // One per segment; missing ones are linear.
    [[nodiscard]] const std::vector<CAMediaTimingFunction>& timingFunctions() const {
        return timingFunctions_;
    }
    void setTimingFunctions(std::vector<CAMediaTimingFunction> functions) {
        timingFunctions_ = std::move(functions);
    }
    [[nodiscard]] CAAnimationCalculationMode calculationMode() const { return calculationMode_; }
    void setCalculationMode(CAAnimationCalculationMode mode) { calculationMode_ = mode; }

    // The value at fraction `fraction` (0..1) of the duration; nothing without values.
    [[nodiscard]] std::optional<CAValue> valueAt(CGFloat fraction) const;

protected:
    CAKeyframeAnimation(const CAKeyframeAnimation&) = default;
    void applyAt(CALayer& layer, CFTimeInterval time) const override;

private:
    [[nodiscard]] std::vector<CGFloat> effectiveKeyTimes() const;

    std::vector<CAValue> values_;
    std::vector<CGFloat> keyTimes_;
    std::vector<CAMediaTimingFunction> timingFunctions_;
    CAAnimationCalculationMode calculationMode_ = CAAnimationCalculationMode::linear;
};

// A change of a layer's whole look: when added, the layer's current appearance is kept as a
// snapshot. While a "fade" runs, the renderer shows snapshot × (1 − p) + new look × p. While a
// "push" runs, the new look slides in from the side the subtype names and pushes the snapshot
// out at the opposite side, both moved by the layer's width (or height) times 1 − p and p.
class CATransition : public CAAnimation {
public:
    static constexpr const char* fade = "fade";
    static constexpr const char* push = "push";
    static constexpr const char* fromRight = "fromRight";
    static constexpr const char* fromLeft = "fromLeft";
    static constexpr const char* fromTop = "fromTop";
    static constexpr const char* fromBottom = "fromBottom";

    CATransition() = default;
    [[nodiscard]] std::shared_ptr<CAAnimation> copy() const override;

    // "fade" and "push" are drawn; any other type draws as "fade".
    [[nodiscard]] const std::string& type() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }
    // The side a push comes in from; empty (the default) counts as "fromLeft".
    [[nodiscard]] const std::string& subtype() const { return subtype_; }
    void setSubtype(std::string subtype) { subtype_ = std::move(subtype); }

    // The snapshot of the layer taken when the transition was added.
    [[nodiscard]] const std::shared_ptr<CGImage>& snapshot() const { return snapshot_; }
    void setSnapshot(std::shared_ptr<CGImage> snapshot) { snapshot_ = std::move(snapshot); }

protected:
    CATransition(const CATransition&) = default;
    void applyAt(CALayer& layer, CFTimeInterval time) const override;

private:
    std::string type_ = "fade";
    std::string subtype_;
    std::shared_ptr<CGImage> snapshot_;
};

// Animations that run together in the group's time: each child's parent time is the group's
// cycle time, and the group's duration cuts them off. Only the group's delegate and completion
// are called.
class CAAnimationGroup : public CAAnimation {
public:
    CAAnimationGroup() = default;
    [[nodiscard]] std::shared_ptr<CAAnimation> copy() const override;

    [[nodiscard]] const std::vector<std::shared_ptr<CAAnimation>>& animations() const {
        return animations_;
    }
    void setAnimations(std::vector<std::shared_ptr<CAAnimation>> animations) {
        animations_ = std::move(animations);
    }

protected:
    CAAnimationGroup(const CAAnimationGroup&) = default;
    void applyAt(CALayer& layer, CFTimeInterval time) const override;

private:
    std::vector<std::shared_ptr<CAAnimation>> animations_;
};
