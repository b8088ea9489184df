#pragma once
// Whole numbers from doubles that never fail: not-a-number and infinities give 0, and finite values
// beyond the signed 64-bit range stop at its ends. Pure functions, any thread.

#include <cstdint>

// To the nearest whole number, halves away from zero (2.5 gives 3, -2.5 gives -3).
[[nodiscard]] std::int64_t roundedInt(double value);
// Down, toward minus infinity.
[[nodiscard]] std::int64_t flooredInt(double value);
// Up, toward plus infinity.
[[nodiscard]] std::int64_t ceiledInt(double value);
// Toward zero.
[[nodiscard]] std::int64_t truncatedInt(double value);
// `value` inside the range of `int`, stopping at its ends.
[[nodiscard]] int narrowedInt(std::int64_t value);
