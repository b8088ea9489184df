#pragma once
// A touch event: the touches of one step of a sequence and the time it happened. Passed to the
// recognisers and to the responder methods of the touched view. Main queue only.

#include "Foundation/TimeInterval.hpp"

#include <memory>
#include <vector>

class UITouch;

class UIEvent {
public:
    using Touches = std::vector<std::shared_ptr<UITouch>>;

    UIEvent(Touches touches, Foundation::TimeInterval timestamp)
        : touches_(std::move(touches)), timestamp_(timestamp) {}

    [[nodiscard]] const Touches& allTouches() const { return touches_; }
    // Media time (s).
    [[nodiscard]] Foundation::TimeInterval timestamp() const { return timestamp_; }

private:
    Touches touches_;
    Foundation::TimeInterval timestamp_;
};
