#pragma once
// The "hh:mm:ss" text of the time left until a moment, shared by the heart-age countdowns.

#include "Foundation/Date.hpp"

#include <string>

// The whole hours, minutes and seconds of the current calendar from `now` to `end`, each at least
// two digits; the hours are not folded into days (30 hours give "30:00:00"), and a moment already
// past gives "00:00:00".
[[nodiscard]] std::string timeLeftText(Foundation::Date end, Foundation::Date now);
