/*
 * Checks the optimal heart risk computed from a user's sex, age and race against fixed figures,
 * then the cases where one of these is absent. Without a user, a sex or an age there is no
 * estimate, while an absent race still gives one.
 */
#include "Vitalune/Models/HeartRisk/HeartRiskEstimate.hpp"

#include <gtest/gtest.h>

namespace {

// Sets only the three inputs under test and leaves the user's other fields at their defaults.
VitaluneUser profile(std::optional<Gender> gender, std::optional<std::int64_t> age,
                     std::optional<Race> race) {
    VitaluneUser user;
    user.gender = gender;
    user.age = age;
    user.race = race;
    return user;
}

TEST(HeartRiskEstimateTest, OptimalRiskBySexRaceAndAge) {
    struct Case {
        Gender gender;
        Race race;
        double at45, at55, at65;
    };
    const Case cases[] = {
        {Gender::female, Race::white, 0.0766, 0.3591, 1.7449},
        {Gender::female, Race::black, 0.0457, 0.3629, 2.0219},
        {Gender::male, Race::white, 0.2202, 0.9927, 3.4453},
        {Gender::male, Race::black, 1.5674, 2.5595, 3.8409},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.race)) + (c.gender == Gender::male ? " man" : " woman"));
        // The first pair is written out to fix the element type for the two braced ones after it.
        for (const auto& [age, expected] : {std::pair{45, c.at45}, {55, c.at55}, {65, c.at65}}) {
            const auto risk = estimateOptimalHeartRisk(profile(c.gender, age, c.race));
            ASSERT_TRUE(risk.has_value());
            // The table has four decimals, so the tolerance is half a unit of the last one.
            EXPECT_NEAR(*risk, expected, 5e-5) << age;
        }
    }
}

TEST(HeartRiskEstimateTest, MissingSexOrAgeGivesNothingAndMissingRaceIsWhite) {
    EXPECT_EQ(estimateOptimalHeartRisk(std::nullopt), std::nullopt);
    EXPECT_EQ(estimateOptimalHeartRisk(profile(std::nullopt, 50, Race::white)), std::nullopt);
    EXPECT_EQ(estimateOptimalHeartRisk(profile(Gender::male, std::nullopt, Race::white)), std::nullopt);
    const auto white = estimateOptimalHeartRisk(profile(Gender::male, 50, Race::white));
    EXPECT_EQ(estimateOptimalHeartRisk(profile(Gender::male, 50, std::nullopt)), white);
    // Hispanic is expected to give exactly the figure for white, as an absent race does.
    EXPECT_EQ(estimateOptimalHeartRisk(profile(Gender::male, 50, Race::hispanic)), white);
}

} // namespace
