/*
 * Tracks bracket depth with a counter and two string flags, so its memory use does not grow with
 * the input.
 */
#include "Foundation/JSONNesting.hpp"

namespace Foundation {

bool isJSONNestingWithin(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // An escaped character cannot end the string: after a backslash, a quote or a second
            // backslash is skipped.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            // With a limit of 2, "[[1]]" passes and "[[[" fails at its third bracket.
            if (++depth > limit) return false;
            break;
        case ']':
        case '}':
            // A stray closing bracket must not wrap the unsigned depth around to a huge value.
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return true;
}

bool isJSONNestingWithin(const Data& bytes, std::size_t limit) {
    return isJSONNestingWithin(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), limit);
}

} // namespace Foundation
