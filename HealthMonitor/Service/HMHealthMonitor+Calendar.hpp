#pragma once
// Calendar helpers of the facade's day-based calculations. Each reads the current calendar (and its
// time zone) at the moment of the call; all are pure.

#include "Foundation/Date.hpp"

#include <optional>
#include <vector>

namespace HMHealthMonitor::Calendar {

// Midnight at the beginning of the date's calendar day; nothing when the calendar cannot build it.
[[nodiscard]] std::optional<Foundation::Date> startOfDay(const Foundation::Date& date);
// The date `days` calendar days after `date` (negative goes back), without wrapping.
[[nodiscard]] std::optional<Foundation::Date> addingDays(int days, const Foundation::Date& date);
// The hour (0-23) of the date in the current calendar.
[[nodiscard]] int hour(const Foundation::Date& date);
// From `start` up to `end`, both included, one calendar day apart, each keeping the time of day of
// `start`; empty when `end` is absent.
[[nodiscard]] std::vector<Foundation::Date> daySequence(const Foundation::Date& start,
                                                        const std::optional<Foundation::Date>& end);

} // namespace HMHealthMonitor::Calendar
