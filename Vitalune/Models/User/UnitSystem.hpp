#pragma once
// The units in which weight and height are entered and shown; stored as the case number.

#include <cstdint>
#include <optional>

enum class UnitSystem : int { imperial = 0, metric = 1 };

// 0 gives imperial, 1 metric; any other number nothing.
[[nodiscard]] inline std::optional<UnitSystem> unitSystemFromRawValue(std::int64_t rawValue) {
    if (rawValue == 0) return UnitSystem::imperial;
    if (rawValue == 1) return UnitSystem::metric;
    return std::nullopt;
}
