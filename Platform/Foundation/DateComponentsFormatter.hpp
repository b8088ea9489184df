#pragma once
// DateComponentsFormatter: a length of time as text in the current locale's words, by hours,
// minutes and seconds ("5 min, 20 sec" in English in the short style). Units whose count is zero
// are left out, except that a zero length gives "0" of the smallest allowed unit. Any thread; one
// formatter is not shared between threads.

#include "Foundation/TimeInterval.hpp"

#include <optional>
#include <string>

namespace Foundation {

class DateComponentsFormatter {
public:
    enum class Unit : unsigned { hour = 1, minute = 2, second = 4 };
    enum class UnitsStyle { positional, abbreviated, short_, full };

    // A set of Unit values.
    unsigned allowedUnits = static_cast<unsigned>(Unit::hour) |
                            static_cast<unsigned>(Unit::minute) |
                            static_cast<unsigned>(Unit::second);
    UnitsStyle unitsStyle = UnitsStyle::short_;

    // None for a negative, infinite or NaN length, or when nothing is allowed. The length is
    // rounded to whole units of the smallest allowed one.
    [[nodiscard]] std::optional<std::string> string(TimeInterval from) const;
};

} // namespace Foundation
