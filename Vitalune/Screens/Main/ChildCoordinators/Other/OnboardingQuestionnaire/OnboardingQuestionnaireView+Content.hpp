#pragma once
// The questionnaire's content as data: its ten pages in their fixed order (title, subtitle,
// options with the level each gives, choice mode and button title), the five main goals (texts,
// legend and chart frames) and the five result categories (title and the colour of each level).
// Every text member localises its key at each call; nothing is cached. Main queue (texts and
// images are read from the main bundle).

#include "UIKit/UIColor.hpp"

#include <array>
#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class UIImage;

namespace OnboardingQuestionnaireView {

// A result category of the questionnaire.
class CategoryType {
public:
    enum Case { bloodPressure, activity, sleep, diet, habits };

    constexpr CategoryType(Case value) : value_(value) {}
    [[nodiscard]] static constexpr std::array<CategoryType, 5> allCases() {
        return {bloodPressure, activity, sleep, diet, habits};
    }
    [[nodiscard]] constexpr Case value() const { return value_; }

    // The localised title.
    [[nodiscard]] std::string title() const;
    // Localised level text to its colour; a level whose colour resource is missing is left out.
    [[nodiscard]] std::map<std::string, UIColor> levelColors() const;

    constexpr auto operator<=>(const CategoryType&) const = default;

private:
    Case value_;
};

// The main goal chosen on the first page; option i of that page is goal i.
class GoalPageType {
public:
    enum Case { maintainHealth, manageHeartDisease, lowerStress, lowerBP, cardiovascularCondition };
    using Legend = std::pair<std::string, std::optional<UIColor>>;

    constexpr GoalPageType(Case value) : value_(value) {}
    [[nodiscard]] static constexpr std::array<GoalPageType, 5> allCases() {
        return {maintainHealth, manageHeartDisease, lowerStress, lowerBP, cardiovascularCondition};
    }
    [[nodiscard]] constexpr Case value() const { return value_; }

    [[nodiscard]] std::string title() const;
    [[nodiscard]] std::string chartTitle() const;
    [[nodiscard]] std::string chartDescription() const;
    // The legend entries in order: localised text and the named colour (none when missing).
    [[nodiscard]] std::vector<Legend> legends() const;
    // The chart's frames that exist among the resources, in frame order.
    [[nodiscard]] std::vector<std::shared_ptr<UIImage>> chartImages() const;
    // Image names of every frame of the chart, present or not.
    [[nodiscard]] std::vector<std::string> chartFrameNames() const;

    constexpr auto operator<=>(const GoalPageType&) const = default;

private:
    Case value_;
};

// One answer of a page: its text and the level it gives its page's category (none on pages that
// feed no category).
struct Option {
    std::string text;
    std::optional<std::string> level;
    bool operator==(const Option&) const = default;
};

// A page of the questionnaire, in page order.
class PageType {
public:
    enum Case {
        mainHealthGoal,
        goalInfo,
        haveHeartDisease,
        haveSymptoms,
        averageSystolicBP,
        weightNeedsWork,
        howActive,
        sleepEnough,
        rateDiet,
        habits
    };

    constexpr PageType(Case value) : value_(value) {}
    [[nodiscard]] static constexpr std::array<PageType, 10> allCases() {
        return {mainHealthGoal, goalInfo,  haveHeartDisease, haveSymptoms, averageSystolicBP,
                weightNeedsWork, howActive, sleepEnough,      rateDiet,     habits};
    }
    [[nodiscard]] constexpr Case value() const { return value_; }

    // None for the goal page, the one page without a question.
    [[nodiscard]] std::optional<std::string> title() const;
    [[nodiscard]] std::optional<std::string> subtitle() const;
    // Localised options in display order; empty for the goal page.
    [[nodiscard]] std::vector<Option> options() const;
    // The English texts of the options (the user's language when the app has no English
    // localisation), for analytics.
    [[nodiscard]] std::vector<std::string> analyticsOptions() const;
    // The exclusive option of `habits`: the first whose text equals the localised none text.
    [[nodiscard]] std::optional<std::size_t> noneOptionIndex() const;
    [[nodiscard]] bool isMultipleChoice() const { return value_ == habits; }
    [[nodiscard]] std::string buttonTitle() const;
    // The category whose level the page gives; none for the other pages.
    [[nodiscard]] std::optional<CategoryType> category() const;
    // The option text keys, in order.
    [[nodiscard]] std::vector<std::string> optionKeys() const;

    constexpr auto operator<=>(const PageType&) const = default;

private:
    Case value_;
};

std::ostream& operator<<(std::ostream& out, CategoryType category);
std::ostream& operator<<(std::ostream& out, GoalPageType goal);
std::ostream& operator<<(std::ostream& out, PageType page);

// The study behind each goal's chart (none for a goal without one), from the app's settings.
using StudyLinks = std::map<GoalPageType, std::string>;

} // namespace OnboardingQuestionnaireView
