#pragma once
// One finger on the screen, from touch-down to lift: where it is (in window coordinates), when it
// last changed, its phase, and the view it first landed on. Made by the event dispatcher (the input
// driver's fingers) and shared with every recogniser and view that the sequence reaches. Main
// queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/TimeInterval.hpp"

#include <memory>

class UIView;
class UIWindow;

class UITouch {
public:
    enum class Phase { began, moved, stationary, ended, cancelled };

    UITouch(std::weak_ptr<UIWindow> window, std::weak_ptr<UIView> view, CGPoint locationInWindow,
            Foundation::TimeInterval timestamp);

    [[nodiscard]] Phase phase() const { return phase_; }
    // Media time (s) of the latest change.
    [[nodiscard]] Foundation::TimeInterval timestamp() const { return timestamp_; }
    [[nodiscard]] int tapCount() const { return tapCount_; }
    // The hit-tested view the touch began on; it stays the same for the whole sequence.
    [[nodiscard]] std::shared_ptr<UIView> view() const { return view_.lock(); }
    [[nodiscard]] std::shared_ptr<UIWindow> window() const { return window_.lock(); }

    [[nodiscard]] CGPoint locationInWindow() const { return location_; }
    [[nodiscard]] CGPoint previousLocationInWindow() const { return previousLocation_; }
    // The location in `view`'s coordinates; nullptr means the window's.
    [[nodiscard]] CGPoint location(const UIView* view) const;
    [[nodiscard]] CGPoint previousLocation(const UIView* view) const;

    // Driver side: records a new phase and location at `timestamp`.
    void update(Phase phase, CGPoint locationInWindow, Foundation::TimeInterval timestamp);
    void setTapCount(int count) { tapCount_ = count; }

private:
    std::weak_ptr<UIWindow> window_;
    std::weak_ptr<UIView> view_;
    Phase phase_ = Phase::began;
    CGPoint location_;
    CGPoint previousLocation_;
    Foundation::TimeInterval timestamp_ = 0;
    int tapCount_ = 1;
};
