#pragma once
// The text form of number lists: each number as its shortest decimal text that reads back as the
// same double (a whole number keeps ".0", so 812 is "812.0"; non-finite values are "nan", "inf" and
// "-inf"), joined with "," and no blank. An empty list is the empty text.

#include "ObjectStore/Value.hpp"

#include <string>
#include <string_view>

namespace ObjectStore {

// The shortest decimal text of `number` (see above).
[[nodiscard]] std::string numberText(double number);
// The list's text form.
[[nodiscard]] std::string numberListText(const NumberList& numbers);
// Reads a list back. The empty text gives the empty list. Otherwise every piece between commas
// gives one number, read in the POSIX locale (signs, exponents, "nan", "inf" and hexadecimal forms
// included); a piece that is empty, has a blank at either end or holds anything else reads as 0.
// A piece beyond a double's range reads as the infinity (or 0) that strtod gives it.
[[nodiscard]] NumberList parseNumberList(std::string_view text);
// Reads a list back keeping only the pieces that are wholly a number (read as above); an empty
// piece, one with a blank at either end or one holding anything else is left out.
[[nodiscard]] NumberList parseNumberListDroppingBadPieces(std::string_view text);

} // namespace ObjectStore
