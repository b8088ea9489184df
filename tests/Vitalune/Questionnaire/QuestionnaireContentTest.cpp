// The questionnaire's pages, goals and categories read from the app's own tables and texts.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Content.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIImage.hpp"

#include <gtest/gtest.h>

#include <set>

namespace questionnaire_content_test {

namespace {

using namespace OnboardingQuestionnaireView;

// A key that has no text comes back unchanged, and the last test of this fixture builds on that.
// Expected texts go through this same lookup, so the tables below name keys and don't depend on
// the English wording.
std::string text(std::string_view key) {
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}

// The app process is launched and terminated around each test. Bundle lookups need it running,
// which is why texts are looked up inside the test bodies and not in static tables.
class QuestionnaireContentTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(QuestionnaireContentTest, PagesComeInTheirOrderWithTheirOptionsAndButtons) {
    // A row without a category stands for a page whose answers give no level; the inner loop below
    // checks that link for each option.
    struct Case {
        PageType page;
        std::size_t options;
        bool hasTitle;
        bool hasSubtitle;
        const char* button;
        std::optional<CategoryType> category;
    };
    // The rows stand in the order of PageType::allCases(), because row i is compared with case i.
    // A new page needs its row at the same position.
    const Case cases[] = {
        {PageType::mainHealthGoal, 5, true, true, "tutorial_common_next", std::nullopt},
        {PageType::goalInfo, 0, false, false, "common_words_continue", std::nullopt},
        {PageType::haveHeartDisease, 3, true, false, "tutorial_common_next", std::nullopt},
        {PageType::haveSymptoms, 6, true, false, "tutorial_common_next", std::nullopt},
        {PageType::averageSystolicBP, 5, true, true, "tutorial_common_next",
         CategoryType::bloodPressure},
        {PageType::weightNeedsWork, 4, true, false, "tutorial_common_next", std::nullopt},
        {PageType::howActive, 5, true, true, "tutorial_common_next", CategoryType::activity},
        {PageType::sleepEnough, 3, true, true, "tutorial_common_next", CategoryType::sleep},
        {PageType::rateDiet, 4, true, true, "tutorial_common_next", CategoryType::diet},
        {PageType::habits, 4, true, true, "tutorial_common_next", CategoryType::habits},
    };
    // This has to stop the test on a mismatch, since the loop indexes allCases() with the row
    // number and would read past the end of a shorter list.
    ASSERT_EQ(PageType::allCases().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.page);
        EXPECT_EQ(PageType::allCases()[i], c.page) << "page order";
        const auto options = c.page.options();
        EXPECT_EQ(options.size(), c.options);
        // The analytics list must be as long as the shown one, so that the index of an answer is
        // valid in both.
        EXPECT_EQ(c.page.analyticsOptions().size(), c.options);
        EXPECT_EQ(c.page.title().has_value(), c.hasTitle);
        EXPECT_EQ(c.page.subtitle().has_value(), c.hasSubtitle);
        EXPECT_EQ(c.page.buttonTitle(), text(c.button));
        EXPECT_EQ(c.page.category(), c.category);
        // Habits is the one page that accepts several answers at once.
        EXPECT_EQ(c.page.isMultipleChoice(), c.page == PageType::habits);
        // Every option of a category page gives a level, and no other option does.
        for (const auto& option : options)
            EXPECT_EQ(option.level.has_value(), c.category.has_value()) << option.text;
    }
}

// The level lists follow the order of the options and keep repeats. Blood pressure has five
// options but four different levels, as its third and fourth answers both give "hypertensive".
TEST_F(QuestionnaireContentTest, EachCategoryOptionGivesItsLevelQuirksIncluded) {
    const auto needsWork = text("onboarding_questionnaire_needs_work");
    const auto okay = text("onboarding_questionnaire_okay");
    const auto good = text("energy_good");
    struct Case {
        PageType page;
        std::vector<std::string> levels;
    };
    const Case cases[] = {
        {PageType::averageSystolicBP,
         {text("common_words_normal"), text("onboarding_questionnaire_elevated"),
          text("onboarding_questionnaire_hypertensive"), text("onboarding_questionnaire_hypertensive"),
          text("onboarding_questionnaire_unknown")}},
        {PageType::howActive, {needsWork, okay, okay, good, good}},
        // The second answer ("okay") gives "needs work".
        {PageType::sleepEnough, {good, needsWork, needsWork}},
        // The third answer ("very healthy") gives "needs work".
        {PageType::rateDiet, {good, okay, needsWork, needsWork}},
        {PageType::habits, {needsWork, needsWork, needsWork, good}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page);
        // Levels are collected with a placeholder for a missing one, so an option without a level
        // shows up as a readable difference and an empty optional isn't dereferenced.
        std::vector<std::string> levels;
        for (const auto& option : c.page.options())
            levels.push_back(option.level.value_or("<none>"));
        // Comparing whole vectors checks count, order and values together. Swapping two answers of
        // the diet page, for example, would fail here even though the set of levels stayed the
        // same.
        EXPECT_EQ(levels, c.levels);
        // Every level a page gives is coloured by its category.
        const auto colors = c.page.category()->levelColors();
        // Colours are looked up by level text, so a level that isn't a key of its category's map
        // would have no colour to show.
        for (const auto& level : levels)
            EXPECT_TRUE(colors.count(level)) << level;
    }
    // These two checks tie the odd positions in the table to their answers: index 2 of the diet
    // page is "very healthy", and its level above is "needs work". Reordering the options without
    // the levels would fail here.
    EXPECT_EQ(PageType(PageType::rateDiet).optionKeys()[2],
              "onboarding_questionnaire_rate_diet_very_healthy_option");
    EXPECT_EQ(PageType(PageType::sleepEnough).optionKeys()[1],
              "onboarding_questionnaire_sleep_enough_okay_option");
}

TEST_F(QuestionnaireContentTest, OnlyHabitsHasAnExclusiveOption) {
    // The exclusive option is given by position, so it has to move along with the list of options.
    // Pages without such an option return an empty optional, not an index.
    for (const auto page : PageType::allCases()) {
        SCOPED_TRACE(testing::Message() << page);
        EXPECT_EQ(page.noneOptionIndex(),
                  page == PageType::habits ? std::optional<std::size_t>(3) : std::nullopt);
    }
    // Index 3 is the last of the four habits and must be the "none" answer, the same position that
    // gives the only "good" level of that page.
    EXPECT_EQ(PageType(PageType::habits).options()[3].text,
              text("onboarding_questionnaire_habits_none_option"));
}

// levelColors() is keyed by the localized text and not by the key, so two levels translated alike
// would merge into one entry.
TEST_F(QuestionnaireContentTest, CategoriesKeepDistinctLevelTextsAndTheirColours) {
    struct Case {
        CategoryType category;
        const char* title;
        // Each pair holds the localization key of a level and the name of its colour.
        std::vector<std::pair<const char*, const char*>> levels;
    };
    const Case cases[] = {
        {CategoryType::bloodPressure, "statistics_blood_pressure",
         {{"common_words_normal", "secondary_green"},
          {"onboarding_questionnaire_elevated", "secondary_orange"},
          {"onboarding_questionnaire_hypertensive", "secondary_red"},
          {"onboarding_questionnaire_unknown", "secondary_orange"}}},
        {CategoryType::activity, "onboarding_questionnaire_activity",
         {{"onboarding_questionnaire_needs_work", "secondary_red"},
          {"onboarding_questionnaire_okay", "secondary_orange"},
          {"energy_good", "secondary_green"}}},
        {CategoryType::sleep, "onboarding_questionnaire_sleep",
         {{"energy_good", "secondary_green"}, {"onboarding_questionnaire_needs_work", "secondary_red"}}},
        {CategoryType::diet, "onboarding_questionnaire_diet",
         {{"energy_good", "secondary_green"},
          {"onboarding_questionnaire_okay", "secondary_orange"},
          {"onboarding_questionnaire_needs_work", "secondary_red"}}},
        {CategoryType::habits, "onboarding_questionnaire_habits",
         {{"onboarding_questionnaire_needs_work", "secondary_red"},
          {"energy_good", "secondary_green"}}},
    };
    // Stops before the loop, which uses the row number as an index into allCases().
    ASSERT_EQ(CategoryType::allCases().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.category);
        EXPECT_EQ(CategoryType::allCases()[i], c.category) << "case order";
        EXPECT_EQ(c.category.title(), text(c.title));
        const auto colors = c.category.levelColors();
        // Blood pressure must have four entries. If "elevated" and "unknown" had the same text,
        // the map would hold three and this would fail, although both are orange.
        EXPECT_EQ(colors.size(), c.levels.size()) << "the level texts are distinct";
        for (const auto& [level, color] : c.levels) {
            // Asserted and not just expected, because the at() below throws for a text that isn't
            // in the map.
            ASSERT_TRUE(colors.count(text(level))) << level;
            // The named colour is dereferenced so that colours are compared by value.
            EXPECT_EQ(colors.at(text(level)), *UIColor::named(color)) << level;
        }
    }
    // The sleep page does offer an "okay" answer, but its level is "needs work", so the category
    // has two levels where activity and diet have three.
    EXPECT_FALSE(CategoryType(CategoryType::sleep).levelColors().count(text("onboarding_questionnaire_okay")))
        << "\"okay\" is no sleep level";
}

TEST_F(QuestionnaireContentTest, GoalsFollowTheFirstPageWithLegendsAndEveryChartFrame) {
    struct Case {
        GoalPageType goal;
        std::size_t legends;
        // Frame names are numbered from 0, so the last number is one less than the count: 50
        // frames end at 49, and 33 end at 32.
        std::size_t frames;
        const char* lastFrame;
    };
    const Case cases[] = {
        {GoalPageType::maintainHealth, 2, 50, "OnboardingQuestionnaire/49_maintain_health"},
        {GoalPageType::manageHeartDisease, 2, 50, "OnboardingQuestionnaire/49_manage_heart_risks"},
        {GoalPageType::lowerStress, 1, 36, "OnboardingQuestionnaire/35_lower_stress"},
        {GoalPageType::lowerBP, 1, 33, "OnboardingQuestionnaire/32_lower_bp"},
        {GoalPageType::cardiovascularCondition, 2, 46,
         "OnboardingQuestionnaire/45_cardiovascular_condition"}};
    // The goals are matched with the options of the first page by position, so both lists must
    // keep the same order.
    const auto firstPage = PageType(PageType::mainHealthGoal).options();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.goal);
        EXPECT_EQ(GoalPageType::allCases()[i], c.goal);
        EXPECT_EQ(c.goal.title(), firstPage[i].text) << "option i chooses goal i";
        const auto legends = c.goal.legends();
        // Asserted because front() on an empty list would be undefined behaviour.
        ASSERT_EQ(legends.size(), c.legends);
        // The first legend has the same colour for the five goals, whether a second one follows or
        // not.
        EXPECT_EQ(legends.front().second, UIColor::named("secondary_rudedov_pink"));
        // The count is taken from the images while the last name comes from the list of names, so
        // the two lists have to agree.
        EXPECT_EQ(c.goal.chartImages().size(), c.frames) << "every frame ships";
        EXPECT_EQ(c.goal.chartFrameNames().back(), c.lastFrame);
        // A missing text would come back as its key, and the prefix gives such a key away.
        for (const auto& key : {c.goal.title(), c.goal.chartTitle(), c.goal.chartDescription()})
            EXPECT_EQ(key.find("onboarding_questionnaire"), std::string::npos) << "a text, not a key";
    }
    EXPECT_EQ(GoalPageType(GoalPageType::lowerBP).legends().front().first,
              text("statistics_blood_pressure"));
}

TEST_F(QuestionnaireContentTest, EveryTextOfTheScreensHasAnEnglishText) {
    std::vector<std::string> keys;
    // Option keys are read from the pages, so a new option is covered without a change here. The
    // keys listed below are kept by hand.
    for (const auto page : PageType::allCases())
        for (const auto& key : page.optionKeys()) keys.push_back(key);
    for (const char* key :
         {"onboarding_questionnaire_finish", "onboarding_questionnaire_main_goal_on_right_track",
          "insights_story_source_btn", "onboarding_questionnaire_great_job",
          "onboarding_questionnaire_profile_ready", "main_goal",
          "onboarding_questionnaire_influencing_factors", "onboarding_questionnaire_setting_up",
          "onboarding_questionnaire_how_often_one_more", "onboarding_questionnaire_how_often_title",
          "onboarding_questionnaire_how_often_subtitle",
          "onboarding_questionnaire_how_often_one_option",
          "onboarding_questionnaire_how_often_two_option",
          "onboarding_questionnaire_how_often_three_option",
          "onboarding_questionnaire_set_reminders_title",
          "onboarding_questionnaire_set_reminders_subtitle",
          "onboarding_questionnaire_allow_reminders",
          "onboarding_questionnaire_set_reminders_button", "onboarding_questionnaire_set_reminder",
          "tutorial_common_next", "tutorial_common_skip", "common_words_cancel",
          "common_words_delete", "health_report_done", "common_words_continue"})
        keys.emplace_back(key);
    // A lookup that returns its own key means the table has no entry for it.
    for (const auto& key : keys)
        EXPECT_NE(text(key), key) << "no English text for " << key;
    // The loop only shows that a key was replaced by something. These three exact texts show that
    // the replacement is the English one.
    EXPECT_EQ(text("common_words_cancel"), "Cancel");
    EXPECT_EQ(text("onboarding_questionnaire_set_reminder"), "Set a reminder");
    EXPECT_EQ(text("health_report_done"), "Done");
}

} // namespace

} // namespace questionnaire_content_test
