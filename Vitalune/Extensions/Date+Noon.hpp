#pragma once
// The same calendar day at noon, in the current calendar. Pure, any thread.

#include "Foundation/Date.hpp"

// 12:00:00 of the day of `date`, matching the next existing time, the first of repeated times,
// searching forward; stops the program when the calendar cannot form it.
[[nodiscard]] Foundation::Date atNoon(Foundation::Date date);
