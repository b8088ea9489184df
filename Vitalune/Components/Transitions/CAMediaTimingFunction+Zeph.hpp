#pragma once
// The engine's named timing curves and their names in the modifier-string language.

#include "QuartzCore/CAMediaTimingFunction.hpp"

#include <optional>
#include <string_view>

namespace ZephTimingFunctions {

// (0.4, 0, 0.2, 1)
[[nodiscard]] CAMediaTimingFunction standard();
// (0, 0, 0.2, 1)
[[nodiscard]] CAMediaTimingFunction deceleration();
// (0.4, 0, 1, 1)
[[nodiscard]] CAMediaTimingFunction acceleration();
// (0.4, 0, 0.6, 1)
[[nodiscard]] CAMediaTimingFunction sharp();
// "linear", "easeIn", "easeOut", "easeInOut", "standard", "deceleration", "acceleration",
// "sharp"; nothing for any other name.
[[nodiscard]] std::optional<CAMediaTimingFunction> from(std::string_view name);

} // namespace ZephTimingFunctions
