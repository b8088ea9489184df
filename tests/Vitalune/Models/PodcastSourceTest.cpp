// The podcast catalogue: every required key of every record fails the whole catalogue when missing
// or mistyped, optionals may be absent or null, encoding writes the keys in their order without
// absent optionals and decodes back to the same value, the playlist look-up's last-wins rule and
// the placeholder picture by exact id.

#include "Vitalune/Models/PodcastSource.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

using nlohmann::json;

// Returns a new catalogue with all optional keys filled in, holding one playlist and one episode.
// Tests damage their own copy, and the exact texts expected from encoding further down depend on
// these values.
json catalogue() {
    return {{"is_podcast_available", true},
            {"is_podcast_collections", true},
            {"is_podcast_thumbnail_result", false},
            {"playlists",
             json::array({{{"playlist_id", "pl1"},
                           {"position", 2},
                           {"playlist_color", "#1A2B3C"},
                           {"playlist_name", "Breathing"},
                           {"playlist_image", "https://cdn.test/pl1.png"},
                           {"playlist_description", "Slow down"}}})},
            {"podcasts", json::array({{{"playlist_id", "pl1"},
                                       {"podcast_id", 7},
                                       {"podcast_title", "Evening"},
                                       {"podcast_description", "Ten breaths"},
                                       {"podcast_url", "https://cdn.test/7.mp3"},
                                       {"podcast_duration_min", "8"},
                                       {"source", {"https://a.test", "https://b.test"}}}})}};
}

TEST(PodcastSourceTest, EveryRequiredKeyFailsTheWholeCatalogue) {
    // If the undamaged catalogue failed to decode, every exception expected below would appear for
    // the wrong reason, so the test stops here in that case.
    ASSERT_NO_THROW((void)PodcastSource::decode(catalogue()));
    const struct {
        const char* where;
        // An empty path means the catalogue itself; otherwise it names a list whose first record
        // holds the key.
        std::vector<std::string> path; // the object holding the key
        const char* key;
    } required[] = {
        {"source", {}, "is_podcast_available"},
        {"source", {}, "is_podcast_collections"},
        {"source", {}, "is_podcast_thumbnail_result"},
        {"source", {}, "playlists"},
        {"source", {}, "podcasts"},
        {"playlist", {"playlists"}, "playlist_id"},
        {"playlist", {"playlists"}, "position"},
        {"playlist", {"playlists"}, "playlist_color"},
        {"episode", {"podcasts"}, "playlist_id"},
        {"episode", {"podcasts"}, "podcast_id"},
    };
    for (const auto& c : required) {
        // Each key is tried twice, first removed and then given a value of another type, on a
        // fresh catalogue both times.
        for (const bool remove : {true, false}) {
            SCOPED_TRACE(std::string(c.where) + " " + c.key + (remove ? " missing" : " mistyped"));
            auto value = catalogue();
            // This must be a reference: the change has to land in the value that is decoded below,
            // not in a copy of the record.
            json& holder = c.path.empty() ? value : value[c.path[0]][0];
            if (remove) {
                holder.erase(c.key);
            } else {
                // A number where a text is due; a text where a Boolean, a number or a list is.
                holder[c.key] = holder[c.key].is_string() ? json(5) : json("wrong");
            }
            EXPECT_THROW((void)PodcastSource::decode(value), RemoteConfigDecodingError);
        }
    }
    // The key is still there but holds null, which a required key does not allow, although an
    // optional one does.
    auto nullId = catalogue();
    nullId["podcasts"][0]["podcast_id"] = nullptr;
    EXPECT_THROW((void)PodcastSource::decode(nullId), RemoteConfigDecodingError) << "null counts as missing";
    auto wrongSource = catalogue();
    // One number among the texts is enough to fail; the list is not shortened to its valid
    // entries.
    wrongSource["podcasts"][0]["source"] = {"https://a.test", 3};
    EXPECT_THROW((void)PodcastSource::decode(wrongSource), RemoteConfigDecodingError);
}

TEST(PodcastSourceTest, OptionalsMayBeAbsentOrNullAndAreLeftOutWhenEncoded) {
    auto value = catalogue();
    for (const char* key : {"playlist_name", "playlist_image", "playlist_description"})
        value["playlists"][0].erase(key);
    for (const char* key : {"podcast_title", "podcast_description", "podcast_duration_min"})
        value["podcasts"][0].erase(key);
    // These two optionals are set to null while the others are erased, so both forms of absence
    // pass through the same decode and must end up the same.
    value["podcasts"][0]["podcast_url"] = nullptr;
    value["podcasts"][0]["source"] = nullptr;
    const auto source = PodcastSource::decode(value);
    // Later lines index the first episode, so the test stops if the list does not hold exactly
    // one.
    ASSERT_EQ(source.podcasts.size(), 1u);
    EXPECT_FALSE(source.podcasts[0].podcast_url);
    EXPECT_FALSE(source.podcasts[0].source);
    // Comparing the whole text shows that an absent optional writes no key at all. A null would
    // appear as "podcast_url":null and fail the comparison.
    EXPECT_EQ(source.podcasts[0].encode().dump(), R"({"playlist_id":"pl1","podcast_id":7})");
    EXPECT_EQ(source.playlists[0].encode().dump(),
              R"({"playlist_id":"pl1","position":2,"playlist_color":"#1A2B3C"})");

    // The two lists must be present but may be empty, and a look-up in an empty list returns
    // nothing instead of failing.
    const auto empty = PodcastSource::decode({{"is_podcast_available", false},
                                              {"is_podcast_collections", false},
                                              {"is_podcast_thumbnail_result", false},
                                              {"playlists", json::array()},
                                              {"podcasts", json::array()}});
    EXPECT_FALSE(PodcastPlaylist::find("pl1", empty.playlists));
}

TEST(PodcastSourceTest, EncodingKeepsTheKeyOrderAndDecodesBackToTheSameValue) {
    const auto source = PodcastSource::decode(catalogue());
    const auto encoded = source.encode();
    std::vector<std::string> keys;
    // Walks the keys in the order they were written, which would be lost in a JSON type that sorts
    // its keys.
    for (const auto& [key, value] : encoded.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"is_podcast_available", "is_podcast_collections",
                                              "is_podcast_thumbnail_result", "playlists", "podcasts"}));
    EXPECT_EQ(encoded["podcasts"][0].dump(),
              R"({"playlist_id":"pl1","podcast_id":7,"podcast_title":"Evening",)"
              R"("podcast_description":"Ten breaths","podcast_url":"https://cdn.test/7.mp3",)"
              R"("podcast_duration_min":"8","source":["https://a.test","https://b.test"]})");
    EXPECT_EQ(encoded["playlists"][0].dump(),
              R"({"playlist_id":"pl1","position":2,"playlist_color":"#1A2B3C",)"
              R"("playlist_name":"Breathing","playlist_image":"https://cdn.test/pl1.png",)"
              R"("playlist_description":"Slow down"})");
    // The trip goes through text and into the default JSON type, which sorts object keys, so this
    // also shows that decoding does not depend on key order.
    const auto again = PodcastSource::decode(json::parse(encoded.dump()));
    EXPECT_EQ(again, source);
    // Values that compare equal must hash alike, or the set of episodes below could hold the same
    // one twice.
    EXPECT_EQ(std::hash<PodcastSource>{}(again), std::hash<PodcastSource>{}(source));

    // Equality and hashing see every field: a different duration text is a different episode.
    auto longer = source.podcasts[0];
    longer.podcast_duration_min = "9";
    EXPECT_NE(longer, source.podcasts[0]);
    // Three entries go in, and the repeated episode collapses into one while the one lasting "9"
    // stays separate, which leaves 2.
    std::unordered_set<Podcast> episodes{source.podcasts[0], longer, source.podcasts[0]};
    EXPECT_EQ(episodes.size(), 2u);
}

TEST(PodcastSourceTest, TheLookUpTakesTheLastOfEqualIdsAndThePictureGoesByTheExactId) {
    // Entries 0 and 2 share the id "pl1" and differ in name, so the name reveals which of them the
    // look-up returned.
    std::vector<PodcastPlaylist> playlists(3);
    playlists[0].playlist_id = "pl1";
    playlists[0].playlist_name = "first";
    playlists[1].playlist_id = "pl2";
    playlists[2].playlist_id = "pl1";
    playlists[2].playlist_name = "second";
    // The result is an optional that the next line dereferences, so an empty one has to end the
    // test here.
    ASSERT_TRUE(PodcastPlaylist::find("pl1", playlists));
    EXPECT_EQ(PodcastPlaylist::find("pl1", playlists)->playlist_name, "second");
    EXPECT_FALSE(PodcastPlaylist::find("PL1", playlists)) << "ids compare exactly";
    EXPECT_FALSE(PodcastPlaylist::find("pl3", playlists));

    // Among these ids just "pl2" gets the yellow picture; "PL2" differs in case and falls back to
    // blue, as does an id with no picture of its own.
    const struct {
        const char* id;
        const char* picture;
    } pictures[] = {{"pl1", "Podcast/blue_type_image"},
                    {"pl2", "Podcast/yellow_type_image"},
                    {"PL2", "Podcast/blue_type_image"},
                    {"other", "Podcast/blue_type_image"}};
    for (const auto& p : pictures) {
        PodcastPlaylist playlist;
        playlist.playlist_id = p.id;
        EXPECT_EQ(playlist.typeImageName(), p.picture) << p.id;
    }
}

} // namespace
