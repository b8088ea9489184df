// The heart-risk test's decisions: which key risk factors and advice apply to a set of answers, the
// merge of one answer, the skip flags, and the result page's note, band and percentage text.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRules.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace heartRiskTestRules {

using namespace HeartRiskTest;
using VitaluneRisk::RiskParameters;
using VitaluneRisk::StepUserParameters;
using VitaluneRisk::UserParameters;

// Texts named by the number of their test, with the ranks of the two tables.
std::vector<HeartRiskFactor> factorTexts() {
    // Ranks fall as the numbers rise: f1 has 8, f2 has 7 and f8 has 1. Sorted highest first, the
    // factors therefore come out in the order of their numbers, and the body tells which test let
    // an item through.
    std::vector<HeartRiskFactor> texts;
    for (int n = 1; n <= 8; ++n) texts.push_back({9 - n, "factor", "f" + std::to_string(n)});
    return texts;
}

std::vector<HeartRiskAdvice> adviceTexts() {
    // Here the ranks rise with the numbers, so highest first turns the order round: a8 precedes
    // a7, and a1 comes last.
    std::vector<HeartRiskAdvice> texts;
    for (int n = 1; n <= 8; ++n) texts.push_back({n, "advice", "a" + std::to_string(n)});
    return texts;
}

// One template serves factors and advice, as it needs nothing but a body. The order is kept, so
// comparing its result checks the sorting too.
template <typename Item>
std::vector<std::string> bodies(const std::vector<Item>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.body);
    return out;
}

UserParameters answers(int age, int total, int hdl, int systolic, bool treated = false,
                       SmokerStatus smoker = SmokerStatus::never, bool diabetes = false) {
    // Gender and race keep their defaults. The clinical values are replaced as a whole by
    // position, and total, HDL and systolic are all plain integers, so swapping two of them would
    // still compile.
    UserParameters p = defaultUserParameters();
    p.age = age;
    p.clinicData = {total, hdl, systolic, treated, smoker, diabetes};
    return p;
}

TEST(HeartRiskTestRulesTest, DefaultAnswersAreAMaleWhiteTwentyWithMiddleValues) {
    const auto p = defaultUserParameters();
    EXPECT_EQ(p.gender, Gender::male);
    EXPECT_EQ(p.race, Race::white);
    EXPECT_EQ(p.age, 20);
    // By position: total cholesterol, HDL, systolic, treated, smoker, diabetes. The three numbers
    // are the ones the wheels send for "not sure", so a skipped question leaves these defaults as
    // they are.
    const UserParameters::ClinicData expected{200, 100, 130, false, SmokerStatus::never, false};
    EXPECT_EQ(p.clinicData, expected);
}

TEST(HeartRiskTestRulesTest, FactorsApplyByTheirTestsInTableOrder) {
    struct Case {
        const char* name;
        UserParameters parameters;
        bool skippedCholesterol;
        bool skippedSystolic;
        std::vector<std::string> expected;
    };
    // Most cases change one thing from 45 years, 200 total, 100 HDL and 120 systolic, which gives
    // no factor at all. Neighbouring cases sit on both sides of a limit: 50 and 51 years, HDL 50
    // and 51, systolic 129 and 130. The ratio factor f8 needs more than a high ratio: 200 / 51 is
    // 3.92 and does not bring it, while 201 / 51 at 3.94 does, and 241 / 51 at 4.73 does not.
    const Case cases[] = {
        {"age 50", answers(50, 200, 100, 120), false, false, {}},
        {"age 51", answers(51, 200, 100, 120), false, false, {"f1"}},
        {"no profile is 40", answers(40, 200, 100, 120), false, false, {}},
        {"240 / 68 ratio 3.53", answers(45, 240, 68, 120), false, false, {"f2", "f8"}},
        {"240 / 69 ratio 3.48", answers(45, 240, 69, 120), false, false, {"f2"}},
        {"241 / 51", answers(45, 241, 51, 120), false, false, {"f2"}},
        {"201 / 51", answers(45, 201, 51, 120), false, false, {"f2", "f8"}},
        {"HDL 50", answers(45, 200, 50, 120), false, false, {"f3"}},
        {"HDL 51", answers(45, 200, 51, 120), false, false, {}},
        {"smoker", answers(45, 200, 100, 120, false, SmokerStatus::yes), false, false, {"f4"}},
        {"former smoker", answers(45, 200, 100, 120, false, SmokerStatus::former), false, false, {}},
        {"diabetes", answers(45, 200, 100, 120, false, SmokerStatus::never, true), false, false, {"f5"}},
        {"systolic 129", answers(45, 200, 100, 129), false, false, {}},
        {"systolic 130 untreated", answers(45, 200, 100, 130), false, false, {"f6"}},
        {"systolic 130 treated", answers(45, 200, 100, 130, true), false, false, {"f7"}},
        {"systolic 129 treated", answers(45, 200, 100, 129, true), false, false, {}},
        {"skipped systolic", answers(45, 200, 100, 130), false, true, {}},
        {"skipped systolic, treated", answers(45, 200, 100, 180, true), false, true, {}},
        {"skipped cholesterol keeps HDL", answers(45, 240, 45, 120), true, false, {"f3"}},
        {"everything", answers(70, 230, 60, 150, true, SmokerStatus::yes, true), false, false,
         {"f1", "f2", "f4", "f5", "f7", "f8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The skip flags are passed beside the answers because a skipped question still has a
        // number in them. Without the flag, a treated systolic of 180 would count as a real
        // reading.
        const auto items = makeRiskFactors(c.parameters, factorTexts(), c.skippedCholesterol,
                                           c.skippedSystolic);
        EXPECT_EQ(bodies(items), c.expected);
    }
}

TEST(HeartRiskTestRulesTest, AdviceAppliesByItsTestsHighestRankFirst) {
    // A comparison of NaN with a limit is false, so advice that needs a risk of at least 7.5 is
    // left out when the risk could not be computed. Advice that looks at the answers alone still
    // applies.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        UserParameters parameters;
        double userRisk;
        std::vector<std::string> expected;
    };
    // The base here has a systolic of 130 and HDL of 100, where nothing applies. One point up,
    // 131, brings a8 with a5 or, when treated, a6; one point down, 129, brings a7, as HDL 99 does.
    // In the last case a7 comes from HDL 40 although the systolic is 160.
    const Case cases[] = {
        {"systolic 130, HDL 100", answers(45, 200, 100, 130), 1, {}},
        {"systolic 131", answers(45, 200, 100, 131), 1, {"a8", "a5"}},
        {"systolic 131 treated", answers(45, 200, 100, 131, true), 1, {"a8", "a6"}},
        {"systolic 129", answers(45, 200, 100, 129), 1, {"a7"}},
        {"HDL 99", answers(45, 200, 99, 130), 1, {"a7"}},
        {"r 7.5, 201, no diabetes", answers(45, 201, 100, 130), 7.5, {"a3", "a1"}},
        {"r 7.49, 201", answers(45, 201, 100, 130), 7.49, {"a3"}},
        {"r 7.5 with diabetes", answers(45, 201, 100, 130, false, SmokerStatus::never, true), 7.5,
         {"a3", "a2"}},
        {"smoker", answers(45, 200, 100, 130, false, SmokerStatus::yes), 1, {"a4"}},
        {"r NaN", answers(45, 201, 100, 130, false, SmokerStatus::never, true), nan, {"a3"}},
        {"everything", answers(45, 250, 40, 160, false, SmokerStatus::yes, false), 20,
         {"a8", "a7", "a5", "a4", "a3", "a1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RiskParameters risk;
        // The other fields of the risk keep their defaults, since the expected lists depend on the
        // answers and this one percentage.
        risk.userRiskPercentage = c.userRisk;
        EXPECT_EQ(bodies(makeAdvice(c.parameters, adviceTexts(), risk)), c.expected);
    }
}

TEST(HeartRiskTestRulesTest, TheSortKeepsTheTextsRanksAndTheirOrderOnTies) {
    auto texts = factorTexts();
    texts[0].rank = 1; // the age factor now ties with the ratio factor and comes first of the two
    // The answers bring f1, f2 and f8. Their ranks are now 1, 7 and 1, so f2 leads and the tie
    // between f1 and f8 is settled by their place in the table. A sort that is not stable could
    // swap these two.
    const auto items = makeRiskFactors(answers(60, 240, 68, 120), texts, false, false);
    EXPECT_EQ(bodies(items), (std::vector<std::string>{"f2", "f1", "f8"}));
    // Fewer texts than tests: the missing ones are not listed.
    texts.resize(2);
    // The two texts left are f1 with rank 1 and f2 with rank 7. The ratio test still passes for
    // 240 / 68, but its text would be the eighth, so it has to be left out and not read past the
    // end.
    EXPECT_EQ(bodies(makeRiskFactors(answers(60, 240, 68, 120), texts, false, false)),
              (std::vector<std::string>{"f2", "f1"}));
}

TEST(HeartRiskTestRulesTest, DefaultTextsAreLocalisedWithTheTablesRanks) {
    const auto factors = defaultRiskFactors();
    const auto advice = defaultAdvice();
    ASSERT_EQ(factors.size(), 8u);
    ASSERT_EQ(advice.size(), 8u);
    for (std::size_t n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        // Counted from zero, these are the ranks the numbered texts above use: 8 down to 1 for
        // factors, 1 up to 8 for advice.
        EXPECT_EQ(factors[n].rank, static_cast<std::int64_t>(8 - n));
        EXPECT_EQ(advice[n].rank, static_cast<std::int64_t>(n + 1));
        for (const auto* text : {&factors[n].title, &factors[n].body, &advice[n].title, &advice[n].body}) {
            EXPECT_FALSE(text->empty());
            // An untranslated text would still be its key. rfind with position 0 matches at the
            // very start only, so it works as a prefix test.
            EXPECT_EQ(text->rfind("heart_risk_", 0), std::string::npos) << *text;
        }
    }
    // The second and third factor share a heading, and so do the fifth and sixth advice. The
    // latter are the untreated and treated forms of one piece of advice, so their bodies have to
    // differ.
    EXPECT_EQ(factors[1].title, factors[2].title);
    EXPECT_EQ(advice[4].title, advice[5].title);
    EXPECT_NE(advice[4].body, advice[5].body);
}

TEST(HeartRiskTestRulesTest, MergeTakesGenderAndAgeFromTheProfileAndSetFieldsFromTheAnswer) {
    // Starts with values that no later expectation for gender and age uses by accident: female and
    // 70 must be overwritten even when there is no profile.
    UserParameters p = defaultUserParameters();
    p.gender = Gender::female;
    p.age = 70;

    StepUserParameters race;
    // The answer carries female and 65 as well, and neither may be taken over: of this answer only
    // the race counts.
    race.race = Race::black;
    race.gender = Gender::female;
    race.age = 65;
    // Without a profile, gender and age fall back to male and 40. That is not the default set's
    // age of 20.
    applyStepParameters(p, race, nullptr);
    EXPECT_EQ(p.gender, Gender::male);
    EXPECT_EQ(p.age, 40);
    EXPECT_EQ(p.race, Race::black);

    VitaluneUser profile;
    profile.gender = Gender::female;
    profile.age = 55;
    StepUserParameters hdl;
    // The clinical part has to be created before a field can be set in it. Its other fields stay
    // unset and so leave the collected values alone.
    hdl.clinicData = StepUserParameters::ClinicData{};
    hdl.clinicData->hdlc = 45;
    applyStepParameters(p, hdl, &profile);
    EXPECT_EQ(p.gender, Gender::female);
    EXPECT_EQ(p.age, 55);
    EXPECT_EQ(p.race, Race::black);
    // HDL alone moves, from 100 to 45. The race set by the earlier answer is kept too, because
    // this one has none.
    const UserParameters::ClinicData afterHdl{200, 45, 130, false, SmokerStatus::never, false};
    EXPECT_EQ(p.clinicData, afterHdl);

    StepUserParameters smoker;
    smoker.clinicData = StepUserParameters::ClinicData{};
    smoker.clinicData->smokerStatus = SmokerStatus::former;
    smoker.clinicData->isDiabetes = true;
    // A profile without an age gives 40 again and does not keep the 55 taken from the profile
    // before it.
    VitaluneUser noAge;
    noAge.gender = Gender::female;
    applyStepParameters(p, smoker, &noAge);
    EXPECT_EQ(p.age, 40);
    // HDL 45 is still there from the earlier merge: the answers build up in the same object, one
    // step after another.
    const UserParameters::ClinicData afterSmoker{200, 45, 130, false, SmokerStatus::former, true};
    EXPECT_EQ(p.clinicData, afterSmoker);
}

TEST(HeartRiskTestRulesTest, OnlyCholesterolAndSystolicSkipsAreFlagged) {
    struct Case {
        std::vector<Step> ignored;
        SkippedSteps expected;
    };
    const Case cases[] = {
        {{}, {false, false}},
        {{Step::hdlcholesterol}, {false, false}},
        {{Step::cholesterol}, {true, false}},
        {{Step::systolicbp}, {false, true}},
        {{Step::cholesterol, Step::hdlcholesterol, Step::systolicbp}, {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ignored.size());
        EXPECT_EQ(skippedSteps(c.ignored), c.expected);
    }
}

TEST(HeartRiskTestRulesTest, StepsHaveTheirAnalyticsNamesAndNoneLiesPastTheLast) {
    const char* const names[] = {"race", "cholesterol", "hdl_cholesterol", "systolic_bp",
                                 "high_bp", "diabets", "smoker"};
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(index);
        // Stops the test before the optional is dereferenced, which would be undefined if it were
        // empty.
        ASSERT_TRUE(stepAt(index).has_value());
        // The enum's values double as positions, so reordering the steps changes both this lookup
        // and the names sent for them.
        EXPECT_EQ(static_cast<int>(*stepAt(index)), index);
        EXPECT_EQ(analyticsName(*stepAt(index)), names[index]);
    }
    // Seven is the index the container stands on after the last answer, so it has to give no step.
    EXPECT_FALSE(stepAt(7).has_value());
    EXPECT_FALSE(stepAt(-1).has_value());
}

TEST(HeartRiskTestRulesTest, NoteDependsOnSkipsThenAge) {
    struct Case {
        int ignored;
        int age;
        std::optional<std::string_view> expected;
    };
    // Any skip wins over age: 3 skips at 30 years give the accuracy note, not the one about the
    // research. With no skips, 40 and 79 are the outermost ages without a note.
    const Case cases[] = {
        {1, 55, "heart_risk_result_may_not_accurate"},
        {3, 30, "heart_risk_result_may_not_accurate"},
        {0, 39, "heart_risk_test_based_on_research"},
        {0, 80, "heart_risk_test_based_on_research"},
        {0, 40, std::nullopt},
        {0, 79, std::nullopt},
        {0, 55, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ignored) + " / " + std::to_string(c.age));
        EXPECT_EQ(resultNoteKey(c.ignored, c.age), c.expected);
    }
}

TEST(HeartRiskTestRulesTest, BandsUseTheUnroundedRiskAndTextsTheRoundedOne) {
    struct Case {
        double risk;
        const char* state;
        const char* colour;
        const char* tile;
        const char* animation;
        const char* text;
    };
    // 4.96 shows the difference: the text rounds to 5.0% while the band stays low, because the
    // band looks at the exact risk. Within a band only the animation changes, as from 7.46 to 10
    // and from 20 to 50 to 75.
    const Case cases[] = {
        {0.04, "hrv_low", "secondary_green", "secondary_light_green", "Heart_risk_rating_green", "0.0%"},
        {0.05, "hrv_low", "secondary_green", "secondary_light_green", "Heart_risk_rating_green", "0.1%"},
        {4.96, "hrv_low", "secondary_green", "secondary_light_green", "Heart_risk_rating_green", "5.0%"},
        {5, "heart_risk_medium", "secondary_orange", "secondary_light_orange", "Heart_risk_rating_orange_1", "5.0%"},
        {7.46, "heart_risk_medium", "secondary_orange", "secondary_light_orange", "Heart_risk_rating_orange_1", "7.5%"},
        {10, "heart_risk_medium", "secondary_orange", "secondary_light_orange", "Heart_risk_rating_orange_2", "10.0%"},
        {20, "heart_risk_high", "secondary_red", "secondary_light_red", "Heart_risk_rating_red_1", "20.0%"},
        {50, "heart_risk_high", "secondary_red", "secondary_light_red", "Heart_risk_rating_red_2", "50.0%"},
        {75, "heart_risk_high", "secondary_red", "secondary_light_red", "Heart_risk_rating_red_3", "75.0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.risk);
        const auto band = riskBand(c.risk);
        EXPECT_EQ(band.stateKey, c.state);
        EXPECT_EQ(band.colourName, c.colour);
        EXPECT_EQ(band.tileColourName, c.tile);
        EXPECT_EQ(band.animationName, c.animation);
        EXPECT_EQ(riskPercentText(c.risk), c.text);
    }
    // A risk of 0.04 has to become exactly zero. For 0.05 only "above zero" is asked, since 0.1
    // has no exact floating-point form.
    EXPECT_EQ(roundedRisk(0.04), 0.0);
    EXPECT_GT(roundedRisk(0.05), 0.0);
    EXPECT_EQ(riskPercentText(7), "7.0%");
}

TEST(HeartRiskTestRulesTest, AStoredResultIsRecalculatedWithItsOwnFlagsDateAndSkips) {
    // Generic, so that it takes both factors and advice. What it collects is the body, which is
    // unique where titles are shared.
    const auto keys = [](const auto& items) {
        std::vector<std::string> titles;
        for (const auto& item : items) titles.push_back(item.body);
        return titles;
    };
    HeartRiskTestResult stored;
    stored.date = Foundation::Date{1'800'000'000};
    stored.riskFactorCount = 7;
    // The stored percentages and the count of 7 are far from what these answers give, so a result
    // that copied them instead of calculating would fail below.
    stored.userRiskPercentage = 42;
    stored.optimalRiskPercentage = 21;
    stored.ignoreQuestionNumbers = 1;
    // A woman of 55, American Indian, cholesterol skipped, HDL 50, systolic 120, no treatment,
    // no diabetes, never smoked: 1.9% against an optimal 0.4%.
    stored.userParameters = {Gender::female, Race::american, 55, {200, 50, 120, false, SmokerStatus::never, false}};
    // Set apart from the count of ignored questions: the count is passed on as it is, while this
    // flag decides whether the cholesterol factor may appear.
    stored.skippedCholesterolStep = true;

    VitaluneRisk::Algorithm algorithm;
    auto content = storedResultContent(stored, algorithm);
    EXPECT_EQ(riskPercentText(content.riskParameters.userRiskPercentage), "1.9%");
    EXPECT_EQ(riskPercentText(content.riskParameters.optimalRiskPercentage), "0.4%");
    EXPECT_EQ(content.date, stored.date);
    EXPECT_EQ(content.ignoredStepCount, 1);
    // Age 55 is over 50 and HDL is at its limit of 50, which gives two factors. A total of 200
    // would not count even without the skip.
    EXPECT_EQ(keys(content.riskFactors), (std::vector<std::string>{localized("heart_risk_cardivascular_needs_maintenance"),
                                                                   localized("heart_risk_cholesterol_low")}));
    // A systolic of 120 and an HDL of 50 both call for the same advice, which is listed once. The
    // risk of 1.9% is too low for the advice that starts at 7.5.
    EXPECT_EQ(keys(content.advice), (std::vector<std::string>{localized("heart_risk_physical_activity_description")}));

    // The skip flag hides the cholesterol factor; the advice does not look at it.
    stored.userParameters.clinicData.totalCholesterol = 240;
    // With a total of 240 the cholesterol factor would now apply, so the unchanged list of factors
    // below is due to the flag alone.
    content = storedResultContent(stored, algorithm);
    EXPECT_EQ(keys(content.riskFactors), (std::vector<std::string>{localized("heart_risk_cardivascular_needs_maintenance"),
                                                                   localized("heart_risk_cholesterol_low")}));
    const auto advice = keys(content.advice);
    // Searched for and not compared as a whole list, because the activity advice still applies
    // beside it.
    EXPECT_NE(std::find(advice.begin(), advice.end(), localized("heart_risk_improve_diet_description")),
              advice.end());
}

} // namespace heartRiskTestRules
