/*
 * Holds the questionnaire's content in three static tables, for pages, goals and categories, and
 * answers the public types' queries from them. Each type uses its enum value as the row index, so
 * the order of the rows must follow the order of the enum cases. The tables store localisation
 * keys and resource names, and the methods turn these into texts, colours and images on each call.
 * Pages and categories meet through the level: an option's localised level text is the key under
 * which levelColors gives its colour.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Content.hpp"

#include "Vitalune/Extensions/Bundle+Language.hpp"
#include "Vitalune/Extensions/Localized.hpp"

#include "UIKit/UIImage.hpp"

#include <string_view>

namespace OnboardingQuestionnaireView {

namespace {

// One answer as keys: its text, and the level it gives the page's category.
struct OptionKey {
    const char* text;
    const char* level; // nullptr: no level
};

// One page as keys. The null pointers become empty optionals in localizedOrNone; buttonTitle goes
// straight to localized, so each row supplies one.
struct PageRow {
    const char* title;    // nullptr: none
    const char* subtitle; // nullptr: none
    const char* buttonTitle;
    std::vector<OptionKey> options;
};

// Level keys shared by the page and category tables. Using the same constant on both sides keeps
// an option's level text equal to a key of levelColors.
constexpr const char* needsWork = "onboarding_questionnaire_needs_work";
constexpr const char* okay = "onboarding_questionnaire_okay";
constexpr const char* good = "energy_good";
constexpr const char* next = "tutorial_common_next";
// Used both in the habits row and in noneOptionIndex, which finds the exclusive answer by the text
// of this key.
constexpr const char* habitsNoneKey = "onboarding_questionnaire_habits_none_option";

// Row i belongs to the PageType whose value is i: howActive is 6, so it reads the seventh row.
// Moving a row without its enum case would show another page's question. A forgotten row would
// still compile, because the array fills up with rows of null pointers. The table is built at the
// first call and shared afterwards. Rows whose options carry levels are the ones for which
// PageType::category returns a category; the two must change together.
const std::array<PageRow, 10>& pageRows() {
    static const std::array<PageRow, 10> rows{{
        {"onboarding_questionnaire_what_is_main_goal", "onboarding_questionnaire_want_to", next,
         {{"onboarding_questionnaire_maintain_health", nullptr},
          {"onboarding_questionnaire_manage_risks", nullptr},
          {"onboarding_questionnaire_lower_stress", nullptr},
          {"onboarding_questionnaire_lower_bp", nullptr},
          {"onboarding_questionnaire_cardiovascular_conditions", nullptr}}},
        {nullptr, nullptr, "common_words_continue", {}},
        {"onboarding_questionnaire_do_have_history_disease", nullptr, next,
         {{"onboarding_questionnaire_yes", nullptr},
          {"onboarding_questionnaire_no", nullptr},
          {"onboarding_questionnaire_dont_know", nullptr}}},
        {"onboarding_questionnaire_do_you_have_symptoms", nullptr, next,
         {{"onboarding_questionnaire_high_arrhythmias", nullptr},
          {"onboarding_questionnaire_high_cholesterol", nullptr},
          {"onboarding_questionnaire_high_rate", nullptr},
          {"onboarding_questionnaire_angina", nullptr},
          {"onboarding_questionnaire_shortness_breath", nullptr},
          {"onboarding_questionnaire_none_of_above", nullptr}}},
        {"onboarding_questionnaire_what_is_avg_systolic_bp",
         "onboarding_questionnaire_top_number_in_reading", next,
         {{"onboarding_questionnaire_below_120", "common_words_normal"},
          {"onboarding_questionnaire_120_129", "onboarding_questionnaire_elevated"},
          {"onboarding_questionnaire_130_139", "onboarding_questionnaire_hypertensive"},
          {"onboarding_questionnaire_140_and_higher", "onboarding_questionnaire_hypertensive"},
          {"onboarding_questionnaire_dont_know", "onboarding_questionnaire_unknown"}}},
        {"onboarding_questionnaire_weight_needs_work_title", nullptr, next,
         {{"onboarding_questionnaire_no_im_fine", nullptr},
          {"onboarding_questionnaire_need_lose_little", nullptr},
          {"onboarding_questionnaire_need_lose_10_kg", nullptr},
          {"onboarding_questionnaire_want_gain_weight", nullptr}}},
        {"onboarding_questionnaire_how_active_title", "onboarding_questionnaire_how_active_subtitle",
         next,
         {{"onboarding_questionnaire_how_active_no_option", needsWork},
          {"onboarding_questionnaire_how_active_without_option", okay},
          {"onboarding_questionnaire_how_active_light_option", okay},
          {"onboarding_questionnaire_how_active_moderate_option", good},
          {"onboarding_questionnaire_how_active_regular_option", good}}},
        {"onboarding_questionnaire_sleep_enough_title",
         "onboarding_questionnaire_sleep_enough_subtitle", next,
         {{"onboarding_questionnaire_sleep_enough_great_option", good},
          // The "okay" answer gives "needs work", not "okay".
          {"onboarding_questionnaire_sleep_enough_okay_option", needsWork},
          {"onboarding_questionnaire_sleep_enough_dont_enough_option", needsWork}}},
        {"onboarding_questionnaire_rate_diet_title", "onboarding_questionnaire_rate_diet_subtitle",
         next,
         {{"onboarding_questionnaire_rate_diet_healthy_option", good},
          {"onboarding_questionnaire_rate_diet_average_option", okay},
          // "Very healthy" gives "needs work", not "good".
          {"onboarding_questionnaire_rate_diet_very_healthy_option", needsWork},
          {"onboarding_questionnaire_rate_diet_needs_work_option", needsWork}}},
        {"onboarding_questionnaire_habits_title", "onboarding_questionnaire_habits_subtitle", next,
         {{"onboarding_questionnaire_habits_smoking_option", needsWork},
          {"onboarding_questionnaire_habits_drink_option", needsWork},
          {"onboarding_questionnaire_habits_fast_food_option", needsWork},
          {habitsNoneKey, good}}},
    }};
    return rows;
}

// One goal: its title key, the data for its chart texts and legend, and the names of its animation
// frames. frameCount must match the numbered images in the resources, since frames beyond it are
// not looked up.
struct GoalRow {
    const char* title;
    const char* chart; // the chart keys' middle part
    std::vector<std::pair<const char*, const char*>> legends;
    const char* frameSuffix;
    int frameCount;
};

// Indexed by GoalPageType in enum order. The titles reuse the option keys of the first page in the
// same order, so the answer picked there and the title of the goal page read alike.
const std::array<GoalRow, 5>& goalRows() {
    static const std::array<GoalRow, 5> rows{{
        {"onboarding_questionnaire_maintain_health", "maintain_health",
         {{"onboarding_questionnaire_vitalune_users", "secondary_rudedov_pink"},
          {"onboarding_questionnaire_average_users", "primary_medium_gray"}},
         "_maintain_health", 50},
        {"onboarding_questionnaire_manage_risks", "heart_disease",
         {{"onboarding_questionnaire_hrv_score", "secondary_rudedov_pink"},
          {"onboarding_questionnaire_heart_disease_risks", "primary_medium_gray"}},
         "_manage_heart_risks", 50},
        {"onboarding_questionnaire_lower_stress", "lower_stress",
         {{"onboarding_questionnaire_stress_level", "secondary_rudedov_pink"}}, "_lower_stress", 36},
        {"onboarding_questionnaire_lower_bp", "lower_bp",
         {{"statistics_blood_pressure", "secondary_rudedov_pink"}}, "_lower_bp", 33},
        {"onboarding_questionnaire_cardiovascular_conditions", "cardiovascular",
         {{"onboarding_questionnaire_hrv_score", "secondary_rudedov_pink"},
          {"onboarding_questionnaire_heart_disease_risks", "primary_medium_gray"}},
         "_cardiovascular_condition", 46},
    }};
    return rows;
}

// One category: its title key and the colour of each level it can receive.
struct CategoryRow {
    const char* title;
    std::vector<std::pair<const char*, const char*>> levels; // level key, colour name
};

// Indexed by CategoryType in enum order. Each row lists the levels that the matching page can
// give: sleep has no "okay" because none of its three answers gives it. A new level on a page
// needs an entry here too, or levelColors has no colour for it.
const std::array<CategoryRow, 5>& categoryRows() {
    static const std::array<CategoryRow, 5> rows{{
        {"statistics_blood_pressure",
         {{"common_words_normal", "secondary_green"},
          {"onboarding_questionnaire_elevated", "secondary_orange"},
          {"onboarding_questionnaire_hypertensive", "secondary_red"},
          {"onboarding_questionnaire_unknown", "secondary_orange"}}},
        {"onboarding_questionnaire_activity",
         {{needsWork, "secondary_red"}, {okay, "secondary_orange"}, {good, "secondary_green"}}},
        {"onboarding_questionnaire_sleep", {{good, "secondary_green"}, {needsWork, "secondary_red"}}},
        {"onboarding_questionnaire_diet",
         {{good, "secondary_green"}, {okay, "secondary_orange"}, {needsWork, "secondary_red"}}},
        {"onboarding_questionnaire_habits", {{needsWork, "secondary_red"}, {good, "secondary_green"}}},
    }};
    return rows;
}

// Neither lookup checks bounds; they rely on the value being one of the enum's cases.
const PageRow& row(PageType page) { return pageRows()[static_cast<std::size_t>(page.value())]; }
const GoalRow& row(GoalPageType goal) { return goalRows()[static_cast<std::size_t>(goal.value())]; }

// Keeps a null key away from localized and reports it as "no text", which differs from an empty
// text.
std::optional<std::string> localizedOrNone(const char* key) {
    if (!key) return std::nullopt;
    return localized(key);
}

// Joins the fixed prefix, the goal's middle part and the ending: lowerBP with "_chart_title" gives
// "onboarding_questionnaire_main_goal_lower_bp_chart_title".
std::string chartKey(GoalPageType goal, std::string_view ending) {
    return std::string("onboarding_questionnaire_main_goal_") + row(goal).chart + std::string(ending);
}

} // namespace

std::string CategoryType::title() const {
    return localized(categoryRows()[static_cast<std::size_t>(value_)].title);
}

// Keyed by localised text, so it has to be looked up with a level text in the same language. If
// two levels of a category translated to the same text, emplace would keep the colour of the
// first.
std::map<std::string, UIColor> CategoryType::levelColors() const {
    std::map<std::string, UIColor> colors;
    for (const auto& [level, color] : categoryRows()[static_cast<std::size_t>(value_)].levels)
        if (const auto named = UIColor::named(color)) colors.emplace(localized(level), *named);
    return colors;
}

std::string GoalPageType::title() const { return localized(row(*this).title); }

std::string GoalPageType::chartTitle() const { return localized(chartKey(*this, "_chart_title")); }

std::string GoalPageType::chartDescription() const {
    return localized(chartKey(*this, "_chart_description"));
}

// Unlike levelColors, an entry with a missing colour stays in the list with no colour, so its text
// is still shown.
std::vector<GoalPageType::Legend> GoalPageType::legends() const {
    std::vector<Legend> legends;
    for (const auto& [text, color] : row(*this).legends)
        legends.emplace_back(localized(text), UIColor::named(color));
    return legends;
}

// Frames count from 0 without padding: lowerBP has 33, so the names run from
// "OnboardingQuestionnaire/0_lower_bp" to "OnboardingQuestionnaire/32_lower_bp".
std::vector<std::string> GoalPageType::chartFrameNames() const {
    std::vector<std::string> names;
    const auto& goal = row(*this);
    for (int frame = 0; frame < goal.frameCount; ++frame)
        names.push_back("OnboardingQuestionnaire/" + std::to_string(frame) + goal.frameSuffix);
    return names;
}

// Missing images are skipped, so the result may be shorter than chartFrameNames or empty, and an
// index in one need not match the other. Each call looks up all the goal's frames again, up to 50
// of them.
std::vector<std::shared_ptr<UIImage>> GoalPageType::chartImages() const {
    std::vector<std::shared_ptr<UIImage>> frames;
    for (const auto& name : chartFrameNames())
        if (auto image = UIImage::named(name)) frames.push_back(std::move(image));
    return frames;
}

std::optional<std::string> PageType::title() const { return localizedOrNone(row(*this).title); }

std::optional<std::string> PageType::subtitle() const {
    return localizedOrNone(row(*this).subtitle);
}

// Keeps the table's order, so an index into this list also fits optionKeys and analyticsOptions.
std::vector<Option> PageType::options() const {
    std::vector<Option> options;
    for (const auto& option : row(*this).options)
        options.push_back({localized(option.text), localizedOrNone(option.level)});
    return options;
}

// Keys stay the same in every language, unlike the texts from options.
std::vector<std::string> PageType::optionKeys() const {
    std::vector<std::string> keys;
    for (const auto& option : row(*this).options)
        keys.emplace_back(option.text);
    return keys;
}

// Reads the "Localization" table for "en" whatever language is on screen, so the same answer is
// reported with the same text for all users.
std::vector<std::string> PageType::analyticsOptions() const {
    std::vector<std::string> texts;
    for (const auto& option : row(*this).options)
        texts.push_back(localizedString(option.text, "Localization", "en"));
    return texts;
}

// Compares localised texts, not keys. In the habits row the none option comes last, so the result
// is 3 unless an earlier option has the same translation. Other pages have no exclusive option and
// return none at once.
std::optional<std::size_t> PageType::noneOptionIndex() const {
    if (value_ != habits) return std::nullopt;
    const auto none = localized(habitsNoneKey);
    const auto all = options();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].text == none) return i;
    return std::nullopt;
}

std::string PageType::buttonTitle() const { return localized(row(*this).buttonTitle); }

// Maps five of the ten pages. The others, such as weightNeedsWork, have options without levels and
// so feed no category.
std::optional<CategoryType> PageType::category() const {
    switch (value_) {
    case averageSystolicBP: return CategoryType::bloodPressure;
    case howActive: return CategoryType::activity;
    case sleepEnough: return CategoryType::sleep;
    case rateDiet: return CategoryType::diet;
    case habits: return CategoryType::habits;
    default: return std::nullopt;
    }
}

namespace {
// These names are indexed by enum value like the tables above. The array sizes are deduced from
// the lists, so the compiler does not notice a missing name; a new case needs its name at the same
// position.
constexpr std::array categoryNames{"bloodPressure", "activity", "sleep", "diet", "habits"};
constexpr std::array goalNames{"maintainHealth", "manageHeartDisease", "lowerStress", "lowerBP",
                               "cardiovascularCondition"};
constexpr std::array pageNames{"mainHealthGoal", "goalInfo",  "haveHeartDisease", "haveSymptoms",
                               "averageSystolicBP", "weightNeedsWork", "howActive", "sleepEnough",
                               "rateDiet", "habits"};
} // namespace

// The stream operators write these fixed names, not the localised titles, so the output does not
// depend on the user's language.
std::ostream& operator<<(std::ostream& out, CategoryType category) {
    return out << categoryNames[static_cast<std::size_t>(category.value())];
}
std::ostream& operator<<(std::ostream& out, GoalPageType goal) {
    return out << goalNames[static_cast<std::size_t>(goal.value())];
}
std::ostream& operator<<(std::ostream& out, PageType page) {
    return out << pageNames[static_cast<std::size_t>(page.value())];
}

} // namespace OnboardingQuestionnaireView
