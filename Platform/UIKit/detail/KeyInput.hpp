#pragma once
// What the text field and the text view share when typed into.

#include <cstddef>
#include <functional>
#include <string>

class UIResponder;

namespace detail {

// Where the last UTF-8 character of a non-empty text starts, in bytes.
[[nodiscard]] std::size_t lastCharacterStart(const std::string& text);

// Whether some text input other than `except` is first responder: the keyboard then stays up.
[[nodiscard]] bool otherTextInputIsFirstResponder(const UIResponder* except);

// A text input's becoming first responder (`become`, its base class's), as a taking of the
// keyboard: the input that resigns for it leaves the keyboard up, so a move between inputs
// neither hides nor shows it; a failed try leaves the keyboard down unless some input still has
// it. Returns what `become` returned.
bool takeKeyboard(const std::function<bool()>& become);
// What a text input that resigns does with the keyboard: hides it unless another input has it or
// is taking it.
void keyboardLeft(const UIResponder& input);

} // namespace detail
