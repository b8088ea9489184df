#include "Foundation/JSONNesting.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Brackets count only outside texts, where an escaped quote does not end the text and an escaped
// backslash does.
TEST(JSONNestingTest, CountsBracketsOutsideTextsOnly) {
    struct Case {
        const char* name;
        std::string text;
        bool within; // at a limit of 2
    };
    const Case cases[] = {
        {"two levels", R"({"a": [1]})", true},
        {"three levels", R"({"a": [[1]]})", false},
        {"side by side", R"([[1], [2], {"b": 3}])", true},
        {"brackets in a text", R"(["[[[{{{"])", true},
        {"an escaped quote keeps the text open", R"(["\"[[[", 1])", true},
        {"an escaped backslash ends the text", R"(["\\", [[1]]])", false},
        {"closing brackets first", R"(]]][[1]])", true},
        {"no brackets", R"("text")", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Foundation::isJSONNestingWithin(c.text, 2), c.within);
    }
}

} // namespace
