// The blood-pressure category of a reading: the higher of the categories of its two values, with
// the word, colour and scale step of each category.

#include "Vitalune/Models/Storage/BloodPressureMeasurement+Category.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using C = BloodPressureCategory;

TEST(BloodPressureCategoryTest, ReadingTakesTheHigherCategoryOfItsTwoValues) {
    struct Case {
        int systolic;
        int diastolic;
        C expected;
    };
    // Low needs both values at or under their limits, 90 and 60, so 91/60 and 90/61 are already
    // optimal. Above that, either value is enough: normal starts at 120 or 80, high normal at 130
    // or 85, hypertension at 140 or 90. For 118/86, the systolic value alone is optimal and the
    // diastolic one high normal, so the reading is high normal. The rows sit on both sides of each
    // limit.
    const Case cases[] = {
        {90, 60, C::low},
        {85, 55, C::low},
        {91, 60, C::optimal},
        {90, 61, C::optimal},
        {119, 79, C::optimal},
        {100, 55, C::optimal},
        {85, 65, C::optimal},
        {100, 70, C::optimal},
        {120, 79, C::normal},
        {119, 80, C::normal},
        {129, 84, C::normal},
        {85, 82, C::normal},
        {130, 84, C::highNormal},
        {129, 85, C::highNormal},
        {130, 85, C::highNormal},
        {130, 70, C::highNormal},
        {139, 89, C::highNormal},
        {135, 82, C::highNormal},
        {118, 86, C::highNormal},
        {139, 90, C::hypertension},
        {139, 95, C::hypertension},
        {140, 89, C::hypertension},
        {140, 84, C::hypertension},
        {140, 70, C::hypertension},
        {140, 90, C::hypertension},
        {110, 90, C::hypertension},
        {145, 82, C::hypertension},
        {150, 82, C::hypertension},
        {125, 95, C::hypertension},
        {135, 95, C::hypertension},
        {150, 50, C::hypertension},
        {80, 100, C::hypertension},
        {60, 95, C::hypertension},
        {100, 95, C::hypertension},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.systolic) + "/" + std::to_string(c.diastolic));
        EXPECT_EQ(bloodPressureCategory(c.systolic, c.diastolic), c.expected);
    }
}

// There is no error result: zero and negative values fall into low, and one very high value
// decides the category even when the other is 0.
TEST(BloodPressureCategoryTest, EveryReadingHasACategoryEvenOutsideHumanValues) {
    EXPECT_EQ(bloodPressureCategory(0, 0), C::low);
    EXPECT_EQ(bloodPressureCategory(-20, -5), C::low);
    EXPECT_EQ(bloodPressureCategory(90, -1), C::low);
    EXPECT_EQ(bloodPressureCategory(400, 0), C::hypertension);
    EXPECT_EQ(bloodPressureCategory(0, 300), C::hypertension);
}

TEST(BloodPressureCategoryTest, EachCategoryHasItsWordColourAndScaleStep) {
    struct Case {
        C category;
        const char* key;
        const char* color;
        int step;
    };
    // Steps run against severity, from 1 for hypertension to 5 for low, so a larger step means a
    // lower category. The texts are look-up keys and colour names, which must match the resources
    // letter for letter.
    const Case cases[] = {
        {C::hypertension, "dashboard_hypertension", "secondary_red", 1},
        {C::highNormal, "dashboard_high_normal", "secondary_orange", 2},
        {C::normal, "dashboard_normal", "secondary_green", 3},
        {C::optimal, "dashboard_optimal", "secondary_mint", 4},
        {C::low, "dashboard_low", "primary_button_blue", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(textKey(c.category), c.key);
        EXPECT_EQ(colorName(c.category), c.color);
        EXPECT_EQ(scaleStep(c.category), c.step);
    }
}

} // namespace
