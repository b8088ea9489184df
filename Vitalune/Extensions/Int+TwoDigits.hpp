#pragma once
// Whole numbers as short clock-style texts. Pure functions, any thread.

#include <cstdint>
#include <string>

// The decimal text of `value` with a "0" put before it when it is 9 or less (5 gives "05").
[[nodiscard]] std::string twoDigitString(std::int64_t value);
