#pragma once
// Doubles as texts the way the platform writes and reads them: the shortest decimal text that
// reads back as the same double, with "." as the mark and always a digit after it ("3.0",
// "5.583333333333333"), and a strict reading of a whole text as a decimal number. Any thread.

#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// "nan", "inf" and "-inf" for the values that are not finite.
[[nodiscard]] std::string doubleDescription(double value);
// The number the whole text spells in decimal (sign, digits, a fraction, an exponent); none for
// an empty text, blanks, any other character, "inf" or "nan".
[[nodiscard]] std::optional<double> doubleFromText(std::string_view text);

} // namespace Foundation
