/*
 * Pins the heart-risk calculation to known numbers and checks the rules around it. Inputs pass
 * through the calculation as a person made of gender, race, age and clinical values; gender and
 * race pick a column of coefficients, and the result holds the person's own risk, an optimal and a
 * worst reference risk, and a score. Further tests cover reuse of earlier results, extreme inputs,
 * and the conversion between races or smoker states and their stored or displayed forms. The title
 * test needs a launched process and a resource folder before it can look up any text.
 */
#include "Vitalune/Models/HeartRisk/VitaluneRisk+Algorithm.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace vitalune_risk_algorithm_test {

using namespace VitaluneRisk;

namespace {

using Clinic = UserParameters::ClinicData;

UserParameters person(Gender gender, Race race, int age, Clinic clinic) {
    return {gender, race, age, clinic};
}

// The first three numbers are total cholesterol, HDL cholesterol and systolic pressure. Several
// tests copy this value and change one field, so a new number here shifts their expected results
// too.
const Clinic reference55{213, 50, 120, false, SmokerStatus::never, false};

TEST(VitaluneRiskAlgorithmTest, ReproducesPublishedAndComputedFixtures) {
    struct Case {
        const char* name;
        UserParameters input;
        // The score is the user risk as a percentage of the worst risk, capped at 100. For the
        // white man of 55, 5.3844 / 88.9214 gives 6.0553; for the black woman of 75 with the high
        // values, 95.4808 / 80.3049 would be about 118.9 and becomes 100. The optimal risk sets no
        // lower bound: 4.5921 lies below 8.5701 and still yields 5.7183.
        double user, optimal, worst, score;
    };
    const Case cases[] = {
        {"white woman 55", person(Gender::female, Race::white, 55, reference55), 2.0522, 0.3591,
         74.9656, 2.7376},
        {"black woman 55", person(Gender::female, Race::black, 55, reference55), 3.0263, 0.3629,
         99.2552, 3.0490},
        {"white man 55", person(Gender::male, Race::white, 55, reference55), 5.3844, 0.9927, 88.9214,
         6.0553},
        {"black man 55", person(Gender::male, Race::black, 55, reference55), 6.0734, 2.5595, 74.7401,
         8.1261},
        {"treated smoking diabetic white man 60",
         person(Gender::male, Race::white, 60, {200, 40, 150, true, SmokerStatus::yes, true}),
         40.7052, 1.9016, 89.9170, 45.2697},
        {"black woman 75 above the worst profile",
         person(Gender::female, Race::black, 75, {320, 100, 200, true, SmokerStatus::yes, true}),
         95.4808, 8.5701, 80.3049, 100.0},
        {"black woman 75 below the optimal profile",
         person(Gender::female, Race::black, 75, {130, 20, 90, false, SmokerStatus::never, false}),
         4.5921, 8.5701, 80.3049, 5.7183},
        {"smoking black man 45",
         person(Gender::male, Race::black, 45, {213, 50, 120, false, SmokerStatus::yes, false}),
         6.3966, 1.5674, 56.7580, 11.2699},
        {"treated diabetic white woman 79",
         person(Gender::female, Race::white, 79, {213, 50, 120, true, SmokerStatus::never, true}),
         46.1911, 14.6748, 85.5126, 54.0168},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance per case keeps results remembered from the previous person out of this
        // one.
        Algorithm algorithm;
        const auto result = algorithm.calculate(c.input);
        // The expected figures carry four decimals, so the tolerance is half a unit of the last
        // one.
        EXPECT_NEAR(result.userRiskPercentage, c.user, 5e-5);
        EXPECT_NEAR(result.optimalRiskPercentage, c.optimal, 5e-5);
        EXPECT_NEAR(result.worstRiskPercentage, c.worst, 5e-5);
        EXPECT_NEAR(result.vitaluneRiskScore, c.score, 5e-5);
    }
}

TEST(VitaluneRiskAlgorithmTest, ChoosesTheAfricanAmericanColumnOnlyForBlackPeople) {
    struct Case {
        Gender gender;
        Race race;
        // Comparing the pointer to the chosen member tests the choice of column by itself,
        // whatever coefficients the chart holds.
        CoefficientsChart::ValuesKeyPath expected;
    };
    using V = CoefficientsChart::Values;
    const Case cases[] = {
        {Gender::female, Race::black, &V::femaleAfricanAmerican},
        {Gender::female, Race::southAsian, &V::femaleWhite},
        {Gender::male, Race::black, &V::maleAfricanAmerican},
        {Gender::male, Race::hispanic, &V::maleWhite},
        {Gender::male, Race::other, &V::maleWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.race)));
        EXPECT_EQ(CoefficientsChart::valuesKeyPath(c.gender, c.race), c.expected);
    }
}

TEST(VitaluneRiskAlgorithmTest, FormerSmokersCountAsNonSmokers) {
    Clinic former = reference55;
    former.smokerStatus = SmokerStatus::former;
    const CoefficientsChart chart;
    const auto coefficients = chart.coefficients(Gender::male, Race::white);
    // Exact equality is intended: both calls must feed identical terms into the formula, so not
    // even rounding may differ.
    EXPECT_EQ(Algorithm::riskPercentage(person(Gender::male, Race::white, 55, former), coefficients),
              Algorithm::riskPercentage(person(Gender::male, Race::white, 55, reference55),
                                        coefficients));
    // Confirms that the two inputs really differ, so the equal risks come from how the smoker
    // status is treated.
    EXPECT_NE(former, reference55);
}

TEST(VitaluneRiskAlgorithmTest, AgeBySystolicTermsApplyToWomenOnly) {
    // With just these two coefficients set, the sum is 0 for the man and the risk is (1 - 0.9^1) *
    // 100 = 10. For the woman the sum is ln 50 * ln 120, about 18.7, which drives the survival
    // term to 0 and the risk to 100.
    Coefficients c;
    c.baselineSurvival = 0.9;
    c.lnAgeXLnUntreatedSystolicBP = 1.0;
    const auto woman = person(Gender::female, Race::white, 50, reference55);
    const auto man = person(Gender::male, Race::white, 50, reference55);
    const double sum = std::log(50.0) * std::log(120.0);
    EXPECT_NEAR(Algorithm::riskPercentage(woman, c), (1 - std::pow(0.9, std::exp(sum))) * 100, 1e-9);
    EXPECT_NEAR(Algorithm::riskPercentage(man, c), (1 - 0.9) * 100, 1e-9);
}

TEST(VitaluneRiskAlgorithmTest, CacheServesEqualInputAndKeepsReferenceRisks) {
    Algorithm algorithm;
    const auto first = algorithm.calculate(person(Gender::female, Race::white, 55, reference55));
    // One calculation computes three risks: user, optimal and worst. The counter is how the test
    // sees whether a later call did new work.
    EXPECT_EQ(algorithm.computedRiskCount(), 3);

    EXPECT_EQ(algorithm.calculate(person(Gender::female, Race::white, 55, reference55)), first);
    EXPECT_EQ(algorithm.computedRiskCount(), 3);

    Clinic higher = reference55;
    higher.totalCholesterol = 240;
    const auto second = algorithm.calculate(person(Gender::female, Race::white, 55, higher));
    // Changing the cholesterol adds one computation, not three, because the reference risks do not
    // depend on the person's own clinical values.
    EXPECT_EQ(algorithm.computedRiskCount(), 4);
    EXPECT_NEAR(second.userRiskPercentage, 2.3261, 5e-5);
    EXPECT_NEAR(second.vitaluneRiskScore, 3.1028, 5e-5);
    EXPECT_EQ(second.optimalRiskPercentage, first.optimalRiskPercentage);
    EXPECT_EQ(second.worstRiskPercentage, first.worstRiskPercentage);

    // A change of race recomputes everything with the other column.
    const auto black = algorithm.calculate(person(Gender::female, Race::black, 55, higher));
    // Race selects the coefficients for all three risks, so the count rises by three, from 4 to 7.
    EXPECT_EQ(algorithm.computedRiskCount(), 7);
    EXPECT_NE(black.optimalRiskPercentage, first.optimalRiskPercentage);
}

TEST(VitaluneRiskAlgorithmTest, OutOfDomainInputsGiveAFiniteScore) {
    struct Case {
        const char* name;
        UserParameters input;
        double score;
    };
    // Zero or negative values reach logarithms, where ln 0 is -inf and the logarithm of a negative
    // number is NaN. The score must still come out as exactly 0.
    const Case cases[] = {
        {"age 0", person(Gender::male, Race::white, 0, reference55), 0.0},
        {"negative cholesterol",
         person(Gender::female, Race::white, 55, {-5, 50, 120, false, SmokerStatus::never, false}),
         0.0},
        {"zero HDL", person(Gender::male, Race::black, 55, {213, 0, 120, false, SmokerStatus::never, false}),
         0.0},
        // ln 0 = -inf makes the sum -inf: no risk at all, so the score is 0 of a finite worst risk.
        {"zero systolic of an untreated man",
         person(Gender::male, Race::white, 55, {213, 50, 0, false, SmokerStatus::never, false}),
         0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Algorithm algorithm;
        const auto result = algorithm.calculate(c.input);
        EXPECT_TRUE(std::isfinite(result.vitaluneRiskScore));
        EXPECT_EQ(result.vitaluneRiskScore, c.score);
    }
}

// Raw values match by exact spelling, so "Black" is rejected, unlike titles, which are matched
// without regard to case. Smoker numbers outside the known range give no value instead of a
// default.
TEST(RaceTest, RawValuesAndSmokerStatusesMatchExactly) {
    EXPECT_EQ(raceFromRawValue("black"), Race::black);
    EXPECT_EQ(raceFromRawValue("southAsian"), Race::southAsian);
    EXPECT_EQ(raceFromRawValue("Black"), std::nullopt);
    EXPECT_EQ(titleKey(Race::black), "common_words_black_pople");
    EXPECT_EQ(smokerStatusFromRawValue(0), SmokerStatus::yes);
    EXPECT_EQ(smokerStatusFromRawValue(3), std::nullopt);
    EXPECT_EQ(smokerStatusFromRawValue(-1), std::nullopt);
}

// A step that has not been filled in differs from one filled in with 0, so an absent HDL value
// must not compare equal to a zero.
TEST(StepUserParametersTest, AbsentEqualsOnlyAbsent) {
    StepUserParameters::ClinicData a{200, std::nullopt, 120, false, SmokerStatus::never, false};
    auto b = a;
    EXPECT_EQ(a, b);
    b.hdlc = 0;
    EXPECT_NE(a, b);
}

} // namespace

namespace {

TEST(RaceTest, TitlesReadBackWhateverTheirCase) {
    // The launch has to come first, because the resource folder is placed under the current
    // process's sandbox root.
    Foundation::Process::launch();
    const auto resources = Foundation::Process::current().sandboxRoot() / "resources";
    std::filesystem::create_directories(resources / "en.lproj");
    // The temporary stream closes at the end of this statement, so the text is fully on disk
    // before the bundle is pointed at the folder.
    std::ofstream(resources / "en.lproj" / "Localization.json")
        << R"({"common_words_white": "White", "common_words_other": "Ärger"})";
    Foundation::Bundle::main()->setResourcePath(resources);
    EXPECT_EQ(title(Race::white), "White");
    EXPECT_EQ(raceFromTitle("WHITE"), Race::white);
    // The capital letter here is not ASCII, so lowering bytes one at a time would miss this match.
    EXPECT_EQ(raceFromTitle("ärger"), Race::other);
    EXPECT_EQ(raceFromTitle("Purple"), std::nullopt);
    Foundation::Process::terminate();
}

} // namespace

} // namespace vitalune_risk_algorithm_test
