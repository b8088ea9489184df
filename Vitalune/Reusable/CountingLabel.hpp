#pragma once
// A label that counts its number from one value to another over a duration: every step on the
// main clock shows the current value through `formatBlock` (the value with its fraction dropped
// when none is set), easing in and out, and the last step shows exactly the target. A new count
// stops the one running. Main queue only.

#include "Foundation/TimeInterval.hpp"
#include "UIKit/UILabel.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Foundation {
class Timer;
}

class CountingLabel : public UILabel {
public:
    using FormatBlock = std::function<std::string(double value)>;

    CountingLabel();
    ~CountingLabel() override;

    [[nodiscard]] std::string className() const override { return "CountingLabel"; }

    // The text of each step; read at every step, so setting it during a count takes effect.
    FormatBlock formatBlock;
    // When set, each step hands its value here instead of setting a text.
    std::function<void(double value)> updateBlock;
    // Runs once when a count has shown its target (not when a new count stops it).
    std::function<void()> completionBlock;
    // The count's progress over time, both in [0, 1]; eased() unless set.
    double (*curve)(double t) = &CountingLabel::eased;

    // Shows `from` at once and counts to `to` in `duration` seconds (at once when not positive).
    void count(double from, double to, Foundation::TimeInterval duration = 2.0);
    // The value the running count shows now (the target once it has ended).
    [[nodiscard]] double currentValue() const;
    [[nodiscard]] bool isCounting() const { return timer_ != nullptr; }

    // The default easing: ease in and out over the progress t in [0, 1].
    [[nodiscard]] static double eased(double t);
    // Progress equal to time.
    [[nodiscard]] static double linear(double t);

private:
    void step();
    void show(double value);
    void complete();

    double from_ = 0;
    double to_ = 0;
    Foundation::TimeInterval start_ = 0;
    Foundation::TimeInterval duration_ = 0;
    std::shared_ptr<Foundation::Timer> timer_;
};
