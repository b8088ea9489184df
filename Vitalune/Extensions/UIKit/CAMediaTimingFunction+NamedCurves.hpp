#pragma once
// The app's shared easing curves beside the four system ones, and the lookup of a curve by the
// name a transition modifier text gives. The curves are made once per process on first use and
// may be read from any thread.

#include "QuartzCore/CAMediaTimingFunction.hpp"

#include <optional>
#include <string_view>

namespace TimingCurves {

[[nodiscard]] const CAMediaTimingFunction& linear();
[[nodiscard]] const CAMediaTimingFunction& easeIn();
[[nodiscard]] const CAMediaTimingFunction& easeOut();
[[nodiscard]] const CAMediaTimingFunction& easeInOut();
// (0.4, 0) (0.2, 1).
[[nodiscard]] const CAMediaTimingFunction& standard();
// (0, 0) (0.2, 1).
[[nodiscard]] const CAMediaTimingFunction& deceleration();
// (0.4, 0) (1, 1).
[[nodiscard]] const CAMediaTimingFunction& acceleration();
// (0.4, 0) (0.6, 1).
[[nodiscard]] const CAMediaTimingFunction& sharp();
// (0.175, 0.885) (0.32, 1.275): overshoots the end value and settles back. Code only: from()
// does not know its name.
[[nodiscard]] const CAMediaTimingFunction& easeOutBack();

// The curve of that exact (case-sensitive) name among "linear", "easeIn", "easeOut",
// "easeInOut", "standard", "deceleration", "acceleration" and "sharp"; none for any other.
[[nodiscard]] std::optional<CAMediaTimingFunction> from(std::string_view name);

} // namespace TimingCurves
