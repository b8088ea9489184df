#pragma once
// A discrete tap: recognised when the finger lifts having moved less than the tap slop; with more
// than one tap required, each further tap has to start within the tap interval of the last lift.
// Main queue only.

#include "UIKit/UIGestureRecognizer.hpp"

#include <cstdint>

class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    // Points a tapping finger may move.
    static constexpr CGFloat allowableMovement = 10;
    // Seconds between a lift and the next touch-down of a multiple tap.
    static constexpr double tapInterval = 0.35;

    [[nodiscard]] int numberOfTapsRequired() const { return tapsRequired_; }
    void setNumberOfTapsRequired(int taps) { tapsRequired_ = taps < 1 ? 1 : taps; }

    [[nodiscard]] bool yieldsToControls() const override { return tapsRequired_ == 1; }

    void touchesBegan(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override;
    void touchesMoved(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override;
    void touchesEnded(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override;
    void touchesCancelled(const std::vector<std::shared_ptr<UITouch>>& touches,
                          const UIEvent& event) override;
    void sequenceDidEnd() override;

protected:
    void reset() override;

private:
    CGPoint start_;
    int tapsRequired_ = 1;
    int taps_ = 0;
    // Tells a pending tap-interval timer whether it still belongs to the current wait.
    std::uint64_t generation_ = 0;
};
