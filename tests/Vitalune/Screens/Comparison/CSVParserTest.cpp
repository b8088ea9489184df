// Reading comparison tables: cells, rows sorted by age, summing an age range, the 15 bars, and a
// table that is missing or damaged.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/CSVParser.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Entry = CSVParser::Entry;
using Entries = std::vector<Entry>;

// Blanks and a carriage return around the number are dropped and one sign is accepted. Whatever
// else is in the cell makes the whole cell 0: "1.5" does not become 1, and a number too large for
// 64 bits gives 0 rather than the limit.
TEST(CSVParserTest, CellsAreSignedWholeNumbersOrZero) {
    const struct {
        const char* cell;
        std::int64_t value;
    } cases[] = {{" 12 ", 12},   {"+5", 5},    {"-3", -3},   {"1.5", 0},
                 {"ab", 0},      {"", 0},      {"1 2", 0},   {"+-5", 0},
                 {"12\r", 12},   {"99999999999999999999", 0}, {"9223372036854775807", INT64_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(CSVParser::cellValue(c.cell), c.value);
    }
}

TEST(CSVParserTest, SumsAnAgeRangeAndKeepsOneRowAsStored) {
    // The header's first cell is a label and the rest are column numbers; a row's first cell is
    // its age. The rows are given as 31, 30 so that the sort shows.
    const auto table = CSVParser::parsing("age,10,20,30,40\n31,3,0,1,0\n30,1,0,4,2");
    ASSERT_EQ(table.csvData.size(), 2u);
    EXPECT_EQ(table.csvData[0].row, 30) << "rows sorted by age";
    // Summing two rows drops a column whose total is 0: column 20 has 0 + 0 and disappears, while
    // column 30 gives 1 + 4 = 5.
    EXPECT_EQ(table.rows({30, 31}), (Entries{{10, 4}, {30, 5}, {40, 2}}));
    EXPECT_EQ(table.distribution({30, 31}), (Entries{{10, 4}, {30, 5}, {40, 2}}));
    // With a single matching row nothing is summed, so its zero at column 20 stays. The open range
    // from 31 below also matches just one row and keeps its zeros.
    EXPECT_EQ(table.rows({30, 30}), (Entries{{10, 1}, {20, 0}, {30, 4}, {40, 2}}));
    EXPECT_EQ(table.distribution({30, 30}), (Entries{{10, 1}, {20, 0}, {30, 4}, {40, 2}}));
    EXPECT_EQ(table.rows({31, std::nullopt}), (Entries{{10, 3}, {20, 0}, {30, 1}, {40, 0}}))
        << "no upper bound";
    EXPECT_TRUE(table.rows({40, 50}).empty());
}

TEST(CSVParserTest, DamagedCellsCountZeroAndShortRowsCutTheSum) {
    // Row 20 holds a padded number, a word and a fraction, which read as 4, 0 and 0. Row 21 has no
    // third cell, so the two-row sum ends after column 2: 4 + 1 = 5 and 0 + 1 = 1.
    const auto table = CSVParser::parsing("age,1,2,3\r\n20, 4 ,x,2.5\r\n21,1,1\r\n");
    EXPECT_EQ(table.rows({20, 20}), (Entries{{1, 4}, {2, 0}, {3, 0}}));
    EXPECT_EQ(table.rows({20, 21}), (Entries{{1, 5}, {2, 1}})) << "as long as the shortest row";
    ASSERT_EQ(table.csvData.size(), 3u) << "the final line feed gives an empty row";
    // The empty row gets age 0 and therefore sorts to the front, where a range starting at 0 picks
    // it up.
    EXPECT_EQ(table.csvData.front(), (CSVParser::Row{0, {}}));
    EXPECT_TRUE(table.rows({0, 21}).empty()) << "summed with the empty row nothing is left";
}

TEST(CSVParserTest, GathersTheColumnsIntoFifteenBars) {
    const auto tableOf = [](int columns) {
        std::string header = "age";
        std::string row = "30";
        for (int c = 1; c <= columns; ++c) {
            header += "," + std::to_string(c * 10);
            row += ",1";
        }
        return CSVParser::parsing(header + "\n" + row);
    };
    // 31 columns over 15 bars is 2 apiece with 1 left over. The first bar takes columns 10, 20 and
    // 30, and a bar is labelled with its last column, hence {30, 3}; the next covers 40 and 50.
    const auto thirtyOne = tableOf(31).distribution({30, 30});
    ASSERT_EQ(thirtyOne.size(), 15u);
    EXPECT_EQ(thirtyOne.front(), (Entry{30, 3})) << "the first bar takes the one column over";
    EXPECT_EQ(thirtyOne[1], (Entry{50, 2}));
    EXPECT_EQ(thirtyOne.back(), (Entry{310, 2}));
    EXPECT_EQ(tableOf(15).distribution({30, 30}).size(), 15u);
    // Fewer columns than bars are left ungrouped, so seven columns stay seven entries.
    EXPECT_EQ(tableOf(7).distribution({30, 30}), tableOf(7).rows({30, 30}));
    // Column and count must both be 0 for a bar to go; {20, 0} survived in the age-range test
    // above.
    EXPECT_EQ(CSVParser::parsing("age,0,5\n30,0,2").distribution({30, 30}), (Entries{{5, 2}}))
        << "a (0, 0) bar is dropped";
}

TEST(CSVParserTest, AMissingTableIsEmpty) {
    // The constructor looks a table up by name, so it runs between launch() and terminate().
    // parsing() works on text in hand, and the tests above call it without launching.
    Foundation::Process::launch();
    const CSVParser missing("ComparisonNothingAll");
    EXPECT_TRUE(missing.csvData.empty());
    EXPECT_TRUE(missing.distribution({25, 29}).empty());
    EXPECT_TRUE(CSVParser::parsing("age,10,20").distribution({13, std::nullopt}).empty())
        << "a header alone has no rows";
    Foundation::Process::terminate();
}

TEST(CSVParserTest, SumsStopAtTheSixtyFourBitLimits) {
    // Column 1 reaches the upper limit at 9223372036854775800 + 100 and stays there when row 22
    // adds 100 more; column 2 mirrors this at the lower limit. Column 3 adds up as usual: 5 + 6 +
    // 7 = 18.
    const auto table = CSVParser::parsing("age,1,2,3\n"
                                          "20,9223372036854775800,-9223372036854775800,5\n"
                                          "21,100,-100,6\n"
                                          "22,100,-100,7");
    EXPECT_EQ(table.rows({20, 22}), (Entries{{1, INT64_MAX}, {2, INT64_MIN}, {3, 18}}));
    const auto bars = CSVParser::parsing("age,1,2\n30,9223372036854775807,9\n").distribution({30, 30});
    EXPECT_EQ(bars, (Entries{{1, INT64_MAX}, {2, 9}}));
}

TEST(CSVParserTest, ARangeEndingBelowItsStartSelectsNothing) {
    const auto table = CSVParser::parsing("age,10,20\n30,1,2\n35,3,4");
    EXPECT_TRUE(table.rows({35, 30}).empty());
    EXPECT_TRUE(table.distribution({35, 30}).empty());
}

TEST(CSVParserTest, TheShippedTablesCoverEveryAgeWithFifteenBars) {
    Foundation::Process::launch();
    for (const char* name :
         {"ComparisonPulseAll", "ComparisonStressAll", "ComparisonEnergyAll",
          "ComparisonTensionAll", "ComparisonScoreAll", "ComparisonHRVAll", "ComparisonPulseMale",
          "ComparisonStressMale", "ComparisonEnergyMale", "ComparisonTensionMale",
          "ComparisonScoreMale", "ComparisonHRVMale", "ComparisonPulseFemale",
          "ComparisonStressFemale", "ComparisonEnergyFemale", "ComparisonTensionFemale",
          "ComparisonScoreFemale", "ComparisonHRVFemale"}) {
        SCOPED_TRACE(name);
        const CSVParser table(name);
        // Ages 13 to 100 inclusive make 88 rows. The ASSERT also guards the calls to front()
        // below, which need a row.
        ASSERT_EQ(table.csvData.size(), 88u) << "ages 13 to 100";
        // Every column's sum over all ages fits in 64 bits with room to spare, and no count is
        // negative.
        std::vector<__int128> sums(table.csvData.front().data.size(), 0);
        for (const auto& row : table.csvData) {
            // Equal lengths matter because a sum is cut to its shortest row, so one short row
            // would lose columns for every range containing it.
            ASSERT_EQ(row.data.size(), sums.size()) << "row " << row.row;
            for (std::size_t k = 0; k < sums.size(); ++k) {
                EXPECT_GE(row.data[k].value, 0);
                sums[k] += row.data[k].value;
            }
        }
        // The sums are kept in 128 bits so that the test's own additions cannot overflow before
        // they are compared. INT64_MAX / 1024 is 2^53 - 1.
        for (const auto sum : sums) EXPECT_LT(sum, static_cast<__int128>(INT64_MAX) / 1024);
        for (std::size_t k = 1; k < table.csvData.front().data.size(); ++k)
            EXPECT_LT(table.csvData.front().data[k - 1].column, table.csvData.front().data[k].column)
                << "columns ascending";
        EXPECT_EQ(table.csvData.front().row, 13);
        EXPECT_EQ(table.csvData.back().row, 100);
        const auto bars = table.distribution({25, 29});
        EXPECT_EQ(bars.size(), 15u);
        for (std::size_t k = 1; k < bars.size(); ++k) EXPECT_LT(bars[k - 1].column, bars[k].column);
    }
    Foundation::Process::terminate();
}

} // namespace
