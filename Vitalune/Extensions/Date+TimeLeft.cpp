/*
 * Splits the span between two moments into hours, minutes and seconds and prints them as a clock
 * text.
 */
#include "Vitalune/Extensions/Date+TimeLeft.hpp"

#include "Foundation/Calendar.hpp"

#include <algorithm>
#include <cstdio>

std::string timeLeftText(Foundation::Date end, Foundation::Date now) {
    using Component = Foundation::Calendar::Component;
    // Days are not asked for, so they stay in the hours.
    const auto left = Foundation::Calendar::current().dateComponents(
        {Component::hour, Component::minute, Component::second}, now, end);
    // A part that is absent or negative counts as 0.
    const auto part = [](const std::optional<int>& value) { return std::max(value.value_or(0), 0); };
    // Three non-negative ints of up to 10 digits, two colons and the terminator need 33 bytes.
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", part(left.hour), part(left.minute),
                  part(left.second));
    return text;
}
