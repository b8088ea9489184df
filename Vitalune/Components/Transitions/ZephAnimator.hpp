#pragma once
// The contract between a transition and the objects that animate its views, and the base of the
// per-view contexts through which the default animators work. A transition holds its animators
// strongly; animators and contexts refer back weakly. Main queue only.

#include "Vitalune/Components/Transitions/ZephTargetState.hpp"

#include <memory>
#include <vector>

class UIView;
class ZephTransition;

class ZephAnimator {
public:
    virtual ~ZephAnimator() = default;

    [[nodiscard]] virtual std::shared_ptr<ZephTransition> zeph() const = 0;
    virtual void setZeph(std::weak_ptr<ZephTransition> transition) = 0;
    [[nodiscard]] virtual bool canAnimate(const std::shared_ptr<UIView>& view, bool appearing) = 0;
    // Seconds until the animations end; +infinity when they run until the transition is finished
    // or cancelled from outside.
    virtual double animate(const std::vector<std::shared_ptr<UIView>>& fromViews,
                           const std::vector<std::shared_ptr<UIView>>& toViews) = 0;
    virtual void clean() = 0;
    virtual void seekTo(double timePassed) = 0;
    // Seconds until the animations end.
    virtual double resume(double timePassed, bool reverse) = 0;
    virtual void apply(const ZephTargetState& state, const std::shared_ptr<UIView>& view) = 0;
    virtual void changeTarget(const ZephTargetState& state, bool isDestination,
                              const std::shared_ptr<UIView>& view) = 0;
};

// What one animated view needs: its snapshot, its side and its target state.
class ZephAnimatorViewContext {
public:
    ZephAnimatorViewContext(std::weak_ptr<ZephAnimator> animator, std::shared_ptr<UIView> snapshot,
                            ZephTargetState targetState, bool appearing)
        : animator_(std::move(animator)), snapshot_(std::move(snapshot)),
          targetState_(std::move(targetState)), appearing_(appearing) {}
    virtual ~ZephAnimatorViewContext() = default;
    ZephAnimatorViewContext(const ZephAnimatorViewContext&) = delete;
    ZephAnimatorViewContext& operator=(const ZephAnimatorViewContext&) = delete;

    [[nodiscard]] std::shared_ptr<ZephAnimator> animator() const { return animator_.lock(); }
    [[nodiscard]] const std::shared_ptr<UIView>& snapshot() const { return snapshot_; }
    [[nodiscard]] bool appearing() const { return appearing_; }
    [[nodiscard]] const ZephTargetState& targetState() const { return targetState_; }
    void setTargetState(ZephTargetState state) { targetState_ = std::move(state); }
    // Seconds.
    [[nodiscard]] double duration() const { return duration_; }
    void setDuration(double duration) { duration_ = duration; }

    virtual void apply(const ZephTargetState& state) { (void)state; }
    virtual void changeTarget(const ZephTargetState& state, bool isDestination) {
        (void)state, (void)isDestination;
    }
    virtual double resume(double timePassed, bool reverse) {
        (void)timePassed, (void)reverse;
        return 0;
    }
    virtual void seekTo(double timePassed) { (void)timePassed; }
    virtual void clean() { animator_.reset(); }
    // Starts the animations from the snapshot's present appearance; seconds until they end.
    virtual double beginAnimations() { return 0; }

private:
    std::weak_ptr<ZephAnimator> animator_;
    std::shared_ptr<UIView> snapshot_;
    ZephTargetState targetState_;
    bool appearing_;
    double duration_ = 0;
};
