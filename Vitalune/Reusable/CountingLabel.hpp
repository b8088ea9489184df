#pragma once
// A label that counts: countFrom(start, to:, withDuration:) moves a counter from start to end
// over the duration (ease-in-out, a step every 1/30 s on the main run loop) and hands every
// intermediate value, the last exactly the end value, to the update block, which writes the
// label's text. A new count replaces a running one; the counter holds the label weakly, so a
// released label ends its count silently. Main queue only.

#include "UIKit/UILabel.hpp"

#include <functional>
#include <memory>

namespace Foundation {
class Timer;
}

class CountingLabel : public UILabel {
public:
    using UpdateBlock = std::function<void(CountingLabel& label, double value)>;

    CountingLabel();
    ~CountingLabel() override;

    [[nodiscard]] std::string className() const override { return "CountingLabel"; }

    // Without a block the value is written as a whole number.
    void setUpdateBlock(UpdateBlock block) { updateBlock_ = std::move(block); }
    void countFrom(double start, double end, double duration);
    [[nodiscard]] double currentValue() const;
    [[nodiscard]] bool isCounting() const;

private:
    void step();
    void show(double value);

    UpdateBlock updateBlock_;
    std::shared_ptr<Foundation::Timer> timer_;
    double start_ = 0;
    double end_ = 0;
    double duration_ = 0;
    double progress_ = 0; // seconds since the count began
    double beganAt_ = 0;  // media time of the start
};
