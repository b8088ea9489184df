/*
 * Covers the text helpers: whole-text predicates, regular expression search and replacement, and
 * counting, lower-casing and validating UTF-8 text. Input is UTF-8, while match ranges count
 * UTF-16 units, so many samples mix accents and emoji to expose offsets taken in the wrong unit.
 * No process is launched, as these calls are tested without one.
 */
#include "Foundation/Characters.hpp"
#include "Foundation/NSPredicate.hpp"
#include "Foundation/NSRegularExpression.hpp"

#include <gtest/gtest.h>

using Foundation::characterCount;
using Foundation::NSPredicate;
using Foundation::NSRegularExpression;

namespace {
const std::string emailPattern = R"(^[\w-\.]+@([\w-]+\.)+[\w-]{2,4}$)";
} // namespace

TEST(NSPredicateTest, MatchesTheWholeTextInTheICUSyntax) {
    const NSPredicate email("SELF MATCHES %@", emailPattern);
    const struct {
        const char* text;
        bool matches;
    } cases[] = {
        {"first.last@mail.example.com", true},
        {"a-b@x-y.io", true},
        {"A.B@Example.io", true},
        {"\u00e9l\u00e8ve@\u00e9cole.fr", true}, // \w is Unicode-aware
        {"user@localhost", false},                // no dot in the domain
        {"user@example.museum", false},           // last part longer than four
        {"us er@example.com", false},
        {" user@example.com", false},
        {"user+tag@example.com", false}, // "+" is not in the set
        {"user@example.c", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(email.evaluate(c.text), c.matches) << c.text;

    // Whole match, not a search: a pattern without anchors must cover everything.
    EXPECT_TRUE(NSPredicate("SELF MATCHES %@", "ab+").evaluate("abbb"));
    EXPECT_FALSE(NSPredicate("SELF MATCHES %@", "ab+").evaluate("xabbb"));
    // A pattern that does not compile matches nothing; another format is refused.
    EXPECT_FALSE(NSPredicate("SELF MATCHES %@", "(").evaluate("("));
    // The format is checked in the constructor, before any text is evaluated.
    EXPECT_THROW(NSPredicate("SELF CONTAINS %@", "a"), std::invalid_argument);
}

TEST(NSRegularExpressionTest, FindsEveryMatchInUTF16Units) {
    const NSRegularExpression brackets("<[^<>]*>");
    const std::string text = "\U0001F600 Have an account? <Sign in> or <help>";
    const auto found = brackets.matches(text);
    // An assertion that stops the test, because the lines below index into the result.
    ASSERT_EQ(found.size(), 2U);
    // The emoji is two UTF-16 units.
    EXPECT_EQ(found[0].range().location, 20U); // 2 + 18
    EXPECT_EQ(found[0].range().length, 9U);
    EXPECT_EQ(Foundation::substring(text, found[0].range()), "<Sign in>");
    EXPECT_EQ(Foundation::substring(text, found[1].range()), "<help>");
    EXPECT_EQ(brackets.numberOfMatches("no links"), 0U);

    const NSRegularExpression groups("(a)|(b)");
    const auto second = groups.matches("b");
    ASSERT_EQ(second.size(), 1U);
    // Range 0 is the whole match and each group adds one, whether or not it took part. Here the
    // second alternative matched, so group 1 reports notFound and group 2 keeps its own index.
    ASSERT_EQ(second[0].numberOfRanges(), 3U);
    EXPECT_EQ(second[0].range(1).location, Foundation::NSTextCheckingResult::notFound);
    EXPECT_EQ(second[0].range(2), (Foundation::NSTextCheckingResult::Range{0, 1}));
}

TEST(NSRegularExpressionTest, ReplacesEveryMatchLiterally) {
    struct Case { const char* pattern; const char* text; const char* with; const char* result; };
    // The replacement is inserted as it stands, so "$0" is not expanded to the matched digit. That
    // row puts digits next to two-byte and four-byte characters, where an offset in the wrong unit
    // would cut one apart. Its literal is split because a hex escape would otherwise swallow the
    // digit that follows it.
    const Case cases[] = {{"\\s+$", "  word \n\t", "", "  word"},
                          {"[\\s\\n]+", "one\n\n two", " ", "one two"},
                          {"\\d", "a1\xC3\xA9" "2\xF0\x9F\x98\x80" "3", "$0", "a$0\xC3\xA9$0\xF0\x9F\x98\x80$0"},
                          {"x", "none", "y", "none"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Foundation::NSRegularExpression(c.pattern).replacingMatches(c.text, c.with), c.result);
    }
}

TEST(NSRegularExpressionTest, APatternThatDoesNotCompileThrowsWithADescription) {
    try {
        NSRegularExpression broken("[a-");
        // Reached when the constructor does not throw, which makes a silent success a failure.
        FAIL() << "compiled";
    } catch (const NSRegularExpression::Error& error) {
        // The message has to contain the offending pattern, so that a log shows which one failed.
        EXPECT_NE(std::string(error.what()).find("[a-"), std::string::npos);
    }
}

TEST(CharactersTest, CountsAndLowerCasesCharactersAsTheUserSeesThem) {
    const struct {
        const char* text;
        // Counts characters as seen, not code points or bytes: the joined family is five code
        // points, three people and two joiners, and counts as 1.
        std::size_t count;
    } cases[] = {
        {"", 0},
        {"abcdefg", 7},
        {"abcdefg\U0001F600", 8},                 // an emoji is one
        {"\U0001F44D\U0001F3FD", 1},              // with a skin-tone modifier
        {"\U0001F1E9\U0001F1EA", 1},              // a flag
        {"e\u0301", 1},                           // a combining accent
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1}, // a joined family
        {"caf\u00e9", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(characterCount(c.text), c.count) << c.text;
    // Lower-casing goes beyond ASCII, as the accented capital shows.
    EXPECT_EQ(Foundation::lowercased("A.B@Example.IO \u00c9COLE"), "a.b@example.io \u00e9cole");
    EXPECT_TRUE(Foundation::isValidUTF8("token \u00e9\U0001F600"));
    EXPECT_FALSE(Foundation::isValidUTF8("\xff\xfe"));
    // E2 opens a three-byte sequence and only one continuation byte follows it.
    EXPECT_FALSE(Foundation::isValidUTF8("ab\xe2\x82")); // cut short
}
