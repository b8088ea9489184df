/*
 * Converts the podcast catalogue between JSON and values, and hashes it. decode builds the whole
 * record in a local value, and from_json assigns it only once that succeeds, so a failed decode
 * leaves the target as it was. encode writes the same keys that decode reads, so a new or renamed
 * field has to be changed in both.
 */
#include "Vitalune/Models/PodcastSource.hpp"

#include "Vitalune/Models/Hasher.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

using RemoteConfigJSON::asBool;
using RemoteConfigJSON::asList;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

PodcastSource PodcastSource::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    // Adapter with the (json, path) shape that required expects, so a list is read by the same
    // kind of call as a switch.
    const auto playlists = [](const nlohmann::json& list, const std::string& at) {
        return asList(list, at, [](const nlohmann::json& entry, const std::string& entryPath) {
            return PodcastPlaylist::decode(entry, entryPath);
        });
    };
    const auto podcasts = [](const nlohmann::json& list, const std::string& at) {
        return asList(list, at, [](const nlohmann::json& entry, const std::string& entryPath) {
            return Podcast::decode(entry, entryPath);
        });
    };
    PodcastSource source;
    source.is_podcast_available = required(json, "is_podcast_available", path, asBool);
    source.is_podcast_collections = required(json, "is_podcast_collections", path, asBool);
    source.is_podcast_thumbnail_result = required(json, "is_podcast_thumbnail_result", path, asBool);
    source.playlists = required(json, "playlists", path, playlists);
    source.podcasts = required(json, "podcasts", path, podcasts);
    return source;
}

nlohmann::ordered_json PodcastSource::encode() const {
    nlohmann::ordered_json json;
    json["is_podcast_available"] = is_podcast_available;
    json["is_podcast_collections"] = is_podcast_collections;
    json["is_podcast_thumbnail_result"] = is_podcast_thumbnail_result;
    // Set before the loop so that an empty list is still written as []; otherwise the key would be
    // missing and decode would reject the result.
    json["playlists"] = nlohmann::ordered_json::array();
    for (const auto& playlist : playlists) json["playlists"].push_back(playlist.encode());
    json["podcasts"] = nlohmann::ordered_json::array();
    for (const auto& podcast : podcasts) json["podcasts"].push_back(podcast.encode());
    return json;
}

void from_json(const nlohmann::json& json, PodcastSource& source) { source = PodcastSource::decode(json); }

// Covers the fields that the defaulted operator== compares, so equal catalogues hash alike. A new
// field joins == by itself but must be added here by hand.
std::size_t std::hash<PodcastSource>::operator()(const PodcastSource& source) const noexcept {
    return Hasher()
        .combine(source.is_podcast_available)
        .combine(source.is_podcast_collections)
        .combine(source.is_podcast_thumbnail_result)
        .combine(source.playlists)
        .combine(source.podcasts)
        .finalize();
}
