/*
 * Checks that a heart-risk factor record decodes completely or not at all. A helper builds the
 * full JSON record; the first test decodes it with a surplus key added, and the second damages a
 * fresh copy per case and expects the decoding error.
 */
#include "Vitalune/Models/HeartRisk/HeartRiskFactors.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

nlohmann::json completeFactors() {
    nlohmann::json json;
    int rank = 0;
    for (const char* key : {"age_above_50", "cholesterol_above_200", "hdl_cholesterol_below_40",
                            "smoker_current", "smoker_former_less", "diabetes_true",
                            "cholesterol_unknown", "systolic_bp_above_140", "systolic_bp_unknown",
                            "systolic_bp_140_or_under", "cholesterol_200_or_under"}) {
        // Ranks follow the order of the key list, so age_above_50 gets 1 and
        // cholesterol_200_or_under gets 11. The decode test relies on this order, and on each
        // title containing its own key, to notice two factors being swapped.
        json[key] = {{"rank", ++rank},
                     {"title", {{"en", {{"text", std::string("title ") + key}}}}},
                     {"body", {{"en", {{"text", "body"}}}, {"de", {{"text", "Text"}}}}}};
    }
    return json;
}

TEST(HeartRiskFactorsTest, DecodesAllElevenFactorsAndIgnoresExtraKeys) {
    auto json = completeFactors();
    json["something_else"] = 1;
    const auto factors = HeartRiskFactors::decode(json);
    EXPECT_EQ(factors.ageAbove50.rank, 1);
    EXPECT_EQ(factors.cholesterol200OrUnder.rank, 11);
    EXPECT_EQ(factors.systolicBpUnknown.title, LocalizedText::english("title systolic_bp_unknown"));
}

TEST(HeartRiskFactorsTest, AnyMissingOrMistypedMemberFailsTheWholeRecord) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> damage;
    };
    // Each case breaks a single factor and leaves the other ten intact, so the exception shows
    // that one bad member is enough.
    const Case cases[] = {
        {"missing factor", [](auto& j) { j.erase("systolic_bp_unknown"); }},
        {"rank as text", [](auto& j) { j["smoker_current"]["rank"] = "4"; }},
        {"no English title", [](auto& j) { j["diabetes_true"]["title"].erase("en"); }},
        {"factor not an object", [](auto& j) { j["age_above_50"] = 3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto json = completeFactors();
        c.damage(json);
        EXPECT_THROW((void)HeartRiskFactors::decode(json), RemoteConfigDecodingError);
    }
}

} // namespace
