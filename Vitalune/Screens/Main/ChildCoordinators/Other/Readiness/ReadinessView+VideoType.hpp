#pragma once
// The readiness period of the day and its background video: morning 05-11, day 12-17, evening
// 18-21, night otherwise; `empty` is the check-in state's. Pure functions, any thread.

#include "Foundation/Date.hpp"
#include "Foundation/URL.hpp"

#include <optional>
#include <string>

enum class ReadinessVideoType { morning, day, evening, night, empty };

// "morning", "day", "evening", "night" or "empty".
[[nodiscard]] std::string rawValue(ReadinessVideoType type);
// The period of `date` (none: now) by its hour in the current calendar; never `empty`.
[[nodiscard]] ReadinessVideoType readinessVideoType(std::optional<Foundation::Date> date);
// The main bundle's "readiness_<raw value>.mp4"; none when the bundle lacks it.
[[nodiscard]] std::optional<Foundation::URL> videoURL(ReadinessVideoType type);
