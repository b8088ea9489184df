#pragma once
// A continuous press: begins once the finger has stayed down for the minimum press duration
// (measured on the clock; 0 begins at touch-down) without moving more than the allowable movement,
// changes as the finger moves, ends when it lifts. Main queue only.

#include "UIKit/UIGestureRecognizer.hpp"

#include <cstdint>

class UILongPressGestureRecognizer : public UIGestureRecognizer {
public:
    // Seconds.
    [[nodiscard]] double minimumPressDuration() const { return minimumPressDuration_; }
    void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds; }
    // Points the finger may move before the press begins.
    [[nodiscard]] CGFloat allowableMovement() const { return allowableMovement_; }
    void setAllowableMovement(CGFloat points) { allowableMovement_ = points; }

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
    double minimumPressDuration_ = 0.5;
    CGFloat allowableMovement_ = 10;
    CGPoint start_;
    // Tells a pending press timer whether it still belongs to the current press.
    std::uint64_t generation_ = 0;
};
