#pragma once
// A discrete swipe: recognised when the finger travels the swipe distance in one of the permitted
// directions within the swipe time, mostly along that direction; fails on a slow or crooked
// movement or one in another direction. Main queue only.

#include "UIKit/UIGestureRecognizer.hpp"

class UISwipeGestureRecognizer : public UIGestureRecognizer {
public:
    // A set of directions; raw values as the platform gives them.
    struct Direction {
        unsigned rawValue = 0;
        static constexpr unsigned right = 1, left = 2, up = 4, down = 8;
        [[nodiscard]] bool contains(unsigned direction) const {
            return (rawValue & direction) != 0;
        }
        bool operator==(const Direction&) const = default;
    };
    // Points along the direction.
    static constexpr CGFloat minimumDistance = 50;
    // Seconds from touch-down.
    static constexpr double maximumDuration = 0.5;

    [[nodiscard]] Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }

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
    void evaluate(CGPoint location, double time, bool lifted);

    Direction direction_{Direction::right};
    CGPoint start_;
    double startTime_ = 0;
};
