#include "Vitalune/Reusable/CountingLabel.hpp"

#include "Foundation/Timer.hpp"
#include "QuartzCore/CABase.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double stepInterval = 1.0 / 30;

double easedInOut(double t) {
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

} // namespace

CountingLabel::CountingLabel() = default;

CountingLabel::~CountingLabel() {
    if (timer_) timer_->invalidate();
}

double CountingLabel::currentValue() const {
    if (duration_ <= 0 || progress_ >= duration_) return end_;
    return start_ + (end_ - start_) * easedInOut(progress_ / duration_);
}

bool CountingLabel::isCounting() const { return timer_ && timer_->isValid(); }

void CountingLabel::countFrom(double start, double end, double duration) {
    if (timer_) timer_->invalidate();
    timer_.reset();
    start_ = start;
    end_ = end;
    duration_ = duration;
    progress_ = 0;
    if (duration <= 0) {
        progress_ = duration;
        show(end);
        return;
    }
    beganAt_ = CACurrentMediaTime();
    show(start);
    std::weak_ptr<CountingLabel> weak =
        std::static_pointer_cast<CountingLabel>(shared_from_this());
    timer_ = Foundation::Timer::scheduledTimer(stepInterval, true, [weak](Foundation::Timer& timer) {
        const auto self = weak.lock();
        if (!self) {
            timer.invalidate();
            return;
        }
        self->step();
    });
}

void CountingLabel::step() {
    progress_ = std::min(duration_, CACurrentMediaTime() - beganAt_);
    if (progress_ >= duration_ && timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    show(currentValue());
}

void CountingLabel::show(double value) {
    if (updateBlock_) {
        updateBlock_(*this, value);
        return;
    }
    setText(std::to_string(static_cast<long long>(std::trunc(value))));
}
