/*
 * Feeds settings texts to appRemoteSettingsDocument and checks what comes back. A setting at the
 * top level moves into the "organic" segment, where it wins over the segment's own value, and
 * built-in defaults fill the rest; other keys stay at the top. With no setting at the top level
 * the text returns unchanged. Unusable input throws AppRemoteSettingsError, and unknown keys add
 * notes to an optional list without stopping the call.
 */
#include "AppDriver/AppRemoteSettings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The built-in defaults' settings of the active segment carry this address.
constexpr const char* builtInSupportEmail = "support@vitalune.app";

TEST(AppRemoteSettingsTest, TakesTopLevelSettingsAsOverridesOfTheActiveSegment) {
    struct Case {
        const char* name;
        const char* file;
        // Written as brace pairs, which nlohmann reads as an object because each inner list holds
        // two elements and starts with a string.
        json organic;      // what the active segment must hold (key by key)
        json topLevel;     // remote keys that must stay where they are
        // Null skips the check, as in the third case, where only the winning value is compared:
        // "ads_shown" is false in the segment, true at the top, and must end as true.
        const char* gone;  // a top-level key that must have moved
    };
    const Case cases[] = {
        {"a flat object over the built-in defaults", R"({"startup_measurement": "none"})",
         {{"startup_measurement", "none"}, {"support_email", builtInSupportEmail}}, json::object(),
         "startup_measurement"},
        {"settings beside other remote keys", R"({"chats_testing": "ai", "insta_tags": "[]"})",
         {{"chats_testing", "ai"}, {"support_email", builtInSupportEmail}},
         {{"insta_tags", "[]"}}, "chats_testing"},
        {"over the document's own segment",
         R"({"organic": {"support_email": "help@example.org", "ads_shown": false}, "ads_shown": true})",
         {{"support_email", "help@example.org"}, {"ads_shown", true},
          {"tabs_config", {{"feed", {{"order", 1}}}, {"measure", {{"order", 2}}}, {"challenge", {{"order", 3}}},
                           {"aicoach", {{"order", 4}}}, {"insights", {{"order", 5}}}}}},
         json::object(), nullptr},
        {"over a segment given as text",
         R"({"organic": "{\"support_email\": \"help@example.org\"}", "is_challenge_enabled": true})",
         {{"support_email", "help@example.org"}, {"is_challenge_enabled", true}}, json::object(),
         "is_challenge_enabled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        try {
            text = appRemoteSettingsDocument(c.file);
        } catch (const AppRemoteSettingsError& error) {
            // A refusal fails this case but lets the later ones run.
            ADD_FAILURE() << error.what();
            continue;
        }
        const auto document = json::parse(text);
        // Must stop here on failure: the document is const, and operator[] on a const json is
        // undefined for a missing key.
        ASSERT_TRUE(document.contains("organic")) << text;
        // Compares just the listed keys, so further defaults in the segment pass. A missing key
        // reads as null and fails against the expected value.
        for (const auto& [key, value] : c.organic.items())
            EXPECT_EQ(document["organic"].value(key, json()), value) << key;
        for (const auto& [key, value] : c.topLevel.items())
            EXPECT_EQ(document.value(key, json()), value) << key;
        if (c.gone) {
            EXPECT_FALSE(document.contains(c.gone));
        }
    }
}

TEST(AppRemoteSettingsTest, LeavesADocumentWithoutTopLevelSettingsAsItIs) {
    const std::string file = R"({"organic": {"ads_shown": true}, "story_x": "{}"})";
    // Compared as text, since parsing and dumping again would lose the spaces after the colons. It
    // also shows that no defaults are merged in on this path.
    EXPECT_EQ(appRemoteSettingsDocument(file), file);
}

TEST(AppRemoteSettingsTest, RefusesWhatCannotServeNamingItAndShowingTheShape) {
    struct Case {
        const char* name;
        std::string file;
        const char* named; // what the message must name
    };
    // The last case has 300 brackets inside the outer object, over the limit of 256, and no
    // setting at the top level, so the depth limit holds there too.
    const Case cases[] = {
        {"not JSON", "{startup_measurement: none}", "not JSON"},
        {"a list", R"([{"startup_measurement": "none"}])", "not a JSON object"},
        {"null", "null", "not a JSON object"},
        {"a value the setting does not take", R"({"startup_measurement": "never"})",
         "startup_measurement"},
        {"a setting of the wrong type", R"({"is_challenge_enabled": "yes"})", "is_challenge_enabled"},
        {"a segment that is no object", R"({"organic": 5, "ads_shown": true})", "\"organic\""},
        // Refused on the raw text: a setting beside a value this deep once ran the stack out
        // when the document was copied and written again.
        {"a value nested far too deep beside a setting",
         R"({"startup_measurement": "none", "x": )" + std::string(300000, '[') +
             std::string(300000, ']') + "}",
         "nested more than 256 levels deep"},
        {"a remote document nested too deep", R"({"organic": )" + std::string(300, '[') +
                                                  std::string(300, ']') + "}",
         "nested more than 256 levels deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Another exception type, such as nlohmann's own parse error, is not caught below and
        // would fail the test, skipping the remaining cases.
        try {
            (void)appRemoteSettingsDocument(c.file);
            ADD_FAILURE() << "accepted";
        } catch (const AppRemoteSettingsError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
            // Whatever the fault, the message must also carry this example of a valid file.
            EXPECT_NE(message.find(R"({"startup_measurement": "none"})"), std::string::npos) << message;
        }
    }
}

TEST(AppRemoteSettingsTest, NamesEachKeyThatIsNoSettingWithTheSettingItMayMisspell) {
    std::vector<std::string> notes;
    (void)appRemoteSettingsDocument(
        R"({"startup_measurment": "none", "appstore_version": {}, "insta_tags": "[]",
            "organic": {"ads_shwn": true, "support_email": "help@example.org"}})",
        &notes);
    // Five keys are given besides "organic", but "appstore_version" and the correctly spelled
    // "support_email" earn no note. Top-level keys come before the segment's, so "ads_shwn" is
    // last despite its name. The assertion guards the indexing below.
    ASSERT_EQ(notes.size(), 3u) << testing::PrintToString(notes);
    // In the order of the keys' names.
    EXPECT_NE(notes[0].find("\"insta_tags\" is no setting"), std::string::npos) << notes[0];
    EXPECT_NE(notes[0].find("served as a remote key"), std::string::npos) << notes[0];
    // A key that resembles no setting gets no suggestion.
    EXPECT_EQ(notes[0].find("did you mean"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("\"startup_measurment\" is no setting"), std::string::npos) << notes[1];
    EXPECT_NE(notes[1].find("did you mean \"startup_measurement\"?"), std::string::npos) << notes[1];
    EXPECT_NE(notes[2].find("\"ads_shwn\""), std::string::npos) << notes[2];
    // The consequence differs by place: an unknown key at the top level is still served, while one
    // inside the segment has no effect.
    EXPECT_NE(notes[2].find("\"organic\" ignores it (did you mean \"ads_shown\"?)"), std::string::npos)
        << notes[2];

    // Emptied so that the three notes above cannot be mistaken for notes from the next call.
    notes.clear();
    (void)appRemoteSettingsDocument(R"({"startup_measurement": "none", "organic": {"ads_shown": true}})",
                                    &notes);
    EXPECT_TRUE(notes.empty());
}

} // namespace
