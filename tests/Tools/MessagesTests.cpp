/*
 * Pins the exact text that printable and quotedInput give for untrusted or overlong input. A table
 * covers escaping character by character, and a second test covers the cut at a byte limit.
 */
#include "Messages.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tools::printable;

TEST(PrintableTest, EscapesWhatWouldDriveTheTerminalAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::string input;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text", "800 ms", "800 ms"},
        {"a line break stays", "a\nb", "a\nb"},
        {"escape and bell", "\x1b]0;t\x07", "\\x1b]0;t\\x07"},
        {"a NUL in the middle", std::string("8\0" "0", 3), "8\\x000"},
        {"delete", "a\x7f", "a\\x7f"},
        {"letters beyond ASCII", "Gr\xc3\xbc\xc3\x9f" "e \xe2\x80\xa6 \xf0\x9f\x92\x93",
         "Gr\xc3\xbc\xc3\x9f" "e \xe2\x80\xa6 \xf0\x9f\x92\x93"},
        {"the one-character escape introducer (U+009B)", "\xc2\x9b" "31m", "\\u009b31m"},
        {"another C1 control (U+0085)", "a\xc2\x85" "b", "a\\u0085b"},
        {"a raw 0x9B byte", "\x9b" "31m", "\\x9b31m"},
        {"a right-to-left override", "abc\xe2\x80\xae" "fdp.exe", "abc\\u202efdp.exe"},
        {"an isolate and a directional mark", "\xe2\x81\xa6x\xe2\x80\x8f", "\\u2066x\\u200f"},
        {"a sequence cut short", "ok\xe2\x80", "ok\\xe2\\x80"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"a lone continuation byte", "a\x80z", "a\\x80z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printable(c.input), c.shown);
    }
}

TEST(PrintableTest, ShowsOnlyTheStartOfLongInputWithItsLength) {
    EXPECT_EQ(printable(std::string(2000, 'a')), std::string(1024, 'a') + "\u2026 (2000 bytes in all)");
    // Six bytes at a limit of six are not cut; the note appears only beyond the limit.
    EXPECT_EQ(printable("abcdef", 6), "abcdef");
    // The cut falls before a character it would split ("\xc3\xbc" is two bytes).
    EXPECT_EQ(printable("ab\xc3\xbc" "cd", 3), "ab\u2026 (6 bytes in all)");
    // The length note stands outside the quotes.
    EXPECT_EQ(Tools::quotedInput("0123456789", 4), "\"0123\u2026\" (10 bytes in all)");
    EXPECT_EQ(Tools::quotedInput("id\x1b"), "\"id\\x1b\"");
}

} // namespace
