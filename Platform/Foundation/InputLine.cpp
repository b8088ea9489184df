/*
 * Reads byte by byte, so the limit is checked before the text grows.
 */
#include "Foundation/InputLine.hpp"

#include <istream>

namespace Foundation {

InputLine readInputLine(std::istream& input, std::string& text, std::size_t limit) {
    text.clear();
    for (char c; input.get(c);) {
        // Tested before the size: with a limit of 4, "abcd" and its break make a line, while
        // "abcde" is too long.
        if (c == '\n') return InputLine::line;
        if (text.size() == limit) return InputLine::tooLong;
        text.push_back(c);
    }
    // An empty line has already returned above, so empty text here means nothing was left.
    return text.empty() ? InputLine::end : InputLine::line;
}

std::string nulsShown(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (c == '\0') shown += "\\x00";
        else shown += c;
    }
    return shown;
}

} // namespace Foundation
