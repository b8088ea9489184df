#pragma once
// The locale's own date and time forms ("short time": "9:41 AM" in en_US, "9.41" in fi), as the
// ICU pattern a DateFormatter is given, and texts cased by the Unicode rules of no particular
// language (a Turkish locale still upper-cases "i" to "I"). Pure; any thread.

#include "Foundation/Locale.hpp"

#include <string>
#include <string_view>

namespace Foundation {

class DateFormatter;

enum class DateFormatterStyle { none, short_, medium, long_, full };

// The pattern of `locale` for the date part in `dateStyle` and the time part in `timeStyle`; ""
// when both are none.
[[nodiscard]] std::string datePattern(DateFormatterStyle dateStyle, DateFormatterStyle timeStyle,
                                      const Locale& locale);
// Gives `formatter` the pattern of those styles in its own locale.
void setStyles(DateFormatter& formatter, DateFormatterStyle dateStyle,
               DateFormatterStyle timeStyle);

} // namespace Foundation
