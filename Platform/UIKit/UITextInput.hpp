#pragma once
// What text fields and text views share as places to type: the keyboard's kind and traits, the
// content-type hints, the key input the input driver sends (characters, backspace, return), and
// ending editing inside a view tree. Main queue only.

#include <memory>
#include <string>

class UIView;

enum class UIKeyboardType {
    default_,
    asciiCapable,
    numbersAndPunctuation,
    URL,
    numberPad,
    phonePad,
    namePhonePad,
    emailAddress,
    decimalPad,
    twitter,
    webSearch,
    asciiCapableNumberPad
};

enum class UITextAutocorrectionType { default_, no, yes };
enum class UITextAutocapitalizationType { none, words, sentences, allCharacters };
enum class UIReturnKeyType { default_, go, google, join, next, route, search, send, done };

// Hints of what a field holds, so the keyboard can offer saved values.
namespace UITextContentType {
inline const std::string username = "username";
inline const std::string password = "password";
inline const std::string newPassword = "new-password";
inline const std::string oneTimeCode = "one-time-code";
inline const std::string emailAddress = "email";
inline const std::string name = "name";
inline const std::string telephoneNumber = "tel";
} // namespace UITextContentType

// The keys of the on-screen keyboard, as the responder being typed into receives them.
class UIKeyInput {
public:
    virtual ~UIKeyInput() = default;
    [[nodiscard]] virtual bool hasText() const = 0;
    // One typed character (or a pasted run) at the end of the text.
    virtual void insertText(const std::string& text) = 0;
    // Removes the last character.
    virtual void deleteBackward() = 0;
    // The return key.
    virtual void returnKeyPressed() = 0;
    // Resigns first responder even when the delegate would keep editing going.
    virtual void forceResignFirstResponder() = 0;
};

// Resigns the first responder if it is `view` or lies inside it; true when nothing inside the
// view is first responder afterwards. `force` resigns even a responder that refuses to.
bool endEditing(UIView& view, bool force);

// UTF-16 code units in a UTF-8 text (positions of ranges are counted in them).
[[nodiscard]] std::size_t utf16Length(const std::string& text);
