#include "Vitalune/Models/RemoteConfig/RateUsConfigSettings.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigTabSettings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;
using Tab = MainTabBarType;
using Spot = RateUsConfigSettings::CodingKeys;

namespace {

json tabs(int feed, int measure, int challenge, int aicoach, int insights) {
    return {{"feed", {{"order", feed}}},
            {"measure", {{"order", measure}}},
            {"challenge", {{"order", challenge}}},
            {"aicoach", {{"order", aicoach}}},
            {"insights", {{"order", insights}}}};
}

TEST(RemoteConfigTabSettingsTest, OrdersTabsStablyByAscendingOrder) {
    struct Case {
        const char* name;
        json document;
        std::vector<Tab> expected;
    };
    const Case cases[] = {
        {"built-in orders", tabs(1, 2, 3, 4, 5),
         {Tab::feed, Tab::measure, Tab::challenge, Tab::aicoach, Tab::insights}},
        {"all equal", tabs(0, 0, 0, 0, 0),
         {Tab::feed, Tab::measure, Tab::challenge, Tab::aicoach, Tab::insights}},
        {"reversed", tabs(5, 4, 3, 2, 1),
         {Tab::insights, Tab::aicoach, Tab::challenge, Tab::measure, Tab::feed}},
        {"repeats keep declaration order", tabs(2, 1, 2, 0, 1),
         {Tab::aicoach, Tab::measure, Tab::insights, Tab::feed, Tab::challenge}},
        {"negative values and gaps", tabs(-1, 10, 0, 10, -5),
         {Tab::insights, Tab::feed, Tab::challenge, Tab::measure, Tab::aicoach}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RemoteConfigTabSettings::decode(c.document).orderedTabs(), c.expected);
    }
}

TEST(RemoteConfigTabSettingsTest, EveryTabIsRequired) {
    auto missing = tabs(1, 2, 3, 4, 5);
    missing.erase("insights");
    EXPECT_THROW((void)RemoteConfigTabSettings::decode(missing), RemoteConfigDecodingError);
    auto empty = tabs(1, 2, 3, 4, 5);
    empty["insights"] = json::object();
    EXPECT_THROW((void)RemoteConfigTabSettings::decode(empty), RemoteConfigDecodingError);
}

TEST(RateUsConfigSettingsTest, OnlyPresentTrueSwitchesAreOn) {
    struct Case {
        const char* name;
        json document;
        std::vector<Spot> enabled;
    };
    const Case cases[] = {
        {"empty object", json::object(), {}},
        {"only after_post_like", {{"after_post_like", true}}, {Spot::afterPostLike}},
        {"null is off", {{"after_post_like", nullptr}}, {}},
        {"false is off", {{"after_post_like", false}, {"on_post_screen", true}},
         {Spot::onPostScreen}},
        {"other key spellings are ignored", {{"afterPostLike", true}, {"AFTER_POST_LIKE", true}},
         {}},
        {"first and last spot",
         {{"on_result_screen", true}, {"after_stress_test_result", true}},
         {Spot::onResultScreen, Spot::afterStressTestResult}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto settings = RateUsConfigSettings::decode(c.document);
        for (const auto spot : allRateUsSpots()) {
            const bool expected =
                std::find(c.enabled.begin(), c.enabled.end(), spot) != c.enabled.end();
            EXPECT_EQ(settings.isEnabled(spot), expected) << rawValue(spot);
        }
    }
    EXPECT_EQ(static_cast<int>(Spot::afterPostLike), 8);
    EXPECT_EQ(rawValue(Spot::afterCourseLessonCompleted), "after_course_lesson_completed");
}

TEST(RateUsConfigSettingsTest, SwitchesThatAreNotBooleansFail) {
    for (const json& value : {json(1), json("true"), json::array()}) {
        SCOPED_TRACE(value.dump());
        EXPECT_THROW((void)RateUsConfigSettings::decode({{"after_post_like", value}}),
                     RemoteConfigDecodingError);
    }
}

} // namespace
