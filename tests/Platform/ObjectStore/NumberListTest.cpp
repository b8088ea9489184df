/*
 * Checks the comma-separated text form of a list of doubles in three steps: what the writer
 * produces, what the reader accepts, and that writing then reading gives the numbers back. Reading
 * does not fail on bad input, so the tests fix the value that takes a bad piece's place.
 */
#include "ObjectStore/NumberList.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace number_list_test {

using namespace ObjectStore;

namespace {

TEST(NumberListTest, WritesShortestTextsWithAPointForWholeNumbers) {
    struct Case {
        double number;
        const char* text;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Infinity keeps its sign while both NaNs give plain "nan". One third needs sixteen digits
    // before its text reads back as the same double.
    const Case cases[] = {
        {812, "812.0"},      {790.5, "790.5"},      {0, "0.0"},
        {-3, "-3.0"},        {0.1, "0.1"},          {1.0 / 3, "0.3333333333333333"},
        {1e21, "1e+21"},     {5e-324, "5e-324"},    {infinity, "inf"},
        {-infinity, "-inf"}, {std::nan(""), "nan"}, {-std::nan(""), "nan"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberText(c.number), c.text);
    }
    EXPECT_EQ(numberListText({812, 790.5, 805}), "812.0,790.5,805.0");
    EXPECT_EQ(numberListText({}), "");
}

TEST(NumberListTest, ReadsEveryPieceAndCountsUnreadablePiecesAsZero) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<double> numbers;
    };
    // A piece counts as a number when the whole of it parses. " 2.0" and "1.5x" therefore give 0
    // rather than 2 and 1.5, while "0x1p3" gives 1 * 2^3 = 8.
    const Case cases[] = {
        {"empty text is the empty list", "", {}},
        {"three numbers", "812.0,790.5,805.0", {812, 790.5, 805}},
        {"two commas enclose a zero", "1.0,,2.0", {1, 0, 2}},
        {"blank after a comma", "1.0, 2.0", {1, 0}},
        {"trailing blank", "1.0 ,2.0", {0, 2}},
        {"letters", "abc,3", {0, 3}},
        {"a number then letters", "1.5x,2", {0, 2}},
        {"a comma at the end", "1.5,", {1.5, 0}},
        {"beyond a double's range", "1e400,1", {std::numeric_limits<double>::infinity(), 1}},
        {"lone comma", ",", {0, 0}},
        {"sign, exponent and hexadecimal", "+1,2e3,0x1p3", {1, 2000, 8}},
        {"infinity",
         "inf,-inf",
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseNumberList(c.text), c.numbers);
    }
    // NaN is unequal to itself, so a table row compared with EXPECT_EQ could not hold this case.
    const auto withNaN = parseNumberList("nan,1");
    ASSERT_EQ(withNaN.size(), 2u);
    EXPECT_TRUE(std::isnan(withNaN[0]));
}

TEST(NumberListTest, EveryWrittenTextReadsBackExactly) {
    const std::vector<double> numbers = {0.1, 1.0 / 3, -2.5e-300, 1.7976931348623157e308,
                                         812, 1e16,    -0.0};
    EXPECT_EQ(parseNumberList(numberListText(numbers)), numbers);
}

} // namespace

} // namespace number_list_test
