/*
 * Checks how remote text becomes decoded settings: what is used when a key is missing or
 * unreadable, which stored heart-age values a successful decode rewrites, and that an answer once
 * read is kept. A test puts strings into the client's defaults, builds a Settings over that client
 * with settingsOver and reads a member; results show in the returned value and in UserDefaults.
 * Reading is what triggers the decode, so stored values have to be in place before the first read.
 */
#include "RemoteConfigServiceTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"

#include <nlohmann/json.hpp>

#include <functional>

using Foundation::UserDefaults;
using Settings = RemoteConfigService::Settings;

namespace {

std::string organicText(nlohmann::json extra = nlohmann::json::object()) {
    auto document = nlohmann::json::parse(R"({
        "tabs_config": {"feed": {"order": 1}, "measure": {"order": 2}, "challenge": {"order": 3},
                        "aicoach": {"order": 4}, "insights": {"order": 5}},
        "rate_us_config": {"after_stress_test_result": true},
        "insights_replies_count": 9, "support_email": "a@example.org",
        "ab_insights_result": false, "ab_insights_dashboard": false,
        "push_perm_popup": true, "test_device_validation": false
    })");
    // update() replaces top-level keys: an extra of {"insights_replies_count": 1} turns 9 into 1,
    // while a nested object such as "tabs_config" would replace the whole one above, not merge
    // into it.
    document.update(extra);
    return document.dump();
}

class RemoteConfigSettingsTest : public RemoteConfigServiceFixture {
protected:
    std::shared_ptr<Settings> settingsOver(std::map<std::string, std::string> values) {
        client()->setDefaults(std::move(values));
        return Foundation::makeShared<Settings>(
            client(), Foundation::makeShared<StandardRemoteConfigSession>());
    }
    static std::shared_ptr<UserDefaults> defaults() { return UserDefaults::standard(); }
};

TEST_F(RemoteConfigSettingsTest, MediaSourceFallsBackToOrganicThenToTheBuiltInDefaults) {
    EXPECT_EQ(settingsOver({})->mediaSource(), MediaSourceSettings::builtInDefaults());
    EXPECT_EQ(settingsOver({{"organic", organicText()}})->mediaSource().insightsRepliesCount, 9);
    // The "other" key exists but does not parse, so the organic text answers with its 9; in the
    // next check a readable "other" wins with 1.
    EXPECT_EQ(settingsOver({{"organic", organicText()}, {"other", "not json"}})
                  ->mediaSource("other")
                  .insightsRepliesCount,
              9);
    EXPECT_EQ(settingsOver({{"organic", organicText()}, {"other", organicText({{"insights_replies_count", 1}})}})
                  ->mediaSource("other")
                  .insightsRepliesCount,
              1);
    // One missing required key rejects the whole document: the 9 replies it still holds are not
    // mixed into the built-in defaults.
    auto missingRequired = nlohmann::json::parse(organicText());
    missingRequired.erase("support_email");
    EXPECT_EQ(settingsOver({{"organic", missingRequired.dump()}})->mediaSource(),
              MediaSourceSettings::builtInDefaults());
}

// A stored negative number asks to be filled in by a successful decode; a stored 2 stays 2
// although the remote says 5. The count becomes 3 when the completed flag is true, otherwise the
// remote number, or 3 without one. The time becomes 0 when completed, otherwise the remote number,
// or 0 without one.
TEST_F(RemoteConfigSettingsTest, SuccessfulDecodeSeedsNegativeHeartAgeValues) {
    struct Case {
        const char* name;
        std::optional<bool> completed;
        std::optional<std::int64_t> storedCount;
        std::optional<std::int64_t> storedTime;
        nlohmann::json remote;
        // An empty expectation means the key must still be absent: filling in the count does not
        // create a time, nor the reverse.
        std::optional<std::int64_t> expectedCount;
        std::optional<std::int64_t> expectedTime;
        // Looked at only in rows with a storedTime; the count rows check that the end date was
        // left alone.
        bool endDateSet;
    };
    // Reads the clock anew at each use. The exact date comparisons below hold only while the
    // simulated clock stands still between writing and checking.
    const auto now = [] { return Foundation::Date::now(); };
    const Case cases[] = {
        {"count from remote", false, -1, std::nullopt, {{"heart_age_measurement_count", 5}}, 5,
         std::nullopt, false},
        {"count 3 when completed", true, -1, std::nullopt, {{"heart_age_measurement_count", 5}}, 3,
         std::nullopt, false},
        {"count 3 without remote value", std::nullopt, -1, std::nullopt, nlohmann::json::object(), 3,
         std::nullopt, false},
        {"count 2 untouched", false, 2, std::nullopt, {{"heart_age_measurement_count", 5}}, 2,
         std::nullopt, false},
        {"time 0 and end date when completed", true, std::nullopt, -1,
         {{"heart_age_calculation_time", 40}}, std::nullopt, 0, true},
        {"time from remote without flag", std::nullopt, std::nullopt, -1,
         {{"heart_age_calculation_time", 40}}, std::nullopt, 40, false},
        {"time 0 without remote value", false, std::nullopt, -1, nlohmann::json::object(),
         std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sandbox for each row, so values stored by one row cannot satisfy the next.
        launch();
        if (c.completed) defaults()->set(*c.completed, "didHeartAgeScreenCompleted");
        if (c.storedCount) defaults()->set(*c.storedCount, "heartAgeMeasurementCount");
        if (c.storedTime) defaults()->set(*c.storedTime, "heartAgeCalculationTime");
        // The offset of 1000 seconds differs from the 60 the decode uses, so an untouched, a
        // rewritten and a removed date can be told apart.
        defaults()->set(now().addingTimeInterval(-1000), "heartAgeCalculatingEndDate");

        (void)settingsOver({{"organic", organicText(c.remote)}})->mediaSource();
        EXPECT_EQ(defaults()->optionalInt("heartAgeMeasurementCount"), c.expectedCount);
        EXPECT_EQ(defaults()->optionalInt("heartAgeCalculationTime"), c.expectedTime);
        const auto endDate = defaults()->optionalDate("heartAgeCalculatingEndDate");
        if (!c.storedTime) {
            EXPECT_EQ(endDate, now().addingTimeInterval(-1000)); // untouched
        } else if (c.endDateSet) {
            EXPECT_EQ(endDate, now().addingTimeInterval(-60));
        } else {
            // When the time is filled in without the completed flag, the end date is removed
            // rather than moved.
            EXPECT_FALSE(endDate);
        }
    }
}

// "{}" is valid JSON but lacks the required keys, so the built-in defaults answer. The stored -1
// has to survive: a successful decode without a remote count would have turned it into 3.
TEST_F(RemoteConfigSettingsTest, BuiltInDefaultsSeedNothing) {
    defaults()->set(-1, "heartAgeMeasurementCount");
    (void)settingsOver({{"organic", "{}"}})->mediaSource();
    EXPECT_EQ(defaults()->optionalInt("heartAgeMeasurementCount"), -1);
}

TEST_F(RemoteConfigSettingsTest, MembersAreDecodedOnceAndKept) {
    // The -1 acts as a tracer: it turns into 4 at the moment the media source is decoded.
    defaults()->set(-1, "heartAgeMeasurementCount");
    const auto settings = settingsOver({{"organic", organicText({{"heart_age_measurement_count", 4}})},
                                        {"podcast_organic", "plain text"}});
    // Reading rateUs first decodes the media source, with its seeding.
    EXPECT_TRUE(settings->rateUs().isEnabled(RateUsConfigSettings::CodingKeys::afterStressTestResult));
    EXPECT_EQ(defaults()->optionalInt("heartAgeMeasurementCount"), 4);
    EXPECT_FALSE(settings->podcastSource());

    // The same client now offers 1 reply and a complete podcast catalogue. A second decode would
    // show either of them, so 9 and no catalogue prove that the first answers were kept.
    client()->setDefaults({{"organic", organicText({{"insights_replies_count", 1}})},
                           {"podcast_organic",
                            R"({"is_podcast_available": true, "is_podcast_collections": true,
                                "is_podcast_thumbnail_result": true, "playlists": [], "podcasts": []})"},
                           {"appstore_version", "[]"}});
    EXPECT_EQ(settings->mediaSource().insightsRepliesCount, 9);
    EXPECT_FALSE(settings->podcastSource()); // an absent answer is remembered too
    // This member was not read before the change; with an array as its text, the built-in default
    // is what comes back.
    EXPECT_EQ(settings->appstoreVersion(), AppstoreVersion::builtInDefault());
}

TEST_F(RemoteConfigSettingsTest, OneBadEpisodeLeavesNoPodcastCatalogue) {
    const std::string catalogue =
        R"({"is_podcast_available": true, "is_podcast_collections": true,
            "is_podcast_thumbnail_result": true,
            "playlists": [{"playlist_id": "pl1", "position": 1, "playlist_color": "#1A2B3C"}],
            "podcasts": [{"playlist_id": "pl1", "podcast_id": 1}, {"playlist_id": "pl1"}]})";
    EXPECT_FALSE(settingsOver({{"podcast_organic", catalogue}})->podcastSource())
        << "the second episode has no id";
    // rfind picks the end of the podcasts array, because the playlists array closes with the same
    // two characters. The last episode becomes {"playlist_id": "pl1", "podcast_id": 2}, and
    // nothing else in the text changes.
    const auto whole = settingsOver({{"podcast_organic", std::string(catalogue).replace(
                                                           catalogue.rfind("}]"), 2, R"(, "podcast_id": 2}])")}});
    ASSERT_TRUE(whole->podcastSource());
    EXPECT_EQ(whole->podcastSource()->podcasts.size(), 2u);
}

} // namespace
