// The profile's unit lists and conversions: the wheel columns of each row, the stored height texts
// of both wheels, the rows of a stored height in either system, the weight rows of the other
// unit (every weight of both lists surviving a trip there and back), and texts that are no
// numbers selecting nothing.

#include "Vitalune/Models/User/ProfileUnits.hpp"

#include "Vitalune/Models/User/VitaluneUser.hpp"

#include "Foundation/DoubleText.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace profile_units_test {

// Process::launch() and terminate() bracket each test, so the tests on this fixture start from a
// newly launched process.
class ProfileUnitsTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

// This is a plain TEST without the fixture, so both text functions have to work when no process
// has been launched.
TEST(DoubleTextTest, WritesTheShortestRoundTripTextWithAFractionAndReadsOnlyWholeNumbers) {
    EXPECT_EQ(Foundation::doubleDescription(3), "3.0");
    EXPECT_EQ(Foundation::doubleDescription(5.5), "5.5");
    // This value is 140 lb in kilograms and needs 17 significant digits. With fewer, the text
    // would read back as a neighbouring double.
    EXPECT_EQ(Foundation::doubleDescription(63.502931800000006), "63.502931800000006");
    EXPECT_EQ(Foundation::doubleFromText("5.583333333333333"), 5.583333333333333);
    EXPECT_EQ(Foundation::doubleFromText("-2"), -2.0);
    // The whole text has to be a finite number. Blanks on either side, a trailing letter or a lone
    // sign reject it, and so do the words for infinity and NaN. "1e999" overflows a double and is
    // rejected as well, instead of becoming infinity.
    for (const char* text : {"", " 5", "5 ", "abc", "inf", "nan", "5x", "-", "+", "1e999"})
        EXPECT_FALSE(Foundation::doubleFromText(text)) << '"' << text << '"';
}

TEST_F(ProfileUnitsTest, EachRowListsItsColumns) {
    const auto age = pickerItems(ProfileItemType::age, std::nullopt);
    ASSERT_EQ(age.size(), 1u);
    EXPECT_EQ(age[0].size(), 113u);
    EXPECT_EQ(age[0].front(), "13");
    // The list starts at 13 and rises by one, so index 17 holds 13 + 17 = 30, and 13 to 125 makes
    // 113 rows.
    EXPECT_EQ(age[0][17], "30");
    EXPECT_EQ(age[0].back(), "125");
    const auto pounds = pickerItems(ProfileItemType::weight, UnitSystem::imperial);
    ASSERT_EQ(pounds.size(), 2u);
    EXPECT_EQ(pounds[0].size(), 451u);
    // Row 90 being 140 puts the first row at 50 lb, and 451 rows then end at 500 lb.
    EXPECT_EQ(pounds[0][90], "140");
    EXPECT_EQ(pounds[1], std::vector<std::string>{"lb"});
    const auto kilograms = pickerItems(ProfileItemType::weight, UnitSystem::metric);
    EXPECT_EQ(kilograms[0].size(), 205u);
    EXPECT_EQ(kilograms[0].front(), "23");
    EXPECT_EQ(kilograms[0].back(), "227");
    const auto feet = pickerItems(ProfileItemType::height, UnitSystem::imperial);
    // Height columns alternate value and unit: feet, "ft", inches, "in". The indexes 0 and 2 used
    // below are the value wheels, 1 and 3 the fixed unit labels.
    ASSERT_EQ(feet.size(), 4u);
    EXPECT_EQ(feet[0].front(), "3");
    EXPECT_EQ(feet[0].back(), "10");
    EXPECT_EQ(feet[2].size(), 12u);
    EXPECT_EQ(feet[1], std::vector<std::string>{"ft"});
    EXPECT_EQ(feet[3], std::vector<std::string>{"in"});
    const auto metres = pickerItems(ProfileItemType::height, UnitSystem::metric);
    EXPECT_EQ(metres[0], (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(metres[2].size(), 100u);
    EXPECT_EQ(metres[3], std::vector<std::string>{"cm"});
    // Rows without a wheel give one column with no entries, not an empty list of columns, so code
    // that reads column 0 still finds one. Weight and height give the same when no unit system is
    // passed.
    for (const auto type : {ProfileItemType::header, ProfileItemType::metrics}) {
        EXPECT_EQ(pickerItems(type, UnitSystem::metric), ProfilePickerItems{{}});
    }
    EXPECT_EQ(pickerItems(ProfileItemType::weight, std::nullopt), ProfilePickerItems{{}});
    EXPECT_EQ(pickerItems(ProfileItemType::height, std::nullopt), ProfilePickerItems{{}});
}

TEST_F(ProfileUnitsTest, WheelTextsGiveTheStoredHeightInFeet) {
    // Plain strings choose the overload for feet and inches: 5 + 7 / 12 = 5.583333333333333.
    EXPECT_EQ(profileHeightText(std::string("5"), std::string("7")), "5.583333333333333");
    EXPECT_EQ(profileHeightText(std::string("5"), std::string("6")), "5.5");
    EXPECT_EQ(profileHeightText(std::string("5"), std::string("1")), "5.083333333333333");
    EXPECT_EQ(profileHeightText(std::string("3"), std::string("0")), "3.0");
    // Optionals choose the overload for metres and centimetres, yet the result is still in feet: 1
    // m 75 cm is 175 cm, and 175 / 30.48 = 5.741469816272965.
    EXPECT_EQ(profileHeightText(std::optional<std::string>("1"), std::optional<std::string>("75")),
              "5.741469816272965");
    EXPECT_EQ(profileHeightText(std::optional<std::string>("1"), std::optional<std::string>("0")),
              "3.280839895013123");
    // 1 m 5 cm is 105 cm.
    EXPECT_EQ(profileHeightText(std::optional<std::string>("1"), std::optional<std::string>("5")),
              "3.4448818897637796");
    EXPECT_FALSE(profileHeightText(std::string("x"), std::string("7")));
    EXPECT_FALSE(profileHeightText(std::nullopt, std::optional<std::string>("5")));
}

TEST_F(ProfileUnitsTest, AStoredHeightSelectsTheRowsOfEitherSystem) {
    struct Case {
        const char* name;
        std::optional<std::string> feet;
        UnitSystem system;
        // Holds the expected texts of the major and minor wheel; nullopt means that no selection
        // may come back.
        std::optional<std::pair<std::string, std::string>> rows;
    };
    // Inches are cut down and centimetres rounded: 5.741469816272965 ft leaves 0.7415 * 12 = 8.9
    // and shows 8 in, while 5.5 ft is 167.64 cm and shows 1 m 68. Finite heights past the end of a
    // list stop at the last rows. Below the first foot row only the feet are raised, so 0.5 ft
    // keeps its 6 in, but in metric it becomes a full 100 cm.
    const Case cases[] = {
        {"5 ft 7 in to metric", "5.583333333333333", UnitSystem::metric, {{"1", "70"}}},
        {"175 cm to imperial", "5.741469816272965", UnitSystem::imperial, {{"5", "8"}}},
        {"5.5 ft to imperial", "5.5", UnitSystem::imperial, {{"5", "6"}}},
        {"5.5 ft to metric", "5.5", UnitSystem::metric, {{"1", "68"}}},
        {"100 cm to imperial", "3.280839895013123", UnitSystem::imperial, {{"3", "3"}}},
        {"100 cm to metric", "3.280839895013123", UnitSystem::metric, {{"1", "0"}}},
        {"10 ft 11 in to metric: the last rows",
         "10.916666666666666",
         UnitSystem::metric,
         {{"2", "99"}}},
        {"12 ft to imperial: the last rows", "12", UnitSystem::imperial, {{"10", "11"}}},
        {"1e300 ft to imperial: the last rows", "1e300", UnitSystem::imperial, {{"10", "11"}}},
        {"1e12 ft to imperial: the last rows", "1e12", UnitSystem::imperial, {{"10", "11"}}},
        {"1e300 ft to metric: the last rows", "1e300", UnitSystem::metric, {{"2", "99"}}},
        {"-1e300 ft to imperial: the first rows", "-1e300", UnitSystem::imperial, {{"3", "0"}}},
        {"-1e12 ft to imperial: the first rows", "-1e12", UnitSystem::imperial, {{"3", "0"}}},
        {"0.5 ft to metric: at least 100 cm", "0.5", UnitSystem::metric, {{"1", "0"}}},
        {"0.5 ft to imperial: the first feet", "0.5", UnitSystem::imperial, {{"3", "6"}}},
        {"no text", std::nullopt, UnitSystem::metric, std::nullopt},
        {"empty", "", UnitSystem::metric, std::nullopt},
        {"abc", "abc", UnitSystem::imperial, std::nullopt},
        {"inf", "inf", UnitSystem::metric, std::nullopt},
        {"inf", "inf", UnitSystem::imperial, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto selection = heightSelection(c.feet, c.system);
        // A mismatch ends the test here, because the lines below dereference both optionals.
        ASSERT_EQ(selection.has_value(), c.rows.has_value());
        if (!selection) continue;
        EXPECT_EQ(selection->major.text, c.rows->first);
        EXPECT_EQ(selection->minor.text, c.rows->second);
    }
    EXPECT_EQ(heightSelection(2, 6, UnitSystem::imperial).major.text, "3");
    // A selection carries the row index beside its text. Feet start at 3, so "5" is index 2;
    // inches start at 0, so "7" is index 7.
    EXPECT_EQ(heightSelection(5, 7, UnitSystem::imperial), (HeightSelection{{2, "5"}, {7, "7"}}));
    EXPECT_EQ(feetAndInches("5.741469816272965"), (std::pair{5, 8}));
}

TEST_F(ProfileUnitsTest, AWeightSelectsTheFirstRowOfTheOtherUnitNotBelowIt) {
    struct Case {
        const char* name;
        double value;
        bool isKilograms;
        std::optional<std::string> row;
        // The converted weight before it is fitted to a row. It is not compared when no row is
        // expected.
        double converted;
    };
    // The fraction is dropped and the first row not below the remainder is taken: 80 kg is 176.37
    // lb and gives 176, 50 lb is 22.68 kg and gives 23, the lowest kilogram row. Unlike a height,
    // a weight above the list selects nothing: 250 kg is about 551 lb, and the pounds end at 500.
    const Case cases[] = {
        {"140 lb", 140, false, "63", 63.502931800000006},
        {"80 kg", 80, true, "176", 176.36980974790205},
        {"150 lb", 150, false, "68", 68.0388555},
        {"68 kg", 68, true, "149", 149.91433828571675},
        {"23 kg", 23, true, "50", 50.70632030252184},
        {"50 lb", 50, false, "23", 22.6796185},
        {"20 kg", 20, true, "50", 44.09245243697552},
        {"250 kg", 250, true, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto selection = weightSelection(c.value, c.isKilograms);
        ASSERT_EQ(selection.has_value(), c.row.has_value());
        if (!selection) continue;
        EXPECT_EQ(selection->row.text, *c.row);
        EXPECT_DOUBLE_EQ(selection->value, c.converted);
    }
    // An absent or non-finite weight has no row; infinity must not pass for a very heavy weight.
    EXPECT_FALSE(weightSelection(std::nullopt, true));
    EXPECT_FALSE(weightSelection(std::numeric_limits<double>::infinity(), false));
    EXPECT_FALSE(weightSelection(std::numeric_limits<double>::quiet_NaN(), true));
}

TEST_F(ProfileUnitsTest, EveryWeightOfBothListsComesBackToItsOwnRow) {
    for (const bool inPounds : {true, false}) {
        for (const int weight : weightValues(inPounds)) {
            SCOPED_TRACE(std::to_string(weight) + (inPounds ? " lb" : " kg"));
            // The second argument says whether the value is in kilograms, hence the negation on
            // the way there and plain inPounds on the way back.
            const auto there = weightSelection(weight, !inPounds);
            if (!there) continue; // above the other list
            // The trip back starts from the unrounded value, not from the row shown. 140 lb shows
            // 63 kg, and 63 kg would return as 138 lb, while 63.502931800000006 kg returns as 140.
            const auto back = weightSelection(there->value, inPounds);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->row.text, std::to_string(weight));
        }
    }
    // 150 lb → 68.0388555 kg → 149.99999999999997 lb shows 150 again.
    const auto kilograms = weightSelection(150, false);
    ASSERT_TRUE(kilograms);
    // Cutting the fraction alone would give 149 here, so a value a rounding error below a whole
    // number has to count as that number. A real fraction such as 149.914 still gives 149.
    EXPECT_EQ(weightSelection(kilograms->value, true)->row.text, "150");
}

TEST_F(ProfileUnitsTest, TheStoredWeightIsPoundsInEitherSystem) {
    // A metric text is read as kilograms and stored as the unrounded pounds, 68 / 0.45359237. An
    // imperial text is fitted to the pound list and stored as the text of its row, so 150.9
    // becomes "150" and 20 becomes "50".
    EXPECT_EQ(profileWeightText("68", UnitSystem::metric), "149.91433828571675");
    EXPECT_EQ(profileWeightText("49.7", UnitSystem::imperial), "50");
    EXPECT_EQ(profileWeightText("150.9", UnitSystem::imperial), "150");
    EXPECT_EQ(profileWeightText("20", UnitSystem::imperial), "50");
    EXPECT_EQ(profileWeightText("149.99999999999997", UnitSystem::imperial), "150");
    // Above the last pound row there is nothing to store, the same result as for a text that is no
    // number.
    EXPECT_FALSE(profileWeightText("600", UnitSystem::imperial));
    EXPECT_FALSE(profileWeightText("abc", UnitSystem::metric));
    EXPECT_FALSE(profileWeightText(std::nullopt, UnitSystem::imperial));
}

} // namespace profile_units_test

namespace profile_units_test {

// These rows don't depend on the unit system: gender is asked for without one, race with metric.
TEST_F(ProfileUnitsTest, TheGenderAndRaceRowsListTheLocalisedTitlesInCaseOrder) {
    EXPECT_EQ(pickerItems(ProfileItemType::gender, std::nullopt),
              (ProfilePickerItems{{"Female", "Male"}}));
    const auto races = pickerItems(ProfileItemType::race, UnitSystem::metric);
    ASSERT_EQ(races.size(), 1u);
    ASSERT_EQ(races[0].size(), 7u);
    EXPECT_EQ(races[0].front(), "Black");
    // Compared with title() instead of a literal, so this checks that Race::other comes last,
    // whatever its wording.
    EXPECT_EQ(races[0].back(), title(Race::other));
    EXPECT_EQ(title(ProfileItemType::weight), "My weight is");
    EXPECT_EQ(title(ProfileItemType::gender), "I identify as");
    EXPECT_FALSE(title(ProfileItemType::header));
    EXPECT_FALSE(title(ProfileItemType::metrics));
}

TEST_F(ProfileUnitsTest, WithoutAStoredUnitSystemTheLanguageDecides) {
    struct Case {
        const char* locale;
        std::optional<UnitSystem> stored;
        UnitSystem expected;
    };
    // A stored system wins over the locale in both directions: de_DE with imperial stored stays
    // imperial, and en_US with metric stored stays metric.
    const Case cases[] = {{"en_US", std::nullopt, UnitSystem::imperial},
                          {"", std::nullopt, UnitSystem::imperial},
                          {"de_DE", std::nullopt, UnitSystem::metric},
                          {"fr_FR", std::nullopt, UnitSystem::metric},
                          {"de_DE", UnitSystem::imperial, UnitSystem::imperial},
                          {"en_US", UnitSystem::metric, UnitSystem::metric}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale has to be set before effectiveUnitSystem() runs, as a user without a stored
        // system is judged by the current one.
        Foundation::Locale::setCurrent(Foundation::Locale(c.locale));
        VitaluneUser user;
        user.unitSystem = c.stored;
        EXPECT_EQ(effectiveUnitSystem(user), c.expected);
    }
}

} // namespace profile_units_test
