#pragma once
// UIViewPropertyAnimator: view animations that can be started, paused, scrubbed, reversed and
// stopped where they stand. The animation blocks run when the animator starts (blocks added while
// it runs start at once over the time left); their layer animations stay under the animator's
// control until it finishes or stops. Main queue only.
//
// States: inactive (nothing started, or finished) → startAnimation / pauseAnimation → active
// (running or paused) → the end, finishAnimation or stopAnimation(true) → inactive;
// stopAnimation(false) → stopped → finishAnimation → inactive.

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/TimeInterval.hpp"
#include "UIKit/detail/ViewAnimation.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

enum class UIViewAnimatingState { inactive, active, stopped };
enum class UIViewAnimatingPosition { end, start, current };
enum class UIViewAnimationCurve { easeInOut, easeIn, easeOut, linear };

class UIViewPropertyAnimator : public std::enable_shared_from_this<UIViewPropertyAnimator> {
public:
    using Animations = std::function<void()>;
    using Completion = std::function<void(UIViewAnimatingPosition position)>;

    UIViewPropertyAnimator(Foundation::TimeInterval duration, UIViewAnimationCurve curve,
                           Animations animations = {});
    // A cubic timing curve through (0, 0), the two control points and (1, 1).
    UIViewPropertyAnimator(Foundation::TimeInterval duration, CGPoint controlPoint1,
                           CGPoint controlPoint2, Animations animations = {});
    // A spring with the damping ratio (1: no overshoot).
    UIViewPropertyAnimator(Foundation::TimeInterval duration, CGFloat dampingRatio,
                           Animations animations = {});
    ~UIViewPropertyAnimator();
    UIViewPropertyAnimator(const UIViewPropertyAnimator&) = delete;
    UIViewPropertyAnimator& operator=(const UIViewPropertyAnimator&) = delete;

    [[nodiscard]] Foundation::TimeInterval duration() const { return duration_; }
    void addAnimations(Animations animations);
    // Completions run once, in order, with where the animations ended.
    void addCompletion(Completion completion);

    void startAnimation();
    void startAnimation(Foundation::TimeInterval afterDelay);
    void pauseAnimation();
    // With `withoutFinishing`, the animated properties keep the values shown now and the
    // animator becomes inactive without calling completions; otherwise the values are kept and
    // it waits, stopped, for finishAnimation().
    void stopAnimation(bool withoutFinishing);
    // Only when stopped: puts the properties at the end, the start or where they are, then runs
    // the completions with that position.
    void finishAnimation(UIViewAnimatingPosition at);

    [[nodiscard]] UIViewAnimatingState state() const { return state_; }
    [[nodiscard]] bool isRunning() const { return running_; }
    // The share of the duration that has passed (0...1), going back down when reversed.
    [[nodiscard]] CGFloat fractionComplete() const;
    // Pauses the animations at that share (starting them paused if needed).
    void setFractionComplete(CGFloat fraction);
    [[nodiscard]] bool isReversed() const { return reversed_; }
    void setReversed(bool reversed);

private:
    struct Track;

    void runBlocks(std::vector<Animations> blocks, Foundation::TimeInterval duration,
                   CGFloat startFraction);
    // Re-adds every animation at fraction `fraction`, paused or running in the current direction.
    void place(CGFloat fraction, bool running);
    void scheduleEnd();
    void finish(UIViewAnimatingPosition at, bool callCompletions);
    void removeAnimations();

    Foundation::TimeInterval duration_;
    detail::AnimationBlock::Kind kind_;
    std::uint64_t curveOptions_ = 0;
    std::optional<std::pair<CGPoint, CGPoint>> controlPoints_;
    CGFloat dampingRatio_ = 1;
    std::vector<Animations> pending_;
    std::vector<Completion> completions_;
    std::vector<Track> tracks_;
    UIViewAnimatingState state_ = UIViewAnimatingState::inactive;
    bool running_ = false;
    bool reversed_ = false;
    // Fraction at `since` (media time) and the direction it moves in since then.
    CGFloat fractionAt_ = 0;
    Foundation::TimeInterval since_ = 0;
    Foundation::TimeInterval delay_ = 0;
    unsigned generation_ = 0;
};
