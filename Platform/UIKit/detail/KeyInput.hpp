#pragma once
// What the text field and the text view share when typed into.

#include <cstddef>
#include <string>

class UIResponder;

namespace detail {

// Where the last UTF-8 character of a non-empty text starts, in bytes.
[[nodiscard]] std::size_t lastCharacterStart(const std::string& text);

// Whether some text input other than `except` is first responder: the keyboard then stays up.
[[nodiscard]] bool otherTextInputIsFirstResponder(const UIResponder* except);

} // namespace detail
